#!/usr/bin/env bash
# Self-play without a script: the splash scene loads the sign-in scene with its progress, each scene
# change is printed, the run ends with status 0.
source "$(dirname "$0")/lib.sh"

run_racing --seed 1
expect_status 0
expect_out "scene Splash 0"
expect_out "loading 0%"
expect_out "loading 100%"
expect_out "scene LoginScreen 1"
expect_out "self-play: done"

# The splash scene stored the control mode; the next launch reads it from the data folder.
run_racing --script - <<'SCRIPT'
pref SelectedToggle
SCRIPT
expect_status 0
expect_out 'pref SelectedToggle string "Automatic"'

finish
