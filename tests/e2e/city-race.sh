#!/usr/bin/env bash
# A single-player city race reached by clicks alone, on the local accounts server the game starts:
# sign up and in, the dashboard's single player, the garage (a car and an extra), track selection
# (a city and, in Baltimore, a track), play. The AI drives the player's car (the control mode
# "Automatic", the default): the countdown releases it, the first crossing of the line counts
# nothing, a lap counts once the checkpoint is passed, the race ends after lap 3, the results scene
# posts the coin total and shows it, and the main-menu button leads to the main menu. On the way the
# pause button pauses the race and the pop-up's resume goes on with it.
#   city-race.sh CAR EXTRA|- CITY_CARD TRACK_CARD|- SCENE BUILD_INDEX [FINISH]
# (a car button and an extra button of the garage, "-" for a car raced without extras, the
# positions of the city and track cards, the race scene that must load and its build index).
# FINISH is what the player does on the race-finished panel: "wait" (the default) for the results,
# "next" to click through to them at once, "save" to go straight to the main menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/city-race-lib.sh"

car=$1 extra=$2 city=$3 track=$4 scene=$5 index=$6 finish=${7:-wait}
case "$finish" in
  wait) leave_race="wait-scene LeaderBoard 30" ;;
  next) leave_race=$'click Canvas/#2/PanelContinuse/Next\nframes 3\nscene' ;;
  # The lap line's wait for the results must end with the race: the main menu stays.
  save) leave_race=$'click Canvas/#2/PanelContinuse/Save\nframes 3\nscene\nseconds 12\nscene' ;;
  *) echo "city-race.sh: FINISH is wait, next or save, not '$finish'" >&2; exit 2 ;;
esac
if [ "$finish" = save ]; then
  results=""
else
  results=$'wait-log "Sucessfull LeaderBoard Sent" 30\nprint Canvas/Results/Name\nprint Canvas/Results/Score\nclick Canvas/Results/MainMenuButton\nwait-scene MainManu\nscene'
fi
run_racing --script - <<SCRIPT
$(sign_up_lines)
$(race_pick_lines "$car" "$extra" "$city" "$track" "$scene")
scene
race
wait-race started=1 60
race
print $car(Clone)/#0
print $car(Clone)/#1
print $car(Clone)/#3
seconds 2
click Canvas/#4/PauseButton
frames 2
race
print Canvas/#4/PausePopup
click Canvas/#4/PausePopup/Dialog/Resume
frames 2
print Canvas/#4/PausePopup
wait-race checkpoint=1 150
race
print DriftStatisticsCanvas/Rating/Rows/#0/Name
wait-race count=1 150
race
wait-race count=3 400
race
frames 1
print Canvas/#2/PanelContinuse
print DriftStatisticsCanvas/EndOfRace/Results/Rows/#0/Name
$leave_race
$results
SCRIPT
expect_status 0
expect_out "scene $scene $index"
expect_out 'race started=0 ended=0 paused=0'
# Released on the grid behind the line; by the checkpoint the car has crossed the line once, which
# counted nothing.
expect_out 'race started=1 ended=0 paused=0'
# The pause button stops the clock under its pop-up; the pop-up's resume starts it again.
expect_out 'race started=1 ended=0 paused=1'
expect_out 'Canvas/#4/PausePopup: image fill=1 active=1'
expect_out 'Canvas/#4/PausePopup: image fill=1 active=0'
expect_out 'laps count=0 checkpoint=0 line=1'
expect_out 'laps count=0 checkpoint=1 line=1'
expect_out 'laps count=1 checkpoint=0 line=0'
expect_out 'laps count=3 checkpoint=0 line=0'
# The garage's extra rides on the raced car (ramp holder 0, bumper holder 1, gun 3), the others stay off.
for part in 0:Ramp 1:Bumper 3:Gun; do
  fitted=0
  [ "${extra%%[0-9]*}" = "${part#*:}" ] && fitted=1
  expect_out "$car(Clone)/#${part%%:*}: object active=$fitted"
done
# The spawner's car is the race's player car and, with no nickname chosen, races under its car's name
# in the race state and on both rankings.
grep -qE "^car 0 \"$car\" .* player=1\$" <<<"$out" || fail "the spawner's car is not the race's player car named $car"
expect_out "DriftStatisticsCanvas/Rating/Rows/#0/Name: $car"
expect_out "DriftStatisticsCanvas/EndOfRace/Results/Rows/#0/Name: $car"
# The finished panel offers the results and the main menu.
expect_out 'Canvas/#2/PanelContinuse: image fill=1 active=1'
case "$finish" in
  next) expect_out "scene LeaderBoard 9" ;;
  save)
    [ "$(grep -cxF 'scene MainManu 6' <<<"$out")" -eq 2 ] || fail "the main menu did not stay after the race's wait"
    grep -q '^scene LeaderBoard' <<<"$out" && fail "the results scene followed the main menu" ;;
esac
if [ "$finish" != save ]; then
  expect_out "Canvas/Results/Name: Racer"
  # The coins the car took on the way, 10 each.
  grep -qE '^Canvas/Results/Score: [0-9]*0$' <<<"$out" || fail "the results show no coin total in tens"
  expect_out "scene MainManu 6"
fi

finish
