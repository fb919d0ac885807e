#!/usr/bin/env bash
# Headless self-play goes on from the sign-in scene to a kit race that the AI drives: it counts down,
# prints the positions after each of the three laps and the result, and ends with status 0. Ten
# seeds: every car keeps racing to the end (each has finished or is on its last lap).
source "$(dirname "$0")/lib.sh"

orders=0
for seed in 1 2 3 4 5 6 7 8 9 10; do
  rm -rf "$data/game"
  run_racing --seed "$seed"
  expect_status 0
  for line in "scene LoginScreen 1" "scene harbour-loop 21" "scene RaceRegime 19" "countdown 4" "countdown 3" \
              "countdown 2" "countdown 1" "countdown GO!" "result:" "self-play: done"; do
    expect_out "$line"
  done
  laps=$(grep -c '^lap [123]: 1\. ' <<<"$out")
  [ "$laps" -eq 3 ] || fail "seed $seed: $laps lap lines, expected 3"
  results=$(sed -n '/^result:$/,/^self-play: done$/p' <<<"$out" | grep -E '^[1-4]\. ')
  [ "$(wc -l <<<"$results")" -eq 4 ] || fail "seed $seed: not four result lines"
  grep -vqE ' ([0-9]{2}:[0-9]{2}\.[0-9]{2}|lap 3)$' <<<"$results" && fail "seed $seed: a car fell behind: $results"
  grep -qE '^1\. .* [0-9]{2}:[0-9]{2}\.[0-9]{2}$' <<<"$results" || fail "seed $seed: the winner has no time"
  [ "$(grep '^lap ' <<<"$out" | cut -d: -f2 | sort -u | wc -l)" -gt 1 ] && orders=$((orders + 1))
done
# The field is a race: in most runs the order changes between laps.
[ "$orders" -ge 5 ] || fail "the order changed between laps in only $orders of 10 runs"

finish
