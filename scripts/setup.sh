#!/usr/bin/env bash
# Installs the Debian packages the build needs. Quiet and quick when they are all there.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libimgui-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev libssl-dev zlib1g-dev
  libzip-dev zipcmp zipmerge ziptool libbox2d-dev
  libfmt-dev fonts-dejavu-core gettext xvfb
  libgtest-dev libbenchmark-dev
  # style and lint checks
  clang-format-14 clang-tidy-14 codespell
  # fuzzing (its own preset, outside CI)
  clang-14 libfuzzer-14-dev
  # benchmark peers only
  libsigc++-3.0-dev libboost-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
