#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz) and runs each briefly on its committed seed corpus.
# FUZZ_RUNS sets the number of runs per target (default 20000); a run also stops after FUZZ_SECONDS
# (default 60). A crash is copied to fuzz-artifacts/.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-targets.sh
fuzz_build || exit 1
failed=0
for name in "${fuzz_targets[@]}"; do
  fuzz_run "$name" "${FUZZ_RUNS:-20000}" "${FUZZ_SECONDS:-60}" || failed=1
done
exit $failed
