#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz) and runs each briefly on its committed seed corpus.
# New inputs go to a temporary folder, so the committed corpus stays as it is.
# FUZZ_RUNS sets the number of runs (default 20000); a run also stops after FUZZ_SECONDS (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-fuzz rooms-decoder-fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build-fuzz/bin/rooms-decoder-fuzz -runs="${FUZZ_RUNS:-20000}" -max_total_time="${FUZZ_SECONDS:-60}" \
  -print_final_stats=1 "$work" tests/fuzz/corpus/rooms-decoder
