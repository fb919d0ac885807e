#!/usr/bin/env bash
# A kit race in the window: the player's car alone on the default track, driven by the AI, seen
# through the race camera a few seconds after the start. The screenshot is checked and kept.
# Usage: race-screenshot.sh PICTURE.png (RACING and CHECK name the programs).
set -uo pipefail
racing=${RACING:?set RACING to the racing program}
check=${CHECK:?set CHECK to kit-race-screenshot-check}
picture=${1:?usage: race-screenshot.sh PICTURE.png}
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$(dirname "$picture")"

# A fresh data folder: the profile gives the first car its first colour, which the check looks for.
printf 'race-setup - - 0\nseconds 24\nrace\nscreenshot %s\n' "$picture" >"$data/script.txt"
if ! "$here/../frontend/run-under-xvfb.sh" "$racing" --seed 7 --data-dir "$data/game" --script "$data/script.txt" \
    >"$data/out" 2>"$data/err"; then
  echo "FAILED: the racing program failed"; cat "$data/out" "$data/err"; exit 1
fi
if ! grep -q '^race started=1 ended=0' "$data/out"; then
  echo "FAILED: the race had not started when the picture was taken"; cat "$data/out"; exit 1
fi
"$check" "$picture"
