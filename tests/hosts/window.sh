#!/usr/bin/env bash
# Starts the real program in a real window, names a profile with the mouse and the keyboard, starts a
# second beside it on the same data folder, and quits.
set -euo pipefail
game=$1 resources=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "$1" >&2; cat "$scratch/errors" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
until [ -s "$scratch/display" ]; do sleep 0.1; done
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch LC_ALL=C.UTF-8

cd /
timeout 200 "$game" --resources "$resources" 2>"$scratch/errors" &
running=$!
window=$(timeout 100 xdotool search --sync --onlyvisible --name Floeglide)
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" -le 720 ] || fail "the window is higher than the screen"

# Wider than the picture, which is then 384 x 512 between two bars of 200.
xdotool windowsize --sync "$window" 784 512 windowmove --sync "$window" 0 0 windowfocus --sync "$window"

# Again and again, as nobody knows how long the splash takes on a busy machine.
profile=$scratch/floeglide/data1.usr
until [ -e "$profile" ]; do
    kill -0 "$running" || fail "no profile was made"
    xdotool mousemove --window "$window" 402 251 click 1 sleep 1 type --delay 50 aaa
    xdotool key Return sleep 0.5
done
grep -qa aa "$profile" || fail "the profile lacks its name"

# A second game on the same folder says so and saves nothing; where the desktop can, in a box too.
cp "$profile" "$scratch/saved"
timeout 100 "$game" --resources "$resources" 2>"$scratch/second" &
second=$!
until [ -s "$scratch/second" ]; do
    kill -0 "$second" || fail "the second game ended"
    sleep 0.1
done
sleep 1
said=$(<"$scratch/second")
[[ $said == "floeglide: another game holds $scratch/floeglide: this one plays on, but saves nothing" ]] ||
    fail "the second game said: $said"
kill "$second"
wait "$second" || fail "the second game did not end cleanly"
cmp -s "$profile" "$scratch/saved" || fail "the second game saved"
xdotool windowfocus --sync "$window"

while kill -0 "$running" 2>/dev/null; do xdotool key Escape sleep 0.5; done
wait "$running" || fail "the game did not end cleanly"
[ ! -s "$scratch/errors" ] || fail "a healthy run printed something"
