# The fuzz targets: each is build-fuzz/bin/<name>-fuzz with its seed corpus in tests/fuzz/corpus/<name>.
# Sourced by fuzz-smoke.sh and fuzz-long.sh.
fuzz_targets=(rooms-decoder http-request json-requests car-state room-ticket)

# fuzz_run NAME RUNS SECONDS: runs one target; new inputs go to a temporary folder, so the committed corpus
# stays as it is. Fails when the target finds a crash.
fuzz_run() {
  local name=$1 runs=$2 seconds=$3 work
  work=$(mktemp -d)
  echo "=== fuzz $name: $runs runs, at most ${seconds}s"
  build-fuzz/bin/"$name"-fuzz -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/" "$work" tests/fuzz/corpus/"$name"
  local status=$?
  if [ $status -ne 0 ]; then
    echo "fuzz $name failed; the input that crashed it:" >&2
    ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* 2>/dev/null >&2
    mkdir -p fuzz-artifacts && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* fuzz-artifacts/ 2>/dev/null
  fi
  rm -rf "$work"
  return $status
}

fuzz_build() {
  bash scripts/build.sh build-fuzz "${fuzz_targets[@]/%/-fuzz}"
}
