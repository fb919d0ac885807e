#!/usr/bin/env bash
# Every menu screen, on and back again, by taps alone, as a new player finds them: sign-up and
# sign-in, the dashboard, the main menu and each of its windows (the track and car choosers, the
# settings, the bests, online play after the nickname prompt of a first online play), a kit race
# paused, continued and left, the garage, the settings scene, the track screen, the multiplayer
# lobby's stand-in, and the sign-out from the dashboard and from the main menu. The results scene
# follows a race; it is opened with `load` here and left by its buttons.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
click Canvas/PanelSignIn/RegisterButton
frames 2
type Canvas/PanelSignUp/MailField "walk@example.com"
type Canvas/PanelSignUp/PasswordField "secret-of-walk"
type Canvas/PanelSignUp/NicknameField "Walker"
click Canvas/PanelSignUp/CreateButton
frames 1
click Canvas/PanelSignUp/succsPoppup/OkButton
frames 1
type Canvas/PanelSignIn/EmailField "walk@example.com"
type Canvas/PanelSignIn/PasswordField "secret-of-walk"
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
frames 1
click Canvas/Dashboard/MainMenu
wait-scene MainManu
seconds 1
# The track chooser, the car chooser, and back twice.
click Canvas/MainMenu/StartGame
seconds 1
print Canvas/TrackSelect
click Canvas/TrackSelect/Select
seconds 1
print Canvas/CarSelect
click Canvas/Back
seconds 1
click Canvas/Back
seconds 1
print Canvas/MainMenu
# The settings window and its back button.
click Canvas/MainMenu/Settings
seconds 1
print Canvas/SettingsWindow/SettingsPanel
click Canvas/SettingsWindow/SettingsPanel/Back
seconds 1
print Canvas/MainMenu
# The bests window and its close button.
click Canvas/MainMenu/Results
seconds 1
print Canvas/Results/TotalScore
click Canvas/Results/Close
seconds 1
print Canvas/MainMenu
# Online play: the nickname first, then the room list, and back.
click Canvas/MainMenu/StartMultiplayer
frames 1
print NicknamePrompt
print Canvas/Multiplayer
type NicknamePrompt/Panel/InputField "Walky"
click NicknamePrompt/Panel/ApplyButton
wait-log "On joined lobby" 20
print NicknamePrompt
print Canvas/Multiplayer/RoomList
pref nn
click Canvas/Back
seconds 1
print Canvas/MainMenu
# A kit race: paused, continued, paused again and left for the main menu.
click Canvas/MainMenu/StartGame
seconds 1
click Canvas/TrackSelect/Select
seconds 1
click Canvas/CarSelect/Select
wait-scene harbour-loop
seconds 2
click Canvas/PausePanel/PauseButton
frames 2
race
click Canvas/PausePanel/PauseMenu/Continue
seconds 1
race
click Canvas/PausePanel/PauseButton
frames 2
click Canvas/PausePanel/PauseMenu/Exit
wait-scene MainManu
seconds 1
click Canvas/MainMenu/Dashboard
wait-scene Dashboard
frames 1
# The garage with its settings, the track screen with its settings, back to the dashboard.
click Canvas/Dashboard/SinglePlayer
wait-scene vehicleSelection
click Canvas/Setting
wait-scene Setting
click SettingsPanel/Back
wait-scene vehicleSelection
click Canvas/Play
wait-scene track
click Canvas/Settings
wait-scene Setting
click SettingsPanel/Back
wait-scene track
click Canvas/Back
wait-scene vehicleSelection
click Canvas/Back
wait-scene Dashboard
frames 1
# Multiplayer asks no nickname any more: the garage, a track, the lobby's stand-in and back.
click Canvas/Dashboard/Multiplayer
wait-scene vehicleSelection
click Canvas/Play
wait-scene track
frames 2
click Canvas/Cities/Viewport/Content/0
frames 1
click Canvas/Baltimore/Viewport/Content/2
click Canvas/Play
wait-scene Lobby
click Canvas/Back
wait-scene Dashboard
frames 1
backend
click Canvas/Dashboard/SignOut
wait-scene LoginScreen
backend
SCRIPT
expect_status 0
expect_out 'Canvas/TrackSelect: object active=1'
expect_out 'Canvas/CarSelect: object active=1'
expect_out 'Canvas/SettingsWindow/SettingsPanel: object active=1'
expect_out 'Canvas/Results/TotalScore: 0'
expect_out 'NicknamePrompt: object active=1'
expect_out 'NicknamePrompt: object active=0'
expect_out 'Canvas/Multiplayer: object active=0'
expect_out 'Canvas/Multiplayer/RoomList: object active=1'
expect_out 'pref nn string "Walky"'
expect_out 'race started=0 ended=0 paused=1'
expect_out 'race started=0 ended=0 paused=0'
[ "$(grep -c '^Canvas/MainMenu: object active=1$' <<<"$out")" -eq 4 ] || fail "not back on the main menu after each window"
grep -qE '^backend .* signed-in=1$' <<<"$out" || fail "not signed in on the dashboard"
grep -qE '^backend .* signed-in=0$' <<<"$out" || fail "the sign-out kept the session"

# The results scene: the bests window, the settings scene and back, the main menu, and the
# sign-out from the main menu.
run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load LeaderBoard
frames 2
click Canvas/Results/InfoButton
seconds 1
print Canvas/Bests
click Canvas/Bests/Close
seconds 1
print Canvas/Bests
click Canvas/Results/SettingButton
wait-scene Setting
click SettingsPanel/Back
wait-scene LeaderBoard
frames 1
click Canvas/Results/MainMenuButton
wait-scene MainManu
seconds 1
click Canvas/MainMenu/SignOut
wait-scene LoginScreen
SCRIPT
expect_status 0
expect_out 'Canvas/Bests: image fill=1 active=1'
expect_out 'Canvas/Bests: image fill=1 active=0'

finish
