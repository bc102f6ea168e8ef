#!/usr/bin/env bash
# Plays the real program in a window of the given size along the whole route of a player (the title, Start, the two
# offers that greet a returning player, the menu, the stage list, the set-up, a battle of 60 bodies and the win that
# ends it, the store, the collection, the missions, the wheel, the settings in every language, resizes (to the largest
# size that the screen holds and back, then three times to half and back), and in a second launch the first era's
# boss battle and its win), captures the window from the X server every 10 ms beside the frame clock, and prints for every moment
# what the player saw:
#   tap      the time from the tap (or the resize) to the first capture that differs from the picture before it;
#   hold     the longest time one picture stayed on the screen while the screen moved, and when it began. A picture
#            holds when it came less than 100 ms after the picture before it (the screen was moving), and the next
#            picture, within the same moment, changes the part of the window that was moving: it is the same motion
#            stopped and going on. A picture that stays to the end of its moment is the screen at rest, not a hold; the
#            picture on the screen when the tap comes is the tap's figure, not a hold; and a screen that came to rest
#            while something elsewhere starts to move (a badge that begins to pulse) is not a hold either;
#   swap     the longest gap between two swaps of the frame clock;
#   capture  the longest gap between two captures, the figures' resolution, and how many captures came late;
#   and the rectangle of the window, "X,Y,WIDTHxHEIGHT", that changed when the longest hold ended.
# Then it says whether any picture after a change of the window's size was noise: a square of it mostly made of pixels
# unlike each of their neighbours, as leftover memory is and drawn art is not.
# Run it under xvfb-run with a screen that holds the window (1280x1200 for 540x960, 1200x2000 for 1080x1920), on a build
# that has the frame-clock and screen-clock targets. KEEP_FOLDER, if given, keeps the captures, the marks, the swaps and
# the pictures taken after each resize.
# usage: screen_holds.sh FOLDER_OF_THE_PROGRAMS WIDTHxHEIGHT [KEEP_FOLDER]
set -euo pipefail
programs=$(readlink -f "$1")
size=$2 keep=${3:-}
[[ $size =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "The size must look like 540x960" >&2; exit 2; }
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
work=$(mktemp -d)
trap 'kill "${clock:-}" "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
seed=7 period=10

# Thirteen platoons of four, on the first era's level 13 or on its boss, level 10; the guidance is all seen.
army=() formation=()
for id in $(seq 0 12); do
    army+=("20:$id:3")
    formation+=("20:$id:3:0,0:$((id % 5)),$((id / 5))")
done
write_save() {
    local home=$1 level=$2 container=$3 save
    mkdir -p "$home"
    save=$(printf '{"CurrentCampaignLevel":%d,"CurrentCampaignLevelContainer":%d,"ArmyInventory":"%s","CurrentFormation":"%s","Has_Seen_Buying_FTUE":1,"Has_Seen_Merging_FTUE":1,"Has_Seen_Chest_FTUE":1,"Has_Seen_Spin_Wheel_FTUE":1,"Has_Seen_Rate_Me":1,"Has_Been_Asked_For_Local_Notifs":1}' \
        "$level" "$container" "$(IFS=_; echo "${army[*]}")" "$(IFS=-; echo "${formation[*]}")")
    printf '{"SavedValues":%s}\n' "$(jq -Rn --arg s "$save" '$s')" >"$home/preferences.json"
}
write_save "$work/route" 12 1
write_save "$work/boss" 9 0

# A route is a list of steps for playtest; each "tap NAME" is located by a look just before it, in one rehearsal at the
# window's size, and the answers are "NAME X Y" lines in the order of the taps.
rehearse() {
    local home=$1 rehearsal step script=()
    shift
    rehearsal=$(mktemp -d -p "$work")
    cp "$home/preferences.json" "$rehearsal/"
    for step in "$@"; do
        [[ $step == tap\ * ]] && script+=(look)
        script+=("$step")
    done
    printf '%s\n' "${script[@]}" | "$programs/playtest" --home "$rehearsal" --seed "$seed" --size "$size" |
        jq -r 'if .ok | not then "failed \(.error)" elif .scene then "look \(.controls | map("\(.name)=\(.x),\(.y)") | join(" "))" else empty end' |
        {
            local taps=() answer name looked
            for step in "$@"; do [[ $step == tap\ * ]] && taps+=("${step#tap }"); done
            for name in "${taps[@]}"; do
                read -r answer || { echo "missing $name"; return; }
                [[ $answer == failed* ]] && { echo "$answer before $name"; return; }
                looked=$(tr ' ' '\n' <<<"${answer#look }" | sed -n "s|^$name=\([0-9]*\),\([0-9]*\)$|\1 \2|p" | head -n 1)
                echo "$name ${looked:-missing}"
                # A tap by name answers only ok, and its failure would show on the next line.
            done
        }
}
where=()
locate_all() {
    local answers line
    answers=$(rehearse "$@")
    where=()
    while read -r line; do
        [[ $line == *missing* || $line == failed* ]] && { echo "The way has changed: $line" >&2; exit 1; }
        where+=("${line#* }")
    done <<<"$answers"
}

route=('until Splash' 'wait 2' 'tap Splash/Start' 'wait 2' 'tap FppBundle/Close' 'wait 1' 'tap VIPRewards/Close'
    'wait 1' 'tap MainMenu/Play' 'wait 1' 'tap StageSelect/Play' 'until BattlefieldSetUp' 'wait 1'
    'tap BattlefieldSetUp/Fight' 'until EOR_Win 90' 'wait 2' 'tap EOR_Win/Continue' 'wait 4' 'tap VIPRewards/Claim'
    'wait 3' 'tap Nav/Store' 'wait 2' 'tap Nav/Collection' 'wait 2' 'tap Nav/Missions' 'wait 2' 'tap Nav/Home' 'wait 2'
    'tap MainMenu/SpinWheel' 'wait 2' 'tap SpinWheel/Back' 'wait 2' 'tap MainMenu/Settings' 'wait 2')
# Each tap of the language button shows the next of the twelve languages, the twelfth being the first again.
for _ in $(seq 12); do route+=('tap Settings/Language' 'wait 1'); done
route+=('tap Settings/Close' 'wait 2' look)
locate_all "$work/route" "${route[@]}"
route_at=("${where[@]}")
boss=('until Splash' 'wait 2' 'tap Splash/Start' 'wait 2' 'tap FppBundle/Close' 'wait 1' 'tap VIPRewards/Close' 'wait 1'
    'tap MainMenu/Play' 'wait 1' 'tap StageSelect/Play' 'until BattlefieldSetUp' 'wait 1' 'tap BattlefieldSetUp/Fight'
    'wait 1' look)
locate_all "$work/boss" "${boss[@]}"
boss_at=("${where[@]}")

marks=$work/marks.txt frames=$work/frames.txt captures=$work/captures.txt pictures=$work/pictures
mkdir -p "$pictures"
: >"$marks"
: >"$frames"
: >"$captures"
# A moment starts at its mark and ends at the next; marks whose names start with "_" begin stretches left out.
mark() { echo "$(date +%s%N) $1" >>"$marks"; }
next=0 places=()
# shellcheck disable=SC2086
tap() {
    xdotool mousemove --window "$window" ${places[next]} click 1
    next=$((next + 1))
    mark "$1"
}

# Starts the game in a window of the size wanted, with the frame clock in it and the screen clock beside it.
launch() {
    local home=$1
    mark _launch
    FRAME_CLOCK_FILE=$work/frames-now.txt LD_PRELOAD=$programs/tools/libframe-clock.so SDL_AUDIODRIVER=none \
        "$programs/marrowfield-clash" --home "$home" --seed "$seed" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Marrowfield Clash' | head -n 1)
    "$programs/screen-clock" "$window" "$work/captures-now.txt" "$period" "$pictures" &
    clock=$!
    mark splash
    xdotool windowmove --sync "$window" 0 0
    xdotool windowsize --sync "$window" "$width" "$height"
    sleep 4
}
finish() {
    kill "$clock" "$game"
    wait "$clock" "$game" 2>/dev/null || true
    # Nothing is compared across two launches.
    { cat "$work/frames-now.txt"; echo "0 end"; } >>"$frames"
    { cat "$work/captures-now.txt"; echo "0 end"; } >>"$captures"
    clock='' game=''
}
won() { grep -qs 'battle_won' "$1/services.jsonl"; }
until_won() {
    for _ in $(seq 180); do
        won "$1" && return 0
        sleep 0.5
    done
    echo "The battle did not end" >&2
    exit 1
}

places=("${route_at[@]}") next=0
launch "$work/route"
mark title
sleep 3
tap Start; sleep 3
tap offer; sleep 1.5
tap 'second offer'; sleep 1.5
mark menu; sleep 3
tap 'stage list'; sleep 1.5
tap set-up; sleep 3
tap Fight; sleep 1
mark battle
until_won "$work/route"
# From the moment the game reports the win: the camera's glide and the win panel's opening.
mark 'battle won'; sleep 3
tap 'end of round'; sleep 4
tap 'daily reward'; sleep 3
tap store; sleep 2
tap collection; sleep 2
tap missions; sleep 2
tap 'menu again'; sleep 2
tap wheel; sleep 2
tap 'wheel closed'; sleep 2
tap settings; sleep 2
for language in $(seq 12); do tap "language $language"; sleep 1; done
tap 'settings closed'; sleep 2
# Enlarging past every size the window has had is what can show leftover memory; then back to the size measured.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
scale=$((screen_width * 1000 / width))
((screen_height * 1000 / height < scale)) && scale=$((screen_height * 1000 / height))
mark 'resize larger'
xdotool windowsize --sync "$window" $((width * scale / 1000)) $((height * scale / 1000)); sleep 2
mark 'resize back'
xdotool windowsize --sync "$window" "$width" "$height"; sleep 2
# Whether a picture of leftover memory reaches the screen depends on when the swaps fall, so enlarge a few times more.
for turn in 1 2 3; do
    mark "resize half $turn"
    xdotool windowsize --sync "$window" $((width / 2)) $((height / 2)); sleep 1.5
    mark "resize whole $turn"
    xdotool windowsize --sync "$window" "$width" "$height"; sleep 1.5
done
mark _end
finish

places=("${boss_at[@]}") next=0
launch "$work/boss"
sleep 3
for step in 'boss Start' 'boss offer' 'boss offer 2' 'boss stage list' 'boss set-up'; do tap "_$step"; sleep 2; done
sleep 1
tap 'boss Fight'; sleep 1
mark 'boss battle'
until_won "$work/boss"
mark 'boss won'; sleep 3
mark _end
finish

[[ $keep ]] && { mkdir -p "$keep"; cp -r "$marks" "$frames" "$captures" "$pictures" "$keep/"; }
echo "window $size, load $(cut -d ' ' -f 1-3 /proc/loadavg)"
awk -v period="$period" '
    FILENAME == ARGV[1] { at[++n] = $1; name[n] = substr($0, length($1) + 2); next }
    FILENAME == ARGV[2] { if ($2 == "end") apartSwap[swaps + 1] = 1; else swap[++swaps] = $1; next }
    $2 == "end" { apart[c + 1] = 1; next }
    $2 == "failed" { failed++; next }
    $2 == "noise" { noise[$1] = $3; next }
    {
        t[++c] = $1; hash[c] = $2
        late[c] = ($4 == "late")
        for (f = 4; f < NF; ++f) if ($f == "moved") moved[c] = $(f + 1)
    }
    # Whether two rectangles "X,Y,WIDTHxHEIGHT" meet; one that is not known (the size changed) meets everything.
    function touch(a, b,   p, q) {
        if (a == "" || b == "") return 1
        split(a, p, /[,x]/); split(b, q, /[,x]/)
        return p[1] < q[1] + q[3] && q[1] < p[1] + p[3] && p[2] < q[2] + q[4] && q[2] < p[2] + p[4]
    }
    function moment(time,   i) { for (i = n - 1; i >= 1; --i) if (time >= at[i] && time < at[i + 1]) return i; return 0 }
    END {
        # The changes: captures that differ from the one before.
        for (k = 2; k <= c; ++k) if (hash[k] != hash[k - 1] && !(k in apart)) change[++changes] = k
        for (k = 2; k <= c; ++k) {
            i = moment(t[k]); if (!i || k in apart) continue
            gap = t[k] - t[k - 1]; if (gap > capture[i]) capture[i] = gap
            if (late[k]) lates[i]++
            if (t[k] in noise && noise[t[k]] + 0 > worstNoise[i] + 0) { worstNoise[i] = noise[t[k]]; noiseAt[i] = t[k] }
        }
        for (j = 2; j < changes; ++j) {
            here = t[change[j]]; i = moment(here)
            if (!i || moment(t[change[j + 1]]) != i) continue
            if (here - t[change[j - 1]] >= 100e6 || !touch(moved[change[j]], moved[change[j + 1]])) continue
            held = t[change[j + 1]] - here
            if (held > hold[i]) { hold[i] = held; holdAt[i] = here - at[i]; holdEnd[i] = moved[change[j + 1]] }
        }
        for (j = 1; j <= changes; ++j) {
            here = t[change[j]]; i = moment(here)
            if (i && !(i in first)) first[i] = here - at[i]
        }
        for (s = 2; s <= swaps; ++s) {
            i = moment(swap[s]); gap = swap[s] - swap[s - 1]
            if (i && !(s in apartSwap) && gap > swapGap[i]) swapGap[i] = gap
        }
        printf "%-16s %7s %15s %8s %15s  %s\n", "moment", "tap ms", "hold ms (at)", "swap ms", "capture ms",
            "what moved after the hold"
        for (i = 1; i < n; ++i) {
            if (substr(name[i], 1, 1) == "_") continue
            untapped = name[i] ~ /^(splash|title|menu|battle|battle won|boss battle|boss won)$/
            printf "%-16s %7s %8s %6s %8.0f %8.0f %1d late  %s\n", name[i],
                untapped ? "-" : (i in first ? sprintf("%.0f", first[i] / 1e6) : "none"),
                hold[i] ? sprintf("%.0f", hold[i] / 1e6) : "0", hold[i] ? sprintf("(%.0f)", holdAt[i] / 1e6) : "",
                swapGap[i] / 1e6, capture[i] / 1e6, lates[i], holdEnd[i]
            if (!untapped && !(i in first)) lost++
            if (worstNoise[i] + 0 > 0.3)
                seen = seen sprintf(" %s (%.0f ms after, %.0f%% of a square)", name[i], (noiseAt[i] - at[i]) / 1e6,
                    worstNoise[i] * 100)
        }
        if (failed) printf "%d captures failed\n", failed
        print "resize: " (seen ? "noise seen in" seen : "none")
        if (lost) { printf "%d taps changed nothing on the screen: the way may have changed\n", lost; exit 1 }
    }' "$marks" "$frames" "$captures"
