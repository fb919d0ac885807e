#!/usr/bin/env bash
# The lobby-window flow between separate game processes, on one room server and one accounts
# server: each player signs up and in, goes from the dashboard to the main menu and opens the
# multiplayer window (the room list of the local region).
#   normal: player 1 creates a room and chooses its track (the second of the list); the others join
#           it from the room list.
#   random: player 1 asks for a random match and, none being open, gets a new random room; the
#           others ask later and land in it; every player votes for the second track.
# Player 2 chooses another car and colour, which every device's row for it shows.
# Then every player is ready, the master starts, every device loads the room's track, each player's
# car is a network object on every device, the first finish starts the end countdown everywhere,
# every device prints the same end table, and the end screen's main-menu button leads back to the
# room screen, still in the room and not ready (a player who is done ends its game, so the rows there
# are of the players not yet done).
#   online-lobby.sh normal|random PLAYERS [DELAY_MS JITTER_MS LOSS_PERCENT]  (a bad line on player 2 from the room on)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/online-lib.sh"

mode=$1 players=$2
condition=${3:+net-condition $3 $4 $5}
screen=Room
[ "$mode" = random ] && screen=RandomRoom
room=Canvas/Multiplayer/$screen

choose_second_track() {
  cat <<SCRIPT
click $room/SelectTrack
seconds 1
click Canvas/TrackSelect/NextTrack
click Canvas/TrackSelect/Select
seconds 1
SCRIPT
}

player_script() {
  local n=$1
  # The bad line is player 2's, from before the room on: through the room screens, the scene load
  # that stalls its connection and the race, and it ends with the same table.
  local lossy=""
  [ "$n" = 2 ] && lossy=$condition
  sign_up_and_in "$n"
  cat <<SCRIPT
race-driver auto
click Canvas/Dashboard/MainMenu
wait-scene MainManu 30
seconds 1
click Canvas/MainMenu/StartMultiplayer
click NicknamePrompt/Panel/ApplyButton
wait-log "On joined lobby" 30
wait-text Canvas/Multiplayer/RoomList/CreateRoom "button interactable=1 active=1" 30
$lossy
SCRIPT
  if [ "$mode" = random ]; then
    printf 'click Canvas/Multiplayer/RoomList/RandomRoom\nwait-log "On joined room" 30\n'
    choose_second_track
  elif [ "$n" = 1 ]; then
    printf 'click Canvas/Multiplayer/RoomList/CreateRoom\nwait-log "On joined room" 30\n'
    choose_second_track
  else
    cat <<SCRIPT
wait-text "Canvas/Multiplayer/RoomList/Rooms/Room(Clone)" "object active=1" 60
click "Canvas/Multiplayer/RoomList/Rooms/Room(Clone)/Join"
wait-log "On joined room" 30
SCRIPT
  fi
  if [ "$n" = 2 ]; then
    cat <<SCRIPT
click $room/SelectCar
seconds 1
click Canvas/CarSelect/NextCar
click Canvas/CarSelect/ColorsTab
seconds 2
click "Canvas/CarSelect/Colors/#2"
click Canvas/CarSelect/Select
seconds 1
SCRIPT
  fi
  echo "wait-text \"$room/Players/#2/Car\" \"Viper R\" 60"
  # The master's choice is the room's track at once; a vote only counts at the start.
  if [ "$mode" = random ]; then
    for row in $(seq "$players"); do echo "wait-text \"$room/Players/#$row/Vote/VoteName\" \"Quarry Esses: Race\" 60"; done
  else
    echo "wait-text $room/TrackText \"Quarry Esses: Race\" 60"
  fi
  cat <<SCRIPT
wait-text "$room/Players/#$players" "object active=1" 60
print "$room/Players/#2/Car"
click $room/Ready
wait-race started=1 120
scene
wait-net-objects - $players 60
net-objects
wait-race ended=1 300
net-results 60
click RaceStatisticsCanvas/EndOfRace/ResultsPanel/MainMenu
wait-scene MainManu 60
wait-text $room "object active=1" 30
wait-text "$room/Players/#1/NotReady" "Not ready" 30
print $room/Players/#1/NotReady
net
SCRIPT
}

start_servers
# Each player starts once the one before is in the room: the rows stand in join order, and a random
# match finds the room the first one made.
run_players "$players" player_script "On joined room"
expect_same_results "$players"
for i in $(seq "$players"); do
  expect_player_out "$i" "$room/Players/#2/Car: Viper R"
  grep -qE '^scene quarry-esses [0-9]+$' "$data/p$i/out" || { echo "FAILED: player $i did not race the room's track"; failures=$((failures + 1)); }
  [ "$(grep -cE '^object [0-9]+ "[^"]+\(Clone\)" owner=[0-9]+ mine=' "$data/p$i/out")" -eq "$players" ] ||
    { echo "FAILED: player $i does not hold every player's car"; failures=$((failures + 1)); }
  expect_player_out "$i" "$room/Players/#1/NotReady: Not ready"
  grep -qE '^net state=connected .* room="[^"]+" .*' "$data/p$i/out" || { echo "FAILED: player $i is not in the room after the race"; failures=$((failures + 1)); }
done
[ -z "$condition" ] || expect_player_out 2 "net-condition delay=$3 jitter=$4 loss=$5"
[ "$mode" = random ] || grep -qF "Room is created" "$data/p1/err" || { echo "FAILED: player 1 made no room"; failures=$((failures + 1)); }

finish
