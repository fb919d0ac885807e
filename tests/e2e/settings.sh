#!/usr/bin/env bash
# The settings scene as a player uses it: tabs switch the panels, the display sliders store whole
# numbers, the version label names the demo, the controls tab stores the control mode, and back
# returns to the screen that opened the settings (the garage here; the dashboard when the scene was
# loaded directly). The controls tab's bindings add a mouse button, replace a key and reset a row,
# each stored at once. A slide on something that is no slider is refused.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load vehicleSelection
click Canvas/Setting
wait-scene Setting
print SettingsPanel/audio
click SettingsPanel/AudioTab
print SettingsPanel/audio
print SettingsPanel/display
click SettingsPanel/DisplayTab
slide SettingsPanel/display/Tint 12.9
slide SettingsPanel/display/Temperature -3.7
display
print SettingsPanel/Version
click SettingsPanel/ControlsTab
pref SelectedToggle
frames 1
print SettingsPanel/controls/Automatic
toggle SettingsPanel/controls/manul on
frames 1
pref SelectedToggle
print SettingsPanel/controls/Automatic/#0/#0
print SettingsPanel/controls/manul/#0/#0
click SettingsPanel/controls/Tilt
frames 1
pref SelectedToggle
click SettingsPanel/controls/Binding6KeysAdd
frames 1
mouse 1
frames 1
print SettingsPanel/controls/Binding6Keys/Text
pref input.fire.keys
click SettingsPanel/controls/Binding2Keys
frames 1
key i
frames 1
print SettingsPanel/controls/Binding2Keys/Text
click SettingsPanel/controls/Binding6Reset
frames 1
print SettingsPanel/controls/Binding6Keys/Text
pref input.fire.keys
pref input.accelerate.keys
click SettingsPanel/Back
wait-scene vehicleSelection
load Setting
click SettingsPanel/Back
wait-scene Dashboard
SCRIPT
expect_status 0
expect_out 'SettingsPanel/audio: image fill=1 active=0'
expect_out 'SettingsPanel/audio: image fill=1 active=1'
expect_out 'SettingsPanel/display: image fill=1 active=0'
expect_out 'display temperature=-3 tint=12 contrast=0'
grep -qxE 'SettingsPanel/Version: Demo version: [0-9][0-9A-Za-z.+-]*' <<<"$out" || fail "no version label"
expect_out 'pref SelectedToggle string "Automatic"'
expect_out 'SettingsPanel/controls/Automatic: toggle on=1'
expect_out 'pref SelectedToggle string "manul"'
expect_out 'SettingsPanel/controls/Automatic/#0/#0: image fill=1 active=0'
expect_out 'SettingsPanel/controls/manul/#0/#0: image fill=1 active=1'
expect_out 'pref SelectedToggle string "Tilt"'
expect_out 'SettingsPanel/controls/Binding6Keys/Text: left ctrl, mouse 0, mouse 1'
expect_out 'pref input.fire.keys string "left ctrl,mouse 0,mouse 1"'
expect_out 'SettingsPanel/controls/Binding2Keys/Text: i'
expect_out 'SettingsPanel/controls/Binding6Keys/Text: left ctrl, mouse 0'
expect_out 'pref input.fire.keys string "left ctrl,mouse 0"'
expect_out 'pref input.accelerate.keys string "i"'

run_racing --script - <<'SCRIPT'
load Setting
slide SettingsPanel/Back 3
SCRIPT
expect_status 2
expect_err "slide: SettingsPanel/Back is not a slider"

finish
