#!/usr/bin/env bash
# Track selection as a player uses it: the city cards show, Baltimore opens its track cards, a
# track card stores the track and opens the play button, and play (not in single player) opens the
# lobby scene with the loading overlay. A list lays its cards out in the frames it is shown, so the
# script lets one frame pass before it clicks a card of a list it just opened.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load track
frames 2
print Canvas/Cities
print Canvas/Baltimore
print Canvas/Play
print Canvas/Baltimore/Viewport/Content/2/Label/TrackText
click Canvas/Cities/Viewport/Content/0
frames 1
pref IndexCity
print Canvas/Cities
print Canvas/Baltimore
print Canvas/Play
click Canvas/Baltimore/Viewport/Content/2
pref Count
print Canvas/Play
click Canvas/Cancel
print Canvas/Cities
click Canvas/Play
wait-scene Lobby
log
SCRIPT
expect_status 0
expect_out 'Canvas/Cities: object active=1'
expect_out 'Canvas/Baltimore: object active=0'
expect_out 'Canvas/Play: button interactable=0 active=1'
expect_out 'Canvas/Baltimore/Viewport/Content/2/Label/TrackText: Track 3'
expect_out 'pref IndexCity int 0'
expect_out 'Canvas/Baltimore: object active=1'
expect_out 'pref Count int 2'
expect_out 'Canvas/Play: button interactable=1 active=1'
expect_out 'scene Lobby 3'
expect_out 'SetTrack'
expect_out 'On count2'
