# Console lines that reach a single-player city race by clicks, for the scripts that race. Source it
# after lib.sh; each function prints its lines for a `run_racing --script -` here-document.
#   sign_up_lines                          sign up and in as "Racer", ending on the dashboard
#   race_pick_lines CAR EXTRA|- CITY TRACK|- SCENE
#                                          the dashboard's single player, the garage's car and extra
#                                          ("-" none), the city card and, in Baltimore, the track card
#                                          ("-" none), play, ending when SCENE is the active scene

sign_up_lines() {
  signed_in_script racer@example.com secret-of-racer Racer
  echo "frames 1"
}

race_pick_lines() {
  local car=$1 extra=$2 city=$3 track=$4 scene=$5
  echo "click Canvas/Dashboard/SinglePlayer"
  echo "wait-scene vehicleSelection"
  echo "seconds 1"
  echo "click Canvas/VehicleObj/$car"
  [ "$extra" = - ] || echo "click Canvas/UpgradesDock/Upgrades/AddUpgrades/$extra"
  echo "click Canvas/Play"
  echo "wait-scene track"
  echo "frames 2"
  echo "click Canvas/Cities/Viewport/Content/$city"
  echo "frames 1"
  [ "$track" = - ] || echo "click Canvas/Baltimore/Viewport/Content/$track"
  echo "click Canvas/Play"
  echo "wait-scene $scene"
}
