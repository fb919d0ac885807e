#!/usr/bin/env bash
# The weapons and hazards of a city race acting on a car, the race reached by clicks (Baltimore,
# "Federal Hill", the AI at the wheel). A single-player race has no second racer and the scenery
# traffic is no target, so the console puts a driverless garage car on the road for each: a missile
# fired at a car rolling ahead leaves it crawling; a car driven onto the dropped oil spill is turned
# round; a car driven into the lightning bolt jolts its body up and lets it settle.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/city-race-lib.sh"

samples() {  # N frames apart, COUNT times: the state of car NAME
  local name=$1 frames=$2 count=$3
  for _ in $(seq "$count"); do
    echo "frames $frames"
    echo "car-state $name"
  done
}

run_racing --seed 7 --script - <<SCRIPT
$(sign_up_lines)
$(race_pick_lines Ford Gun 0 2 GamePlay3)
wait-race started=1 60
wait-hud reel=dealt 120
place-car Ahead Ford player 12 15
frames 3
car-state Ahead
use missile
wait-car Ahead speed<4 2
car-state Ahead
hud
use oil
place-car Oily Ford oil -8 8
car-state Oily
seconds 1.5
car-state Oily
use bolt
place-car Struck Ford bolt -6 8
car-state Struck
wait-car Struck struck=1 3
$(samples Struck 2 12)
wait-car Struck struck=0 2
car-state Struck
SCRIPT
expect_status 0
field() { sed -nE "s/.* $1=([-0-9.]+).*/\1/p"; }
states() { grep -E "^car-state $1 " <<<"$out"; }

# The missile: the car was rolling ahead, it crawls once struck, one missile of the batch is gone.
[ "$(states Ahead | head -1 | field speed | cut -d. -f1)" -ge 10 ] || fail "the car ahead was not rolling: $(states Ahead | head -1)"
grep -qE '^hud .* missiles=3 ' <<<"$out" || fail "the batch did not lose a missile"

# The spill: turned at least 20 degrees off the way it came.
before=$(states Oily | sed -n 1p | field heading)
after=$(states Oily | sed -n 2p | field heading)
awk -v a="$before" -v b="$after" 'BEGIN { d = b - a; if (d < 0) d = -d; if (d > 180) d = 360 - d; exit !(d >= 20) }' ||
  fail "the spill did not turn the car (heading $before, then $after)"

# The bolt: the body jolts up by more than 0.2 m while struck and is back at rest afterwards.
highest=$(states Struck | field body | sort -g | tail -1)
awk -v h="$highest" 'BEGIN { exit !(h > 0.2) }' || fail "the struck car's body rose only $highest m"
rest=$(states Struck | tail -1)
grep -qE ' struck=0 ' <<<"$rest" || fail "the strike did not end: $rest"
awk -v b="$(field body <<<"$rest")" 'BEGIN { exit !(b < 0.01 && b > -0.01) }' || fail "the body did not settle: $rest"

finish
