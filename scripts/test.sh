#!/usr/bin/env bash
# make test: installs what is missing, builds, runs every test (end-to-end included), builds the
# sanitizer configuration and runs the unit tests in it, then prints how long each phase took.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
names=(); times=(); failed=0

phase() {
  local name=$1; shift
  local start=$SECONDS
  echo "=== phase: $name"
  if "$@"; then status=ok; else status=FAILED; failed=1; fi
  names+=("$name ($status)"); times+=($((SECONDS - start)))
}

counts=$(mktemp); trap 'rm -f "$counts"' EXIT
run_ctest() {  # folder, ctest arguments...; keeps ctest's closing count for the summary
  local dir=$1; shift
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600 "$@") | tee -a "$counts"
  return "${PIPESTATUS[0]}"
}

postgres_tests() {  # the accounts suites again, on a throwaway PostgreSQL
  bash scripts/with-postgres.sh bash -c "cd build && ctest --output-on-failure -j 4 -R Postgres" | tee -a "$counts"
  return "${PIPESTATUS[0]}"
}

phase "install packages" bash scripts/install-deps.sh
phase "build" bash scripts/build.sh build
if [ $failed -eq 0 ]; then
  phase "tests" run_ctest build
  phase "PostgreSQL tests" postgres_tests
  phase "sanitizer build" bash scripts/build.sh build-asan unit-tests
  phase "sanitizer unit tests" run_ctest build-asan -L unit
  if [ -x scripts/fuzz-smoke.sh ]; then
    phase "fuzz smoke" bash scripts/fuzz-smoke.sh
  fi
fi

echo "=== phase times"
for i in "${!names[@]}"; do
  printf '%-28s %5ss\n' "${names[$i]}" "${times[$i]}"
done
# One closing line over every ctest run: "N passed, N failed".
read -r total bad < <(awk '/tests failed out of/ {t += $NF; f += $(NF-5)} END {print t+0, f+0}' "$counts")
echo "$((total - bad)) passed, $bad failed"
exit $failed
