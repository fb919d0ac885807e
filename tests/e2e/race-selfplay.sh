#!/usr/bin/env bash
# Headless self-play plays the single-player flow by taps: the garage (a car, often with an extra),
# a city and track, a three-lap city race that the AI drives on the player's car (taking coins and
# prize boxes, and using what the power reel deals), the results scene
# with the coin total posted, and the main menu. Eight seeds from a fresh data folder each: every
# run ends its race and reaches the main menu, and the seeds between them race in several cities
# and with fitted extras.
source "$(dirname "$0")/lib.sh"

cities="" extras=0 powered=0 earned=0
for seed in 1 2 3 4 5 6 7 8; do
  rm -rf "$data/game"
  run_racing --seed "$seed"
  expect_status 0
  for line in "scene LoginScreen 1" "scene vehicleSelection 4" "scene track 5" "countdown 4" "countdown GO!" \
              "scene LeaderBoard 9" "scene MainManu 6" "self-play: main menu" "self-play: done"; do
    expect_out "$line"
  done
  grep -qE '^self-play: posted [0-9]+ coins$' <<<"$out" || fail "seed $seed: no coin total posted"
  laps=$(grep -cE '^lap [123] of 3 race time [0-9]{2} : [0-9]{2} : [0-9]{2}$' <<<"$out")
  [ "$laps" -eq 3 ] || fail "seed $seed: $laps lap lines, expected 3"
  # The race time only grows from lap to lap.
  times=$(grep -E '^lap [123] of 3' <<<"$out" | sed 's/.*race time //; s/ //g')
  [ "$times" = "$(sort <<<"$times")" ] || fail "seed $seed: lap times out of order: $times"
  city=$(sed -n 's/^self-play: track: \([A-Za-z]*\) track .*/\1/p' <<<"$out")
  [ -n "$city" ] || fail "seed $seed: no track chosen"
  cities="$cities $city"
  grep -qE '^self-play: garage: [A-Za-z]+ with (Ramp|Bumper)[0-9]$' <<<"$out" && extras=$((extras + 1))
  grep -qE '^power (bullets|missile|bolt|nitro|shield|oil|ghost)$' <<<"$out" && powered=$((powered + 1))
  grep -qE '^self-play: posted [1-9][0-9]* coins$' <<<"$out" && earned=$((earned + 1))
done
distinct=$(tr ' ' '\n' <<<"$cities" | sed '/^$/d' | sort -u | wc -l)
[ "$distinct" -ge 3 ] || fail "the seeds raced in only $distinct cities:$cities"
[ "$extras" -ge 2 ] || fail "only $extras runs raced with a ramp or bumper fitted"
# The AI takes coins and prize boxes on its line, and the self-play uses what the reel deals.
[ "$earned" -ge 6 ] || fail "only $earned of 8 runs posted a coin total above 0"
[ "$powered" -ge 4 ] || fail "a power from the reel was used in only $powered of 8 runs"

finish
