#!/usr/bin/env bash
# The console's race commands: race-setup lists and opens a kit race from the hand-over, race
# prints its state in the documented form; bad choices are refused with status 2.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
race-setup list
race
wait-scene LoginScreen
race-setup Sparrow QuarryEsses 5 auto
race
seconds 25
race
SCRIPT
expect_status 0
expect_out 'car "Sparrow"'
expect_out 'track "QuarryEsses" scene=quarry-esses regime=Race ai=5'
expect_out 'race started=0 ended=0 paused=0'
expect_out 'race-setup scene=quarry-esses cars=6 driver=auto'
expect_out 'race started=1 ended=0 paused=0'
cars=$(grep -cE '^car [0-5] "[^"]+" position=[1-6] lap=0 finished=0 speed=[0-9]+ player=[01]$' <<<"$out")
[ "$cars" -eq 12 ] || fail "$cars car lines, expected 6 before and 6 after the start"
[ "$(grep -c 'player=1$' <<<"$out")" -eq 2 ] || fail "not one player car in each listing"
grep -E '^car ' <<<"$out" | tail -6 | grep -qE 'speed=([3-9][0-9]|[1-9][0-9]{2})' || fail "no car is moving after the start"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
race-setup - - 0 manual
race
SCRIPT
expect_status 0
expect_out 'race-setup scene=harbour-loop cars=1 driver=manual'

# Opened directly, a track scene races the cars placed on its grid; the first is the player's, with
# its AI at the wheel.
run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load harbour-loop
seconds 25
race
SCRIPT
expect_status 0
expect_out 'race started=1 ended=0 paused=0'
[ "$(grep -c '^car [0-3] ' <<<"$out")" -eq 4 ] || fail "not the four placed cars"
grep -qE '^car 0 .* player=1$' <<<"$out" || fail "the first placed car is not the player's"

while IFS='|' read -r script message; do
  run_racing --script - < <(printf '%b' "$script")
  expect_status 2
  expect_err "$message"
done <<'CASES'
race-setup Hovercraft\n|line 1: race-setup: no car "Hovercraft"
race-setup - Moon\n|line 1: race-setup: no track "Moon"
race-setup - - lots\n|line 1: the number of rivals must be a whole number
race-setup - - -2\n|line 1: the number of rivals must be a whole number of 0 or more
race-setup - - - sometimes\n|line 1: race-setup: the driver is auto or manual, not 'sometimes'
CASES

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
race-setup - - 12
SCRIPT
expect_status 1
expect_err "fewer slots than the cars"

finish
