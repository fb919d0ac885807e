#!/usr/bin/env bash
# Runs the renderer benchmark on every city race scene and prints one line per scene with the
# median of its runs (the machine is shared, so single runs wander).
# Usage: bench-render.sh [BUILD_DIR] [RUNS] [-- extra bench options]; SCENES="A B" limits the scenes,
# SHOTS=DIR also keeps each scene's last frame as DIR/<scene>.png.
set -euo pipefail
build=${1:-build}
runs=${2:-3}
shift $(( $# < 2 ? $# : 2 ))
[[ "${1:-}" == "--" ]] && shift
here=$(cd "$(dirname "$0")/.." && pwd)
bench="$build/bin/racing-bench-render"
[[ -x "$bench" ]] || { echo "bench-render.sh: $bench not built" >&2; exit 2; }
scenes=${SCENES:-"GamePlay GamePlay2 GamePlay3 GamePlay4 GamePlay5 GamePlay6 GamePlay8 GamePlay7 Desert0 NewYork"}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
for scene in $scenes; do
  times=()
  last=""
  for ((i = 0; i < runs; ++i)); do
    shot=()
    [[ -n "${SHOTS:-}" && $i -eq 0 ]] && shot=(--screenshot "$SHOTS/$scene.png")
    last=$("$here/tests/frontend/run-under-xvfb.sh" "$bench" --scene "$scene" "${shot[@]}" "$@" | tail -1)
    times+=("$(sed -E 's/.*ms_per_frame=([0-9.]+).*/\1/' <<<"$last")")
  done
  printf '%-10s median_ms_per_frame=%s runs=%s %s\n' "$scene" "$(printf '%s\n' "${times[@]}" | median)" \
    "$(IFS=,; echo "${times[*]}")" "$(sed -E 's/ms_per_frame=[0-9.]+ //' <<<"$last")"
done
