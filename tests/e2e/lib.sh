# Helpers for the end-to-end tests of the racing program. Source it; then
#   run_racing [ARGS...] < script     runs build/bin/racing headless in a fresh data folder;
#                                     sets $status, $out (stdout) and $err (stderr)
#   expect_status N                   the exit status was N
#   expect_out LINE / expect_err TEXT stdout has the whole line / stderr contains the text
# Every failed expectation is printed; finish with `finish`, which exits 1 if any failed.
set -uo pipefail

racing=${RACING:?set RACING to the racing program}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

run_racing() {
  local out_file=$data/stdout err_file=$data/stderr
  "$racing" --headless --data-dir "$data/game" "$@" >"$out_file" 2>"$err_file"
  status=$?
  out=$(cat "$out_file")
  err=$(cat "$err_file")
}

fail() {
  echo "FAILED: $*"
  echo "--- stdout:"; echo "$out"
  echo "--- stderr:"; echo "$err"
  failures=$((failures + 1))
}

expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
expect_out() { grep -qxF -- "$1" <<<"$out" || fail "no line '$1' on stdout"; }
expect_err() { grep -qF -- "$1" <<<"$err" || fail "'$1' not on stderr"; }

finish() {
  [ "$failures" -eq 0 ] || { echo "$failures expectation(s) failed"; exit 1; }
  echo "ok"
}

# The script lines that reach a single-player city race by clicks alone: sign up and in as "Racer",
# the dashboard's single player, the garage (CAR and EXTRA buttons), track selection (the city card
# CITY and, in Baltimore, the track card TRACK, or - for none), play, up to the race scene SCENE.
#   reach_city_race CAR EXTRA CITY TRACK|- SCENE
reach_city_race() {
  local car=$1 extra=$2 city=$3 track=$4 scene=$5
  cat <<SCRIPT
wait-scene LoginScreen
click Canvas/PanelSignIn/RegisterButton
frames 2
type Canvas/PanelSignUp/MailField "racer@example.com"
type Canvas/PanelSignUp/PasswordField "secret-of-racer"
type Canvas/PanelSignUp/NicknameField "Racer"
click Canvas/PanelSignUp/CreateButton
frames 1
click Canvas/PanelSignUp/succsPoppup/OkButton
frames 1
type Canvas/PanelSignIn/EmailField "racer@example.com"
type Canvas/PanelSignIn/PasswordField "secret-of-racer"
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
frames 1
click Canvas/Dashboard/SinglePlayer
wait-scene vehicleSelection
seconds 1
click Canvas/VehicleObj/$car
click Canvas/UpgradesDock/Upgrades/AddUpgrades/$extra
click Canvas/Play
wait-scene track
frames 2
click Canvas/Cities/Viewport/Content/$city
frames 1
SCRIPT
  [ "$track" = - ] || echo "click Canvas/Baltimore/Viewport/Content/$track"
  cat <<SCRIPT
click Canvas/Play
wait-scene $scene
SCRIPT
}
