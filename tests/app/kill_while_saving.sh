#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves over and over, and checks each time that the save on
# the disk is whole: the one from before, or a newer one, and never damaged.
# usage: kill_while_saving.sh FOLDER_OF_THE_PROGRAMS [ROUNDS]
set -euo pipefail
programs=$1
rounds=${2:-25}
home=$(mktemp -d)
trap 'kill -9 "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
    echo "round $round: $1" >&2
    tail -n 20 "$home/game.log" >&2
    exit 1
}

# The time of the save on the disk; fails unless both the file and the saved game in it are whole.
saved_time() {
    local time
    time=$(jq -e -r '.SavedValues | fromjson | .LastTimeSaved // 0' "$home/preferences.json" 2>/dev/null) &&
        [[ $time =~ ^[0-9]+$ ]] && echo "$time"
}

# Every loss of focus is a full save.
script=$(for _ in $(seq 400); do printf 'focus off\nfocus on\nwait 0.05\n'; done)

round=0
printf 'until Splash\n' | "$programs/playtest" --home "$home" >/dev/null
before=$(saved_time) || fail "The first save is not whole"
for round in $(seq "$rounds"); do
    # Each run starts a day later, so that a save that it finished is newer than every save before it.
    now=$(date -u -d "2030-01-01 +$round days" +%Y-%m-%dT10:00:00)
    "$programs/playtest" --home "$home" --now "$now" <<<"$script" >/dev/null 2>&1 &
    game=$!
    sleep "0.$(printf '%03d' $((RANDOM % 600)))"
    kill -9 "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true

    after=$(saved_time) || fail "The save is not whole after a kill"
    ((after >= before)) || fail "The save went back in time, from $before to $after"
    before=$after
    ! compgen -G "$home/preferences.json.damaged-*" >/dev/null || fail "A kill left a damaged save behind"
done

printf 'until Splash\n' | "$programs/playtest" --home "$home" >/dev/null || fail "The game does not start after the kills"
! grep -q 'damaged' "$home/game.log" || fail "The game found its save damaged"
echo "$rounds kills, every save whole"
