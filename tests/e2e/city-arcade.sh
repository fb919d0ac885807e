#!/usr/bin/env bash
# The arcade of a city race, reached by clicks alone (Baltimore, "Federal Hill", the AI at the
# wheel): the first coin taken adds 10 to "Score"; a prize box shows the power reel, which spins and
# deals; with the reel shown the HUD's buttons fire the gun and a missile and set off the lightning
# bolt, nitrous, the shield, an oil spill and ghost mode, each at work at once, until the first to end
# ends them all and the reel hides (ghost mode and the dropped spill keep their own time); the race
# ends and the results scene posts the coin total, which the leaderboard then lists.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/city-race-lib.sh"

run_racing --seed 7 --script - <<SCRIPT
$(sign_up_lines)
$(race_pick_lines Ford Gun 0 2 GamePlay3)
hud
wait-race started=1 60
wait-text Canvas/#4/CoinPanel/Coins 10 60
pref Score
wait-hud reel=spinning 120
hud
wait-hud reel=dealt 30
fire
print CarBullet(Clone)
use missile
hud
print CarMissile(Clone)
use bolt
hud
use nitro
hud
use shield
hud
use oil
hud
use ghost
hud
seconds 3
hud
seconds 19
hud
wait-race count=3 400
wait-scene LeaderBoard 30
wait-log "Sucessfull LeaderBoard Sent" 30
print Canvas/Results/Score
pref Score
load LeaderBoard
wait-text "Canvas/Results/Board/List/Rows/Row(Clone)/Position" 0 120
print "Canvas/Results/Board/List/Rows/Row(Clone)/Value"
SCRIPT
expect_status 0
expect_out 'hud lap=0 time=0.0 coins=0 missiles=4 reel=hidden view=- power=none position=1'
expect_out 'pref Score int 10'
grep -qE '^hud .* reel=spinning view=-,-,- ' <<<"$out" || fail "a prize box did not set the reel spinning"
expect_out 'CarBullet(Clone): object active=1'
expect_out 'CarMissile(Clone): object active=1'
# One line per button pressed, in order: what is at work then.
powers=$(grep -E '^hud ' <<<"$out" | sed -n '3,8p' | sed -E 's/.* missiles=([0-9]+) reel=([a-z-]+) .* power=([a-z,]+) .*/\1 \2 \3/')
expected="3 in-use none
3 in-use bolt
3 in-use bolt,nitro
3 in-use bolt,nitro,shield
3 in-use bolt,nitro,shield,oil
3 in-use bolt,nitro,shield,oil,ghost"
[ "$powers" = "$expected" ] || fail "the powers at work after each press were
$powers
instead of
$expected"
# Nitrous and the shield end after 2 s and end every power of the reel with them; ghost mode and the
# dropped spill keep their own 15 s and 20 s.
grep -qE '^hud .* reel=hidden view=- power=oil,ghost ' <<<"$out" || fail "the first power to end did not end the others"
[ "$(grep -E '^hud ' <<<"$out" | sed -n '10p' | sed -E 's/.* power=([a-z,]+) .*/\1/')" = none ] ||
  fail "ghost mode or the oil spill outlived its time"
score=$(sed -nE 's/^Canvas\/Results\/Score: ([0-9]+)$/\1/p' <<<"$out")
[ -n "$score" ] && [ "$score" -ge 10 ] || fail "the results show no coins (score '$score')"
expect_out "pref Score int $score"
expect_out "Canvas/Results/Board/List/Rows/Row(Clone)/Value: $score"

finish
