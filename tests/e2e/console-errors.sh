#!/usr/bin/env bash
# The console's exit statuses and error lines: 0 at the end of a script or on quit, 1 for a wait
# that times out or a failed expect, 2 for an unknown command, path or scene, with the line number.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
scene
wait-scene LoginScreen
scene
SCRIPT
expect_status 0
expect_out "scene Splash 0"
expect_out "scene LoginScreen 1"

printf 'frames 1\nquit\nbogus\n' >"$data/script.txt"
run_racing --script "$data/script.txt"
expect_status 0

while IFS='|' read -r script wanted message; do
  run_racing --script - < <(printf '%b' "$script")
  expect_status "$wanted"
  expect_err "$message"
done <<'CASES'
frames 1\nfly now\n|2|line 2: unknown command 'fly'
print Canvas/NoSuchThing\n|2|line 1: no scene object at path 'Canvas/NoSuchThing'
load Atlantis\n|2|line 1: no scene 'Atlantis' in the scene catalogue
frames many\n|2|line 1: the frame count must be a whole number
wait-scene Dashboard 0.5\n|1|line 1: wait-scene Dashboard: not reached within 0.5 s
\n\nexpect Canvas "object active=0"\n|1|line 3: expect Canvas: expected "object active=0", got "object active=1"
wait-scene LoginScreen\nmaterials Canvas\n|2|line 2: 'Canvas' has no mesh renderer
CASES

run_racing --script "$data/no-such-script.txt"
expect_status 2
expect_err "cannot read the script"

finish
