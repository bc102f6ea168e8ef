#!/usr/bin/env bash
# Plays the first battle in the real program, in a real window, with real mouse events, and closes the window.
# Run it under xvfb-run.
# usage: first_battle.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
programs=$1
home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
    echo "$1" >&2
    tail -n 20 "$home/game.log" >&2
    exit 1
}

# Where a control is, as "X Y", on the screen that these playtest commands lead to.
locate() {
    local control=$1 rehearsal
    rehearsal=$(mktemp -d -p "$home")
    printf '%s\n' "${@:2}" look | "$programs/playtest" --home "$rehearsal" |
        sed -n "s|.*\"$control\",\"x\":\([0-9]*\),\"y\":\([0-9]*\).*|\1 \2|p"
}

# Clicks a point once a second until the command succeeds.
click_until() {
    local point=$1
    for _ in $(seq 180); do
        "${@:2}" && return
        # shellcheck disable=SC2086
        xdotool mousemove --window "$window" $point click 1
        sleep 1
    done
    return 1
}

fight=$(locate BattlefieldSetUp/Fight 'until Splash' 'tap Start' 'until BattlefieldSetUp' 'wait 1')
[[ $fight ]] || fail "The first set-up has no Fight button"

# In a sanitized build the graphics driver's leaks would change the exit code.
SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 "$programs/marrowfield-clash" --home "$home" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Marrowfield Clash') || fail "No window opened"
xdotool getwindowgeometry "$window" | grep -q 540x960 || fail "The window is not the portrait one"

# The title screen takes a click anywhere, so one point serves for both screens.
click_until "$fight" grep -qs battle_won "$home/services.jsonl" || fail "The first battle was not won"

# Nothing in the first battle makes a full save, and only a full save writes the sound switch.
! grep -q 'SoundEnabled' "$home/preferences.json" || fail "The game made a full save before it was closed"
# As the close button does; a signal is the other test's.
"$programs/close-window" "$window" || fail "The window could not be asked to close"
wait "$game" || fail "The game did not close cleanly"
grep -q 'SoundEnabled' "$home/preferences.json" || fail "Closing the window did not save"
grep -q 'CurrentCampaignLevel\\":1' "$home/preferences.json" || fail "The win was not saved"
! grep 'Exception in' "$home/game.log" || fail "The engine caught an exception"
