#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Asks apt only for what is missing, so a prepared machine starts at once.
# `install-deps.sh fuzz` adds clang with libFuzzer and its OpenMP, which
# only `make fuzz` needs.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config ccache clang-format
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  libzip-dev libdeflate-dev libimagequant-dev libbenchmark-dev
  fonts-dejavu-core
  dpkg-dev file lintian desktop-file-utils appstream
  # What a screen reader is told, read through AT-SPI under an X server
  # and a D-Bus session of the test's own (tests/shell/accessibility_dump.py).
  xvfb dbus-daemon at-spi2-core python3-pyatspi
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev libomp-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
