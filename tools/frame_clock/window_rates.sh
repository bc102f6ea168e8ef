#!/usr/bin/env bash
# Plays the real program in a window, through the menus and into a battle of 60 bodies, and reports its frame rates,
# its first picture, its longest frames, its memory, and how much processor it takes while its window is hidden.
# Run it under xvfb-run, on a build that has the frame-clock target.
# usage: window_rates.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
programs=$(readlink -f "$1")
home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
seed=7

# Thirteen platoons of four against the first era's level 13.
army=() formation=()
for id in $(seq 0 12); do
    army+=("20:$id:3")
    formation+=("20:$id:3:0,0:$((id % 5)),$((id / 5))")
done
save=$(printf '{"CurrentCampaignLevel":12,"CurrentCampaignLevelContainer":1,"ArmyInventory":"%s","CurrentFormation":"%s","Has_Seen_Buying_FTUE":1,"Has_Seen_Merging_FTUE":1}' \
    "$(IFS=_; echo "${army[*]}")" "$(IFS=-; echo "${formation[*]}")")
printf '{"SavedValues":%s}\n' "$(jq -Rn --arg s "$save" '$s')" >"$home/preferences.json"

# Where a control is, as "X Y", on the screen that these playtest commands lead to.
locate() {
    local control=$1 rehearsal
    rehearsal=$(mktemp -d -p "$home")
    cp "$home/preferences.json" "$rehearsal/"
    printf '%s\n' "${@:2}" look | "$programs/playtest" --home "$rehearsal" --seed "$seed" |
        sed -n "s|.*\"$control\",\"x\":\([0-9]*\),\"y\":\([0-9]*\).*|\1 \2|p"
}
steps=('until Splash' 'wait 2')
start=$(locate Splash/Start "${steps[@]}")
steps+=('tap Splash/Start' 'wait 2')
bundle=$(locate FppBundle/Close "${steps[@]}")
steps+=('tap FppBundle/Close' 'wait 1')
rewards=$(locate VIPRewards/Close "${steps[@]}")
steps+=('tap VIPRewards/Close' 'wait 1')
play=$(locate MainMenu/Play "${steps[@]}")
steps+=('tap MainMenu/Play' 'wait 1')
stage=$(locate StageSelect/Play "${steps[@]}")
steps+=('tap StageSelect/Play' 'until BattlefieldSetUp' 'wait 1')
fight=$(locate BattlefieldSetUp/Fight "${steps[@]}")
[[ $start && $bundle && $rewards && $play && $stage && $fight ]] || { echo "The way to the battle has changed" >&2; exit 1; }

marks=$home/marks.txt frames=$home/frames.txt
mark() { echo "$(date +%s%N) $1" >>"$marks"; }
# shellcheck disable=SC2086
click() { xdotool mousemove --window "$window" $1 click 1; }

mark launch
FRAME_CLOCK_FILE=$frames LD_PRELOAD=$programs/tools/libframe-clock.so SDL_AUDIODRIVER=none \
    "$programs/marrowfield-clash" --home "$home" --seed "$seed" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Marrowfield Clash')
sleep 4
mark title
sleep 3
click "$start"; mark tapped-start; sleep 3
click "$bundle"; sleep 1.5
click "$rewards"; sleep 1.5
mark menu
sleep 4
click "$play"; sleep 1.5
click "$stage"; mark set-up; sleep 3
mark fight
click "$fight"; sleep 1
mark battle
for _ in $(seq 120); do
    grep -qs 'battle_won\|battle_lost' "$home/services.jsonl" && break
    sleep 0.5
done
mark battle-end
grep -qs 'battle_won\|battle_lost' "$home/services.jsonl" || { echo "The battle did not end" >&2; exit 1; }
xdotool windowunmap "$window"; sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks); mark hidden; sleep 10; after=$(ticks); mark hidden-end
xdotool windowmap "$window"; sleep 1
rss=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
kill "$game"; wait "$game" 2>/dev/null || true

first=$(head -n 1 "$frames") launched=$(awk '$2 == "launch" {print $1}' "$marks")
echo "first picture: $(((first - launched) / 1000000)) ms after launch"
# Frames per second and the longest frame between consecutive marks.
awk 'FNR == NR { at[++n] = $1; name[n] = $2; next }
     { t = $1; for (i = 1; i < n; ++i) if (t >= at[i] && t < at[i + 1]) {
           count[i]++; if (last[i] && t - last[i] > worst[i]) worst[i] = t - last[i]; last[i] = t } }
     END { for (i = 1; i < n; ++i) printf "%-12s %5.1f s  %5.1f frames/s  longest frame %4.0f ms\n", name[i],
           (at[i + 1] - at[i]) / 1e9, count[i] / ((at[i + 1] - at[i]) / 1e9), worst[i] / 1e6 }' "$marks" "$frames"
echo "processor while hidden: $(((after - before) * 1000 / $(getconf CLK_TCK) / 10)) ms a second"
echo "peak resident memory: $((rss / 1024)) MB"
