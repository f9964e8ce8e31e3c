#!/usr/bin/env bash
# The art build refuses a name made twice and a module that fails, and says which.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$(dirname "$0")"/../../{art,scripts} "$scratch"
cd "$scratch"

make_module() {
    printf 'from art.kit.draw import *\ndef assets():\n    yield Picture("dot", (9, 9), %s)\n' "$2" >"art/pictures/$1.py"
    scripts/art make "pictures.$1" assets "manifests/$1.txt"
}

expect_failure() {
    ! "${@:2}" 2>log && grep -q "$1" log || { echo "FAILED: expected '$1', got:"; cat log; exit 1; }
}

make_module one 'flat(oval(0, 0, 4), RED)'
make_module two 'flat(oval(0, 0, 4), BLUE)'
scripts/art check assets manifests/one.txt
test -s assets/dot.png
expect_failure "dot.png is made twice, by one and by two" scripts/art check assets manifests/{one,two}.txt
expect_failure "pictures.torn could not make dot.png" make_module torn '"<path"'
