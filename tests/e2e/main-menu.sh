#!/usr/bin/env bash
# The main menu as a player uses it: single player opens the track chooser (wrapping through the
# tracks), select goes on to the car chooser, buttons and the horizontal axis step through the cars
# with their parameters, the colour panel slides in with the stored colour marked, and select loads
# the chosen track. Quit from the main menu ends the game.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load MainManu
seconds 1
click Canvas/MainMenu/StartGame
seconds 1
print Canvas/TrackSelect/TrackName
print Canvas/TrackSelect/RegimeName
click Canvas/TrackSelect/PrevTrack
click Canvas/TrackSelect/NextTrack
print Canvas/TrackSelect/TrackName
click Canvas/TrackSelect/Select
seconds 1
print Canvas/CarSelect/Caption
print Canvas/CarSelect/Params/Drive
click Canvas/CarSelect/NextCar
print Canvas/CarSelect/Caption
axis Horizontal -1
frames 5
axis Horizontal 0
frames 1
print Canvas/CarSelect/Caption
click Canvas/CarSelect/ColorsTab
seconds 2
print Canvas/CarSelect/Colors/Swatch(Clone)/Mark
click Canvas/CarSelect/Select
wait-scene harbour-loop
scene
SCRIPT
expect_status 0
expect_out 'Canvas/TrackSelect/TrackName: Harbour Loop'
expect_out 'Canvas/TrackSelect/RegimeName: Race'
expect_out 'Canvas/CarSelect/Caption: Sparrow'
expect_out 'Canvas/CarSelect/Caption: Viper R'
expect_out 'Canvas/CarSelect/Params/Drive: Drive: FWD'
expect_out 'Canvas/CarSelect/Colors/Swatch(Clone)/Mark: image fill=1 active=1'
expect_out 'scene harbour-loop 21'
[ "$(grep -c '^Canvas/TrackSelect/TrackName: Harbour Loop$' <<<"$out")" -eq 2 ] || fail "back and next did not wrap"
[ "$(grep -c '^Canvas/CarSelect/Caption: Sparrow$' <<<"$out")" -eq 2 ] || fail "the axis did not step back"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load MainManu
seconds 1
print Canvas/MainMenu
click Canvas/MainMenu/Quit
frames 2
print Canvas/MainMenu
SCRIPT
expect_status 0
[ "$(grep -c '^Canvas/MainMenu: object active=1$' <<<"$out")" -eq 1 ] || fail "the game went on after quit"

finish
