#!/usr/bin/env bash
# Runs the game: in a window when a display is there, headless (self-play) otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
args=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  args+=(--headless)
fi
exec build/bin/racing "${args[@]}" "$@"
