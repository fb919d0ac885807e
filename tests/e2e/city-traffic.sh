#!/usr/bin/env bash
# The traffic and the roadside walkers of a city race, reached by clicks (Baltimore, "Federal Hill",
# the AI at the wheel), sampled every 10 s of a whole 3-lap race: every timetable car, once out,
# drives on at its 11 m/s; the self-driving car never stays 30 s on one waypoint, never ends a sample
# reversing, and comes round its whole loop; the walkers stay on their paths, and walk them to the end.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/city-race-lib.sh"

run_racing --seed 7 --script - <<SCRIPT
$(sign_up_lines)
$(race_pick_lines Ford - 0 2 GamePlay3)
wait-race started=1 60
$(for _ in $(seq 24); do echo "seconds 10"; echo race; echo traffic; done)
SCRIPT
expect_status 0

# The samples of the race, up to the one that saw it end.
racing=$(awk '/^race / { if (over) exit; if ($3 == "ended=1") over = 1 } { print }' <<<"$out")
grep -q '^race started=1 ended=1 ' <<<"$racing" || fail "the race did not end within 240 s"
grep -q '^laps count=3 ' <<<"$racing" || fail "the race ended short of 3 laps"

verdict=$(awk '
  function v(key) { return match($0, " " key "=[^ ]+") ? substr($0, RSTART + length(key) + 2, RLENGTH - length(key) - 2) : "" }
  function n(key) { return v(key) + 0 }
  /^race / { ++sample }
  /^traffic-car / {
    id = $2
    if (n("out") == 1 && seen[id] && n("travelled") - last[id] < 99)
      printf "traffic car %s drove %d m in 10 s (sample %d)\n", id, n("travelled") - last[id], sample
    if (n("out") == 1) { seen[id] = 1; last[id] = n("travelled"); ++out }
  }
  /^self-driving / {
    split(v("waypoint"), w, "/")
    nodes = w[2]
    if (sample > 1) {
      step = (w[1] - node + nodes) % nodes
      advanced += step
      still = step == 0 ? still + 1 : 0
      if (still >= 3) printf "the self-driving car stayed 30 s on waypoint %d (sample %d)\n", node, sample
    }
    if (n("reversing") == 1) printf "the self-driving car was reversing (sample %d)\n", sample
    node = w[1]
  }
  /^walker / {
    ++walkers
    if (n("off-path") > 0.5) printf "a walker stood %s m off its path (sample %d)\n", n("off-path"), sample
    if (n("walked") > n("path") + 0.5) printf "a walker walked %s m of a %s m path (sample %d)\n", n("walked"), n("path"), sample
    if (n("walked") >= 0.9 * n("path")) ++ends
  }
  END {
    if (out == 0) print "no traffic car came out"
    if (advanced < nodes) printf "the self-driving car came %d waypoints of its %d\n", advanced, nodes
    if (walkers == 0) print "no walker was out"
    if (ends == 0) print "no walker came near the end of its path"
  }' <<<"$racing")
[ -z "$verdict" ] || fail "$verdict"

finish
