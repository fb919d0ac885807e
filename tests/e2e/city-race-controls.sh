#!/usr/bin/env bash
# The buttons of a single-player city race, reached by clicks, and the ways out of it. In Baltimore's
# first track: the look-back button shows the car's look-back camera while it is held; the nudge
# buttons of the self-driving mode take the AI's steering while held; the mode switch cycles manual,
# tilt and self-driving panels; in manual mode the gas pedal drives the car off the grid and the
# on-screen brake stops it; the pause pop-up's leave asks first, "no" stays and "yes" goes to the main menu.
# From there the dashboard leads into Los Angeles, where the menu button's pause stops the race,
# "continue" goes on, "restart" starts the race again and "exit" goes to the main menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/city-race-lib.sh"

controls=Canvas/#4/Controls
popup=Canvas/#4/PausePopup
menu=PauseMenuCanvas/InGameMainMenu

run_racing --script - <<SCRIPT
$(sign_up_lines)
$(race_pick_lines Jeep - 0 0 GamePlay)
wait-race started=1 60
frames 2
print $controls/AIControls
click $controls/ControlSwitch
frames 2
print $controls/AIControls
print $controls/ManualControls
race
press $controls/ManualControls/Throttle
seconds 2
race
unpress $controls/ManualControls/Throttle
press $controls/ManualControls/Brake
seconds 2
race
unpress $controls/ManualControls/Brake
click $controls/ControlSwitch
frames 2
print $controls/ManualControls
print $controls/TiltControls
click $controls/ControlSwitch
frames 2
print $controls/TiltControls
print $controls/AIControls
seconds 2
press $controls/LookBack
frames 2
print Jeep(Clone)/#2
unpress $controls/LookBack
frames 2
print Jeep(Clone)/#2
log
press $controls/AIControls/NudgeLeft
frames 2
unpress $controls/AIControls/NudgeLeft
frames 1
log
click Canvas/#4/PauseButton
frames 2
click $popup/Dialog/LeaveRace
frames 1
print $popup/LeaveConfirm
click $popup/LeaveConfirm/No
frames 1
print $popup/LeaveConfirm
race
click $popup/Dialog/LeaveRace
frames 1
click $popup/LeaveConfirm/Yes
wait-scene MainManu
scene
click Canvas/MainMenu/Dashboard
wait-scene Dashboard
$(race_pick_lines Ford - 1 - GamePlay7)
wait-race started=1 60
seconds 1
click Canvas/#4/MenuButton
frames 2
race
print $menu
click $menu/Continue
seconds 1
race
print $menu
click Canvas/#4/MenuButton
frames 2
click $menu/Restart
seconds 1
scene
race
wait-race started=1 60
click Canvas/#4/MenuButton
frames 2
click $menu/Exit
wait-scene MainManu
scene
SCRIPT
expect_status 0
# The look-back camera (child 2 of the car) is shown exactly while the button is held.
expect_out 'Jeep(Clone)/#2: object active=1'
expect_out 'Jeep(Clone)/#2: object active=0'
# Self-driving is the default mode; its nudge buttons reach the driving controls.
expect_out "$controls/AIControls: object active=1"
expect_out 'log info OnLeftAIDown'
expect_out 'log info ControlIUP'
# The switch goes on to manual, then tilt, then self-driving again.
expect_out "$controls/AIControls: object active=0"
expect_out "$controls/ManualControls: object active=1"
expect_out "$controls/ManualControls: object active=0"
expect_out "$controls/TiltControls: object active=1"
expect_out "$controls/TiltControls: object active=0"
[ "$(grep -cxF "$controls/AIControls: object active=1" <<<"$out")" -eq 2 ] || fail "the switch does not come back to self-driving"
# The on-screen pedals drive the car, from the grid where it faces down the road (the self-driving
# mode's heading a few seconds in is the AI's, and may point at a barrier): the gas pedal speeds it up,
# the brake all but stops it.
mapfile -t speeds < <(grep -oP '^car 0 "Jeep" .* speed=\K-?[0-9]+' <<<"$out")
if [ "${#speeds[@]}" -lt 3 ]; then
  fail "no speeds around the pedals"
else
  [ "${speeds[1]}" -ge $((${speeds[0]#-} + 15)) ] || fail "the gas pedal took the car from ${speeds[0]} only to ${speeds[1]} km/h"
  [ "${speeds[2]#-}" -lt 10 ] && [ "${speeds[2]#-}" -lt $((speeds[1] / 2)) ] ||
    fail "the brake took the car from ${speeds[1]} only to ${speeds[2]} km/h"
fi
# The line printed right after the given one.
line_after() { grep -A1 -xF -- "$1" <<<"$out" | sed -n 2p; }
# The pop-up's leave asks first; "no" keeps the race paused under the pop-up, "yes" leaves for the
# main menu.
expect_out "$popup/LeaveConfirm: image fill=1 active=1"
[ "$(line_after "$popup/LeaveConfirm: image fill=1 active=0")" = 'race started=1 ended=0 paused=1' ] ||
  fail "after \"no\" the race is not still paused under the pop-up"
expect_err 'Leave yes +0'
[ "$(grep -cxF 'scene MainManu 6' <<<"$out")" -eq 2 ] || fail "the pop-up's leave and the menu's exit do not both reach the main menu"
# The menu button's pause stops the clock; continue starts it once the window has gone.
[ "$(grep -B3 -xF "$menu: image fill=1 active=1" <<<"$out" | head -1)" = 'race started=1 ended=0 paused=1' ] ||
  fail "the menu button does not pause the race"
[ "$(line_after "$menu: image fill=1 active=1")" = 'race started=1 ended=0 paused=0' ] || fail "continue does not go on"
expect_out "$menu: image fill=1 active=0"
# Restart loads the race anew: its countdown runs again before the exit.
expect_out 'scene GamePlay7 15'
expect_out 'race started=0 ended=0 paused=0'

finish
