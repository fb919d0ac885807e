#!/usr/bin/env bash
# Self-play without a script: the splash scene loads the sign-in scene with its progress, a local
# player signs up (first run) or in, each scene change is printed, the run ends with status 0.
source "$(dirname "$0")/lib.sh"

run_racing --seed 1
expect_status 0
expect_out "scene Splash 0"
expect_out "loading 0%"
expect_out "loading 100%"
expect_out "scene LoginScreen 1"
expect_out "self-play: signing up a local player"
expect_out "self-play: account created"
expect_out "scene Dashboard 2"
expect_out "self-play: signed in"
# After the results, every other screen by taps, back to the dashboard.
for scene in "MainManu 6" "Setting 8" "Lobby 3"; do expect_out "scene $scene"; done
grep -q '^scene Showroom ' <<<"$out" || fail "the tour did not reach the showroom"
[ "$(tail -2 <<<"$out" | head -1)" = "scene Dashboard 2" ] || fail "the tour did not end on the dashboard"
expect_out "self-play: done"

# The next self-play signs the same player in again: remember-me kept the account.
run_racing --seed 1
expect_status 0
expect_out "self-play: signing in the remembered player"
expect_out "self-play: signed in"

# The splash scene stored the control mode; the next launch reads it from the data folder.
run_racing --script - <<'SCRIPT'
pref SelectedToggle
SCRIPT
expect_status 0
expect_out 'pref SelectedToggle string "Automatic"'

finish
