#!/usr/bin/env bash
# Installs the system packages the build, the tests and the game need, only those missing.
# Uses sudo when not root; apt-get itself never prompts (CI has no standard input).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache git
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev libsdl2-dev libimgui-dev libstb-dev
  libenet-dev libmsgpack-cxx-dev libcpp-httplib-dev nlohmann-json3-dev
  libsodium-dev libsqlite3-dev libpq-dev libssl-dev zlib1g-dev libbrotli-dev libcli11-dev
  libcurl4-openssl-dev
  clang libclang-rt-dev
  xvfb xauth libgl1-mesa-dri fonts-lato fonts-dejavu-core
  postgresql
  openssl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} system packages present"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
