#!/usr/bin/env bash
# Configures and builds one build folder: build (the normal one), build-asan (sanitizers)
# or build-fuzz (libFuzzer targets with clang). Extra arguments are build targets.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}; shift || true
jobs=${JOBS:-$(nproc)}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/racing-ccache}
# Paths relative to the checkout, so a fresh clone elsewhere (CI) still hits the cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
case "$dir" in
  build)      flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  build-asan) flags=(-DCMAKE_BUILD_TYPE=Debug -DRACING_SANITIZE=ON) ;;
  build-fuzz) flags=(-DCMAKE_BUILD_TYPE=Debug -DRACING_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build.sh: unknown build folder '$dir' (build, build-asan or build-fuzz)" >&2; exit 2 ;;
esac
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir" -j "$jobs" ${1:+--target "$@"}
