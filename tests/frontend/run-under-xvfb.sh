#!/usr/bin/env bash
# Runs a program under a fresh virtual display with Mesa's software renderer and no sound card.
# Usage: run-under-xvfb.sh PROGRAM [ARGUMENTS...]; a screenshot path among the arguments gets its
# folder made.
set -euo pipefail
for arg in "$@"; do
  case "$arg" in *.png) mkdir -p "$(dirname "$arg")" ;; esac
done
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$@"
