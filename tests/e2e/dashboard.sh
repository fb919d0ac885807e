#!/usr/bin/env bash
# The dashboard after signing in: the player's name, and the single-player button storing the mode and
# opening the garage behind the loading overlay.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
click Canvas/PanelSignIn/RegisterButton
frames 2
type Canvas/PanelSignUp/MailField "dash@example.com"
type Canvas/PanelSignUp/PasswordField "secret-of-dash"
type Canvas/PanelSignUp/NicknameField "Dash"
click Canvas/PanelSignUp/CreateButton
frames 1
click Canvas/PanelSignUp/succsPoppup/OkButton
frames 1
type Canvas/PanelSignIn/EmailField "dash@example.com"
type Canvas/PanelSignIn/PasswordField "secret-of-dash"
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
frames 1
print Canvas/Dashboard/Name
click Canvas/Dashboard/SinglePlayer
wait-scene vehicleSelection
pref Singleplayer
SCRIPT
expect_status 0
expect_out "Canvas/Dashboard/Name: Dash"
expect_out 'pref Singleplayer string "Level"'

finish
