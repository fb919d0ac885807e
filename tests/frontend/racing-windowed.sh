#!/usr/bin/env bash
# The racing program with and without a window: under a virtual display the console runs in the
# window and `screenshot` writes the frame; headless, or with no display at all, the command says
# there is no window and the script exits 2.
set -uo pipefail
racing=${RACING:?set RACING to the racing program}
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0
fail() { echo "FAILED: $*"; cat "$data/out" "$data/err" 2>/dev/null; failures=$((failures + 1)); }

printf 'frames 5\nscreenshot %s/frame.png\n' "$data" >"$data/script.txt"

"$here/run-under-xvfb.sh" "$racing" --data-dir "$data/game" --script "$data/script.txt" >"$data/out" 2>"$data/err"
status=$?
[ "$status" -eq 0 ] || fail "windowed: exit status $status, expected 0"
grep -qxF "screenshot $data/frame.png 1280x720" "$data/out" || fail "windowed: no screenshot line"
[ "$(head -c 8 "$data/frame.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "windowed: frame.png is not a PNG"
grep -qF "window open: 1280x720" "$data/err" || fail "windowed: the window was not opened"

for how in "--headless" "no display"; do
  if [ "$how" = "--headless" ]; then
    "$racing" --headless --data-dir "$data/game" --script "$data/script.txt" >"$data/out" 2>"$data/err"
  else
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$racing" --data-dir "$data/game" --script "$data/script.txt" >"$data/out" 2>"$data/err"
  fi
  status=$?
  [ "$status" -eq 2 ] || fail "$how: exit status $status, expected 2"
  grep -qF "line 2: screenshot: there is no window" "$data/err" || fail "$how: no 'there is no window' error"
done
grep -qF "running headless" "$data/err" || fail "no display: the program did not say it runs headless"

[ "$failures" -eq 0 ] || exit 1
echo ok
