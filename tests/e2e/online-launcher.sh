#!/usr/bin/env bash
# The launcher flow between separate game processes, on one room server and one accounts server:
# each player signs up and in, takes the dashboard's multiplayer, a car in the garage and Baltimore's
# first track, and play opens the lobby. Player 1 types a room name and creates it; the others join
# it from the lobby's room list; every lobby lists every player; player 1 (the master, the only one
# with a start button) starts, and the room loads the city race by name on every device. There each
# player's car is a network object on a start of its own, seen by every device; player 1's oil
# spill and ghost mode reach every device; the first finish starts the end countdown everywhere and
# every device prints the same end table in the results scene, whose continue button only a player
# in a room has. Its main-menu button leaves the room service and leads to the main menu.
#   online-launcher.sh PLAYERS [DELAY_MS JITTER_MS LOSS_PERCENT]   (a bad line on player 2 from the room on)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/online-lib.sh"

players=$1
condition=${2:+net-condition $2 $3 $4}

player_script() {
  local n=$1
  # The bad line is player 2's, from before the room on: through the room screens, the scene load
  # that stalls its connection and the race, and it ends with the same table.
  local lossy=""
  [ "$n" = 2 ] && lossy=$condition
  sign_up_and_in "$n"
  cat <<SCRIPT
click Canvas/Dashboard/Multiplayer
frames 2
click NicknamePrompt/Panel/ApplyButton
wait-scene vehicleSelection 30
seconds 1
click Canvas/VehicleObj/Ford
click Canvas/Play
wait-scene track
frames 2
click Canvas/Cities/Viewport/Content/0
frames 1
click Canvas/Baltimore/Viewport/Content/0
click Canvas/Play
wait-scene Lobby
wait-log "Joined Lobby" 30
$lossy
SCRIPT
  if [ "$n" = 1 ]; then
    cat <<SCRIPT
click Canvas/Title/CreateRoom
print Canvas/ValidationPopup
click Canvas/ValidationPopup/OkButton
type Canvas/Title/RoomName "harbour"
click Canvas/Title/CreateRoom
wait-text Canvas/Room/RoomName harbour 30
wait-text "Canvas/Room/Players/#$((players - 1))" "object active=1" 60
print Canvas/Room/StartGame
click Canvas/Room/StartGame
SCRIPT
  else
    cat <<SCRIPT
wait-text "Canvas/Title/Rooms/Room(Clone)/Text" harbour 60
click "Canvas/Title/Rooms/Room(Clone)"
wait-text Canvas/Room/RoomName harbour 30
print Canvas/Room/StartGame
SCRIPT
  fi
  cat <<SCRIPT
wait-scene GamePlay 60
net
wait-race started=1 60
SCRIPT
  # Once every player's car is here, every device holds player 1's car to hear its calls.
  [ "$n" = 1 ] && printf 'wait-net-objects "Ford(Clone)" %s 60\npower oil\npower ghost\n' "$players"
  cat <<SCRIPT
wait-log "the car of player 1 spills oil" 30
wait-log "the car of player 1 goes ghost" 30
net-objects
wait-scene LeaderBoard 300
net-results 60
print Canvas/Results/ContinueButton
click Canvas/Results/MainMenuButton
wait-scene MainManu 30
frames 2
print Canvas/Multiplayer
SCRIPT
}

start_servers
run_players "$players" player_script
expect_same_results "$players"
actors=""
for i in $(seq "$players"); do
  # Players join in any order: the creator is actor 1 and the master, the others take 2..N.
  master=$([ "$i" = 1 ] && echo 1 || echo 0)
  line=$(grep -E "^net state=connected region=local ping=[0-9]+ room=\"harbour\" actor=[0-9]+ master=$master players=$players$" "$data/p$i/out")
  [ -n "$line" ] || { echo "FAILED: player $i is not in the room"; failures=$((failures + 1)); }
  actor=$(sed -n 's/.* actor=\([0-9]*\) .*/\1/p' <<<"$line")
  actors="$actors $actor"
  expect_player_out "$i" "Canvas/Room/StartGame: button interactable=1 active=$master"
  # Every device holds every player's car and player manager, its own (only) marked as its own.
  for owner in $(seq "$players"); do
    mine=$([ "$owner" = "$actor" ] && echo 1 || echo 0)
    for object in 'Ford\(Clone\)' 'PlayerManager\(Clone\)'; do
      grep -qE "^object [0-9]+ \"$object\" owner=$owner mine=$mine$" "$data/p$i/out" ||
        { echo "FAILED: player $i does not hold $object of actor $owner (mine=$mine)"; failures=$((failures + 1)); }
    done
  done
  expect_player_out "$i" "Canvas/Results/ContinueButton: button interactable=1 active=1"
  expect_player_out "$i" "Canvas/Multiplayer: object active=0"
done
[ "$(tr ' ' '\n' <<<"$actors" | grep -c .)" -eq "$players" ] && [ "$(tr ' ' '\n' <<<"$actors" | grep . | sort -u | wc -l)" -eq "$players" ] ||
  { echo "FAILED: the players' actor numbers are not distinct:$actors"; failures=$((failures + 1)); }
expect_player_out 1 "Canvas/ValidationPopup: image fill=1 active=1"
[ -z "$condition" ] || expect_player_out 2 "net-condition delay=$2 jitter=$3 loss=$4"
# A start of its own for every player: no two cars were made on one spot.
starts=$(grep -ho "the room race's car is on start [0-9]*" "$data"/p*/err | sort -u | wc -l)
[ "$starts" -eq "$players" ] || { echo "FAILED: $players players took $starts starts"; failures=$((failures + 1)); }

finish
