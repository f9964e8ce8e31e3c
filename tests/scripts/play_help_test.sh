#!/usr/bin/env bash
# scripts/play --help prints the game's own help at once, and with no display it says so at once: in neither case does
# it install or build anything first.
# Usage: play_help_test.sh GAME
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each of these leaves a note if it is run at all.
for tool in cmake apt-get sudo dpkg-query ninja; do
    printf '#!/bin/sh\necho %s >>"%s/ran"\nexit 1\n' "$tool" "$scratch" >"$scratch/$tool"
    chmod +x "$scratch/$tool"
done

shown=$(PATH="$scratch:$PATH" "$(dirname "$0")/../../scripts/play" --help) || true
[ ! -e "$scratch/ran" ] || { echo "FAILED: it ran" $(sort -u "$scratch/ran"); exit 1; }
diff <(echo "$shown" | sed 's|scripts/play|little-stars|') <("$game" --help) || { echo "FAILED: not the game's help"; exit 1; }

said=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$scratch:$PATH" "$(dirname "$0")/../../scripts/play" 2>&1) && {
    echo "FAILED: it went on with no display"
    exit 1
}
[ ! -e "$scratch/ran" ] || { echo "FAILED: with no display it ran" $(sort -u "$scratch/ran"); exit 1; }
[ "$said" = "$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" 2>&1)" ] || { echo "FAILED: not the game's words: $said"; exit 1; }
