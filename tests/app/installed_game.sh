#!/usr/bin/env bash
# Installs the game into an empty folder and plays the first battle with the installed program, started from another
# folder, so that it must find its data beside it. Run it under xvfb-run.
# usage: installed_game.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
tests=$(dirname "$(readlink -f "$0")")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

cmake --install "$build" --prefix "$root/usr" >/dev/null
entry=$root/usr/share/applications/marrowfield-clash.desktop
[[ -s $entry ]] || fail "No desktop entry was installed"
grep -qx 'Exec=marrowfield-clash' "$entry" || fail "The desktop entry does not start the installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -s $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "The desktop entry's icon '$icon' was not installed"
[[ $("$root/usr/bin/marrowfield-clash" --version) =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version gave no version"

# The first battle's script takes the game's program from the folder that it is given, and its helpers too.
mkdir "$root/programs" "$root/elsewhere"
ln -s "$root/usr/bin/marrowfield-clash" "$root/programs/"
ln -s "$build/playtest" "$build/close-window" "$root/programs/"
cd "$root/elsewhere"
"$tests/first_battle.sh" "$root/programs"
