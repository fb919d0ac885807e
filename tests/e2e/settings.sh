#!/usr/bin/env bash
# The settings scene as a player uses it: tabs switch the panels, the display sliders store whole
# numbers, the version label names the demo; a slide on something that is no slider is refused.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load Setting
print Canvas/Settings/audio
click Canvas/Settings/AudioTab
print Canvas/Settings/audio
print Canvas/Settings/display
click Canvas/Settings/DisplayTab
slide Canvas/Settings/display/Tint 12.9
slide Canvas/Settings/display/Temperature -3.7
display
print Canvas/Settings/Version
click Canvas/Settings/Back
print Canvas/Settings/display
SCRIPT
expect_status 0
expect_out 'Canvas/Settings/audio: image fill=1 active=0'
expect_out 'Canvas/Settings/audio: image fill=1 active=1'
expect_out 'Canvas/Settings/display: image fill=1 active=0'
expect_out 'display temperature=-3 tint=12 contrast=0'
grep -qxE 'Canvas/Settings/Version: Demo version: [0-9][0-9A-Za-z.+-]*' <<<"$out" || fail "no version label"
[ "$(grep -c '^Canvas/Settings/display: image fill=1 active=0$' <<<"$out")" -eq 2 ] || fail "back did not hide the settings"

run_racing --script - <<'SCRIPT'
load Setting
slide Canvas/Settings/Back 3
SCRIPT
expect_status 2
expect_err "slide: Canvas/Settings/Back is not a slider"

finish
