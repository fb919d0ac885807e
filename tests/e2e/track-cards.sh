#!/usr/bin/env bash
# Every Baltimore track card opens its own race scene by clicks: the dashboard's single player, the
# garage, the Baltimore card, a track card, play; the race starts, and the pause pop-up's leave goes
# to the main menu, which leads back to the dashboard for the next card. (The other cities' cards and
# Baltimore's first, third and eighth tracks are raced whole by city-race.sh and city-arcade.sh.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/city-race-lib.sh"

cards=("1 GamePlay2 10" "3 GamePlay4 12" "4 GamePlay5 13" "5 GamePlay6 14" "6 GamePlay7 15")
script=$(
  sign_up_lines
  for card in "${cards[@]}"; do
    read -r position scene _ <<<"$card"
    race_pick_lines Jeep - 0 "$position" "$scene"
    cat <<SCRIPT
scene
wait-race started=1 60
click Canvas/#4/PauseButton
frames 2
click Canvas/#4/PausePopup/Dialog/LeaveRace
frames 1
click Canvas/#4/PausePopup/LeaveConfirm/Yes
wait-scene MainManu
scene
click Canvas/MainMenu/Dashboard
wait-scene Dashboard
frames 1
SCRIPT
  done
)
run_racing --script - <<<"$script"
expect_status 0
for card in "${cards[@]}"; do
  read -r _ scene index <<<"$card"
  expect_out "scene $scene $index"
done
[ "$(grep -cxF 'scene MainManu 6' <<<"$out")" -eq "${#cards[@]}" ] || fail "not every race was left for the main menu"

finish
