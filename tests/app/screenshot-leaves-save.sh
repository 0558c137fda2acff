#!/usr/bin/env bash
# A screenshot run of the game plays on a store of its own: the player's save
# (under XDG_DATA_HOME) is neither made nor changed, and nothing is left in the
# temporary folder. Usage: screenshot-leaves-save.sh BLASTMAZE
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/tmp"

XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp" "$game" --screenshot "$work/shot.png" --frames 60
[[ -s "$work/shot.png" ]] || { echo "no screenshot was written"; exit 1; }
if [[ -e "$work/data/blastmaze" ]]; then
  echo "the screenshot run touched the player's save folder:"; ls -R "$work/data"; exit 1
fi
if [[ -n "$(ls -A "$work/tmp")" ]]; then
  echo "the screenshot run left files behind:"; ls -R "$work/tmp"; exit 1
fi

# With --store it writes where it is told.
"$game" --store "$work/chosen.db" --screenshot "$work/shot.png" --frames 60
[[ -s "$work/chosen.db" ]] || { echo "--store was not used"; exit 1; }
