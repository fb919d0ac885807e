#!/usr/bin/env bash
# A single-player city race reached by clicks alone, on the local accounts server the game starts:
# sign up and in, the dashboard's single player, the garage (a car and an extra), track selection
# (a city and, in Baltimore, a track), play. The AI drives the player's car (the control mode
# "Automatic", the default): the countdown releases it, the first crossing of the line counts
# nothing, a lap counts once the checkpoint is passed, the race ends after lap 3, the results scene
# posts the coin total and shows it, and the main-menu button leads to the main menu. On the way the
# pause button pauses the race and the pop-up's resume goes on with it.
#   city-race.sh CAR EXTRA CITY_CARD TRACK_CARD|- SCENE BUILD_INDEX
# (a car button and an extra button of the garage, the positions of the city and track cards, the
# race scene that must load and its build index).
source "$(dirname "$0")/lib.sh"

car=$1 extra=$2 city=$3 track=$4 scene=$5 index=$6
if [ "$track" = - ]; then
  pick_track=""
else
  pick_track="click Canvas/Baltimore/Viewport/Content/$track"
fi

run_racing --script - <<SCRIPT
wait-scene LoginScreen
click Canvas/PanelSignIn/RegisterButton
frames 2
type Canvas/PanelSignUp/MailField "racer@example.com"
type Canvas/PanelSignUp/PasswordField "secret-of-racer"
type Canvas/PanelSignUp/NicknameField "Racer"
click Canvas/PanelSignUp/CreateButton
frames 1
click Canvas/PanelSignUp/succsPoppup/OkButton
frames 1
type Canvas/PanelSignIn/EmailField "racer@example.com"
type Canvas/PanelSignIn/PasswordField "secret-of-racer"
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
frames 1
click Canvas/Dashboard/SinglePlayer
wait-scene vehicleSelection
seconds 1
click Canvas/VehicleObj/$car
click Canvas/UpgradesDock/Upgrades/AddUpgrades/$extra
click Canvas/Play
wait-scene track
frames 2
click Canvas/Cities/Viewport/Content/$city
frames 1
$pick_track
click Canvas/Play
wait-scene $scene
scene
race
wait-race started=1 60
race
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
wait-race count=1 150
race
wait-race count=3 400
race
wait-scene LeaderBoard 30
wait-log "Sucessfull LeaderBoard Sent" 30
print Canvas/Results/Name
print Canvas/Results/Score
click Canvas/Results/MainMenuButton
wait-scene MainManu
scene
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
grep -qE '^car 0 "[^"]*" .* player=1$' <<<"$out" || fail "the spawner's car is not the race's player car"
expect_out "Canvas/Results/Name: Racer"
expect_out "Canvas/Results/Score: 0"
expect_out "scene MainManu 6"

finish
