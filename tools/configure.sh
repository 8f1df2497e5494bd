#!/usr/bin/env bash
# `make configure` (and the other make commands' folders): configures the build
# folder with the given options the first time, and again whenever its cache holds
# another value for one of the -D options given (a folder made with other flags
# never keeps them silently; an option not given stays as the folder has it). A
# folder made by another generator is not touched: CMake says so and stops.
#   tools/configure.sh <build> [-D<name>[:<type>]=<value> | other cmake words]...
set -euo pipefail
build=$1
shift
cache="$build/CMakeCache.txt"

# ON, TRUE, YES, Y and non-zero numbers are one value to CMake, as are their opposites.
truth() {
  case "${1^^}" in
    ON|TRUE|YES|Y) echo ON ;;
    OFF|FALSE|NO|N|IGNORE|NOTFOUND|*-NOTFOUND) echo OFF ;;
    *) if [[ "$1" =~ ^[0-9]+$ ]]; then (( 10#$1 != 0 )) && echo ON || echo OFF; else echo "=$1"; fi ;;
  esac
}

if [ -f "$build/build.ninja" ] && [ -f "$cache" ]; then
  differ=()
  for word in "$@"; do
    [[ "$word" =~ ^-D([A-Za-z0-9_.+-]+)(:[A-Z]+)?=(.*)$ ]] || continue
    name=${BASH_REMATCH[1]}
    want=${BASH_REMATCH[3]}
    if ! line=$(grep -m1 -E "^${name//./\\.}(:[A-Z]+)?=" "$cache"); then
      differ+=("$name: not set, given $want")
      continue
    fi
    have=${line#*=}
    [ "$have" = "$want" ] || [ "$(truth "$have")" = "$(truth "$want")" ] ||
      differ+=("$name: $have, given $want")
  done
  [ ${#differ[@]} -gt 0 ] || exit 0
  echo "$build was configured with other options; configuring it again with the ones given:"
  printf '  %s\n' "${differ[@]}"
fi
exec cmake -S . -B "$build" -G Ninja "$@"
