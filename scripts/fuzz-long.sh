#!/usr/bin/env bash
# Runs every fuzz target for a set number of executions (FUZZ_EXECUTIONS, default 10000000); a run also
# stops after FUZZ_SECONDS (default 7200). A crash is copied to fuzz-artifacts/.
# Usage: scripts/fuzz-long.sh [TARGET...] (default: all of them).
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-targets.sh
fuzz_build || exit 1
[ $# -gt 0 ] && fuzz_targets=("$@")
failed=0
for name in "${fuzz_targets[@]}"; do
  fuzz_run "$name" "${FUZZ_EXECUTIONS:-10000000}" "${FUZZ_SECONDS:-7200}" || failed=1
done
exit $failed
