#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when any is missing
# (dpkg-dev and file: the dependencies CPack reads from the binaries for `make package`).
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache pkg-config lld python3
  qt6-base-dev
  libsqlite3-dev libpq-dev postgresql
  libpugixml-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-liberation
  python3-openpyxl libreoffice-calc-nogui
  dpkg-dev file
)
# One query for all of them: what is installed, then the names missing from it.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
