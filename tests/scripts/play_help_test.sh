#!/usr/bin/env bash
# scripts/play --help prints the game's own help at once: it installs nothing and builds nothing first.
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
