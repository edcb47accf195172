#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Asks apt only for what is missing, so a prepared machine starts at once.
# Runs apt as root, through sudo for a user who has it; a user with neither
# is told in one line what to run as root.
# `install-deps.sh fuzz` adds clang with libFuzzer and its OpenMP, which
# only `make fuzz` needs; `install-deps.sh bench` adds the small window
# manager `make bench` runs its X server with.
set -euo pipefail

# One package a line, so lists added from two sides merge.
packages=(
  g++
  make
  cmake
  ninja-build
  pkg-config
  ccache
  clang-format
  qt6-base-dev
  qt6-multimedia-dev
  qt6-svg-dev
  # lupdate/lrelease and their CMake functions; Qt's own .qm files for
  # the standard dialogs in the languages we ship.
  qt6-l10n-tools
  qt6-translations-l10n
  libzip-dev
  libdeflate-dev
  libimagequant-dev
  libbenchmark-dev
  fonts-dejavu-core
  dpkg-dev
  file
  lintian
  desktop-file-utils
  appstream
  # What a screen reader is told, read through AT-SPI under an X server
  # and a D-Bus session of the test's own (tests/shell/accessibility_dump.py).
  xvfb
  dbus-daemon
  at-spi2-core
  python3-pyatspi
)
if [ "${1:-}" = fuzz ]; then
  packages+=(
    clang
    libclang-rt-14-dev
    libomp-dev
  )
fi
if [ "${1:-}" = bench ]; then
  packages+=(
    openbox
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

as_root="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
tell_root() {
  echo "tools/install-deps.sh: $1; as root, run: $as_root" >&2
  exit 1
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || tell_root "packages are missing and sudo is not here"
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install running beside this one (a second checkout, the system's
# own updates) holds apt's lock for a while: wait for it rather than fail.
wait_lock=(-o DPkg::Lock::Timeout=600)
if ! "${sudo[@]}" apt-get "${wait_lock[@]}" update -qq ||
   ! "${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"; then
  tell_root "the packages could not be installed"
fi
