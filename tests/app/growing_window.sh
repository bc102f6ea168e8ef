#!/usr/bin/env bash
# Grows the real program's window, again and again, and reads what the X server shows of it straight after: where the
# window is wider than the phone, the bars beside the picture must be the bars' colour from the first moment, never
# what lay in the memory. Run it under xvfb-run.
# usage: growing_window.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
programs=$1
home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
bars=1B1429

SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 "$programs/marrowfield-clash" --home "$home" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Marrowfield Clash')
# On screen as a whole, since the server has nothing to show of a part that is off it.
xdotool windowmove "$window" 0 0
sleep 6

# 1000 by 960 shows the widest phone, 720 wide, with a bar 140 wide on either side. The picture of the old size may
# stay at the top left until the new one is drawn, so the right bar is the one that is watched.
for round in 1 2 3; do
    xdotool windowsize "$window" 540 960
    sleep 1.5
    xdotool windowsize "$window" 1000 960
    for look in $(seq 8); do
        others=$("$programs/window-colour" "$window" 862 0 1000 960 "$bars")
        ((others == 0)) || { echo "Round $round, look $look: $others pixels of the right bar are not its colour" >&2; exit 1; }
    done
    sleep 1.5
done
"$programs/close-window" "$window"
wait "$game"
