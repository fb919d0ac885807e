#!/usr/bin/env bash
# Takes a picture of every scene of the game: runs the game under a fresh virtual display (Mesa's
# software renderer, no sound card) on the local servers it starts itself, and drives it through
# the automation console the way a player goes: sign-in, sign-up, dashboard, garage, track
# selection, a race on every track, the results, the main menu, the car chooser, the settings, the
# lobby and the showroom.
# Writes OUT/<scene>.png at 1280x720 (default docs/images). Needs xvfb-run (package xvfb, which
# scripts/install-deps.sh installs) and a built game (scripts/build.sh build racing).
# Usage: scripts/screenshots.sh [OUT_DIR] [RACING]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;; esac
out=${1:-$root/docs/images}
racing=${2:-$root/build/bin/racing}
[ -x "$racing" ] || { echo "screenshots: no game at $racing (build it: scripts/build.sh build racing)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

races=(GamePlay GamePlay2 GamePlay3 GamePlay4 GamePlay5 GamePlay6 GamePlay7 GamePlay8 Desert0 NewYork)
shot() { echo "screenshot $out/$1.png"; }

script=$data/script
{
  cat <<'SCRIPT'
wait-scene LoginScreen 60
seconds 1
SCRIPT
  shot sign-in
  cat <<'SCRIPT'
click Canvas/PanelSignIn/RegisterButton
frames 2
type Canvas/PanelSignUp/MailField "racer@example.com"
type Canvas/PanelSignUp/PasswordField "secret-of-racer"
type Canvas/PanelSignUp/NicknameField "Racer"
SCRIPT
  shot sign-up
  cat <<'SCRIPT'
click Canvas/PanelSignUp/CreateButton
seconds 2
click Canvas/PanelSignUp/succsPoppup/OkButton
frames 2
type Canvas/PanelSignIn/EmailField "racer@example.com"
type Canvas/PanelSignIn/PasswordField "secret-of-racer"
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
seconds 1
SCRIPT
  shot dashboard
  cat <<'SCRIPT'
click Canvas/Dashboard/SinglePlayer
wait-scene vehicleSelection
seconds 2
SCRIPT
  shot garage
  cat <<'SCRIPT'
click Canvas/Play
wait-scene track
seconds 1
SCRIPT
  shot track-cities
  cat <<'SCRIPT'
click Canvas/Cities/Viewport/Content/0
seconds 1
SCRIPT
  shot track-baltimore
  for name in "${races[@]}"; do
    # Past the intro fly-by and the countdown, into the first metres of the race.
    echo "load $name"
    echo "wait-race started=1 60"
    echo "seconds 3"
    shot "race-$name"
  done
  # The board is read before this visit's post lands, so the second visit lists the player's row; the
  # list replaces the fetching text after 5 s.
  cat <<'SCRIPT'
load LeaderBoard
wait-log "Sucessfull LeaderBoard Sent" 30
load LeaderBoard
seconds 7
SCRIPT
  shot leaderboard
  cat <<'SCRIPT'
load MainManu
seconds 2
SCRIPT
  shot main-menu
  # The car chooser: the first kit car on its turning stand, a quarter of a turn round.
  cat <<'SCRIPT'
click Canvas/MainMenu/StartGame
frames 2
click Canvas/TrackSelect/Select
seconds 4
SCRIPT
  shot car-select
  cat <<'SCRIPT'
load Setting
seconds 1
SCRIPT
  shot settings
  cat <<'SCRIPT'
click SettingsPanel/ControlsTab
frames 2
SCRIPT
  shot settings-controls
  cat <<'SCRIPT'
load Lobby
seconds 1
SCRIPT
  shot lobby
  cat <<'SCRIPT'
load Showroom
seconds 2
SCRIPT
  shot showroom
  echo "quit"
} >"$script"

export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' \
  "$racing" --data-dir "$data/game" --seed 1 --script "$script" >"$data/out" 2>"$data/err" || {
  status=$?
  echo "screenshots: the game stopped with status $status" >&2
  tail -n 20 "$data/err" >&2
  exit "$status"
}
grep '^screenshot ' "$data/out"
