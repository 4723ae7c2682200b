#!/usr/bin/env bash
# Starts the real program in a real window and names a profile with the mouse and the keyboard. Then
# starts others on the same data folder: each tells its player on screen, in either language and
# whatever the locale, that it saves nothing; one plays on once its button is pressed, and the
# others end at a signal while they tell. FLOEGLIDE_X_FONTS, if set, is the X server's font path:
# empty, the server has no fonts, as on a bare machine; unset, it has those a desktop has.
set -euo pipefail
game=$1 resources=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "$1" >&2; cat "$scratch/errors" >&2; exit 1; }
# Everything that talks to the X server could wait on it for ever.
bounded() { timeout -k 2 60 "$@"; }

timeout -k 2 400 Xvfb ${FLOEGLIDE_X_FONTS+-fp "$FLOEGLIDE_X_FONTS"} -displayfd 3 \
    -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
server=$!
until [ -s "$scratch/display" ]; do
    kill -0 "$server" 2>/dev/null || fail "the X server did not start"
    sleep 0.1
done
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch LC_ALL=C.UTF-8

cd /
timeout -k 2 200 "$game" --resources "$resources" 2>"$scratch/errors" &
running=$!
window=$(timeout -k 2 100 xdotool search --sync --onlyvisible --name '^Floeglide$')
eval "$(bounded xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" -le 720 ] || fail "the window is higher than the screen"

# Wider than the picture, which is then 384 x 512 between two bars of 200.
bounded xdotool windowsize --sync "$window" 784 512 windowmove --sync "$window" 0 0 \
    windowfocus --sync "$window"

# Again and again, as nobody knows how long the splash takes on a busy machine.
profile=$scratch/floeglide/data1.usr
until [ -e "$profile" ]; do
    kill -0 "$running" || fail "no profile was made"
    bounded xdotool mousemove --window "$window" 402 251 click 1 sleep 1 type --delay 50 aaa
    bounded xdotool key Return sleep 0.5
done
grep -qa aa "$profile" || fail "the profile lacks its name"
cp "$profile" "$scratch/saved"
# Beside the next, in the size that the game chooses for it, to compare their pictures.
bounded xdotool windowsize --sync "$window" 496 662

# The window of the game started last, once it is on screen.
latest() {
    local found
    for _ in $(seq 100); do
        found=$(bounded xdotool search --onlyvisible --name '^Floeglide$' | grep -vx "$window" |
            tail -n 1) && [ -n "$found" ] && break
        sleep 0.5
    done
    echo "${found:?"the window of the next game did not show"}"
}

# Its picture, a point of it given as fractions of the picture from the upper left, or the
# difference between two pictures as a fraction of the pixels.
shoot() { bounded import -window "$1" "$2"; }
point() {
    eval "$(bounded xdotool getwindowgeometry --shell "$1")"
    awk -v w="$WIDTH" -v h="$HEIGHT" -v across="$2" -v down="$3" 'BEGIN {
        s = w / 768 < h / 1024 ? w / 768 : h / 1024
        printf "%d %d\n", (w - 768 * s) / 2 + across * 768 * s, (h - 1024 * s) / 2 + down * 1024 * s }'
}
change() {
    bounded compare -metric AE -fuzz 10% "$1" "$2" null: 2>"$scratch/change" || true
    awk -v all="$(bounded identify -format '%[fx:w*h]' "$1")" '{ print $1 / all }' "$scratch/change"
}

# How much of the pictures of the first and the latest game differs.
compared() {
    shoot "$window" "$scratch/first.png"
    shoot "$game_window" "$scratch/second.png"
    change "$scratch/first.png" "$scratch/second.png"
}
# Whether, within as many looks as given, the part of the two pictures that differs passes the test
# given to awk.
differs_within() {
    for _ in $(seq "$2"); do
        changed=$(compared)
        awk -v part="$changed" "BEGIN { exit !(part $1) }" && return
        sleep 0.5
    done
    return 1
}
until_differing() { differs_within "$1" 40 || fail "$2, as $changed of the pictures differs"; }

# What it reads there, in one line, in small letters.
reads() {
    shoot "$1" "$scratch/read.png"
    bounded convert "$scratch/read.png" -resize 200% "$scratch/read.png"
    OMP_THREAD_LIMIT=1 bounded tesseract "$scratch/read.png" - -l "$2" 2>/dev/null | tr -s ' \n' '  ' |
        sed 's/.*/\L&/'
}

# Until the game in that window tells its player, in the language given to tesseract.
told() {
    local words=$3 said
    for _ in $(seq 20); do
        said=$(reads "$1" "$2")
        grep -qF "$words" <<<"$said" && return
        sleep 0.5
    done
    fail "the game did not say \"$words\" but: $said"
}

# A game on the same folder, which ends within a few seconds of a signal. Left to itself, a
# background job would ignore SIGINT.
start() {
    timeout -k 3 100 env --default-signal=INT "$game" --resources "$resources" "$@" \
        2>"$scratch/second" &
    second=$!
    game_window=$(latest)
    bounded xdotool windowmove --sync "$game_window" 600 0
}

# It has said so on standard error too, and nothing else.
saidOnce() {
    local said
    said=$(<"$scratch/second")
    [[ $said == "floeglide: another game holds $scratch/floeglide: this one plays on, but saves nothing" ]] ||
        fail "the game said: $said"
}

# A second game says so, and plays on once its player has read it, reacting to a click as the first
# did, and saves nothing.
start
told "$game_window" eng "nothing will be saved"
saidOnce
read -r x y < <(point "$game_window" 0.5 0.58)
bounded xdotool mousemove --window "$game_window" "$x" "$y" click 1
for _ in $(seq 20); do
    said=$(reads "$game_window" eng)
    grep -qF "nothing will be saved" <<<"$said" || break
    sleep 0.5
done
! grep -qF "nothing will be saved" <<<"$said" || fail "the panel stayed after its button: $said"

# Once past its splash it shows what the first shows, until the player's profile is clicked.
until_differing "< 0.2" "the second game did not go on to the menu"
# The menu takes no touch while it comes in, and a busy machine is slow to show it: click again while
# the picture stays the first one's.
read -r x y < <(point "$game_window" 0.526 0.49)
for _ in $(seq 8); do
    bounded xdotool mousemove --window "$game_window" "$x" "$y" click 1
    differs_within "> 0.5" 10 && break
done
until_differing "> 0.5" "the second game did not answer a click"
kill "$second"
wait "$second" || fail "the second game did not end cleanly"
cmp -s "$profile" "$scratch/saved" || fail "the second game saved"

# In Russian, where the C library knows of no language, and until a signal that ends it at once.
for signal in TERM INT; do
    LC_ALL=C start --lang ru
    told "$game_window" rus "ничего не сохранится"
    saidOnce
    kill -s "$signal" "$second"
    wait "$second" || fail "the game telling its player did not end at SIG$signal at once"
    cmp -s "$profile" "$scratch/saved" || fail "the game that ended at SIG$signal saved"
done

bounded xdotool windowfocus --sync "$window"
while kill -0 "$running" 2>/dev/null; do bounded xdotool key Escape sleep 0.5; done
wait "$running" || fail "the game did not end cleanly"
[ ! -s "$scratch/errors" ] || fail "a healthy run printed something"
