#!/usr/bin/env bash
# What the game and the driver say and return when they are used well and badly.
set -uo pipefail
game=$1 drive=$2 resources=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch
status=0

fail() { echo "$1" >&2; status=1; }

refuses() {
    local expected=$1 said
    shift
    said=$("$@" 2>&1) && fail "succeeded: $*"
    [[ $said == *"$expected"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

[[ $("$game" --version) == Floeglide\ * && $("$game" --help) == *--data-dir* ]] || fail "no version or help"
refuses --bogus "$game" --bogus
refuses --lang "$game" --lang de
refuses --size "$game" --size 768
refuses "no resources" "$game" --resources "$scratch"
refuses "cannot open a window" "$game" --resources "$resources"
refuses "line 3" "$drive" --resources "$resources" - <<<$'wait 1\n\ntap 0.5'

play() { "$drive" --resources "$resources" --seed "$1" - <<<$'wait 5\nlose-context\nshot '"$scratch/$2"$'\nstate\nback\nwait 1\nnonsense'; }
[[ $(play 7 first) == '{"scene":"myMainMenuScene",'*'"missing":[]}' ]] || fail "wrong state"
{ play 7 again && play 8 other; } >/dev/null || fail "the script went on after the game had quit"
cmp -s "$scratch/first" "$scratch/again" || fail "one seed gave two runs"
cmp -s "$scratch/first" "$scratch/other" && fail "two seeds gave one run"
exit $status
