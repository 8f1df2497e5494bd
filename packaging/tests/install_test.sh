#!/usr/bin/env bash
# The build installed as an office installs it, and the installed program started
# from there with the build's own plug-in folder out of its reach.
#
#   install_test.sh <build folder> <cmake> <folder of the clerk Qt plug-in>
#
# `cmake --install` lays the build out in a temporary DESTDIR under the prefix /usr,
# and the layout is checked (the program, its libraries with relative RPATHs only,
# the six plug-ins, the templates, the desktop entry, the icon, the README). The
# build's bin/plugins is renamed for the run and always put back: when the test
# passes, fails or is interrupted, and at the next run when it was killed. The
# installed program starts offscreen, with HOME and the XDG folders inside the
# temporary folder (it creates its database there), driven by the clerk plug-in
# (packaging/tests/clerk), whose report this script prints and reads.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 <build> <cmake> <clerk plug-in folder>" >&2; exit 2; }
build=$(cd "$1" && pwd -P)
cmake=$2
clerk=$3
plugins="$build/bin/plugins"
away="$build/bin/plugins.install-test"
shipped=(Tervald Medrune Quillar821 Quillar929 Quillar880 Quillar904s)

put_back() {
  if [ -d "$away" ]; then
    if [ -e "$plugins" ]; then
      rm -rf "$away"  # built again meanwhile: the new folder stays
    else
      mv "$away" "$plugins"
    fi
  fi
}
# A run that was killed before it could put the folder back.
put_back

work=$(mktemp -d "${TMPDIR:-/tmp}/corvalt-install.XXXXXX")
program_pid=
finish() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  put_back
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# ---- the install tree ----
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
prefix="$work/root/usr"
expected=(bin/corvalt share/applications/corvalt.desktop share/icons/hicolor/scalable/apps/corvalt.svg
  share/doc/corvalt/README.md share/corvalt/templates/lists/SomajTehnicAnexa1.ogl
  share/corvalt/templates/certificates/AdeverintaVechime.ogl
  lib/corvalt/libcorvalt_shell.so lib/corvalt/libstravon.so)
for p in "${shipped[@]}"; do expected+=("lib/corvalt/plugins/$p.so"); done
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
# Nothing of the test tree: no test plug-in, no test or benchmark program.
extra=$(cd "$prefix" && find . -type f \( -name '*Test*' -o -name '*Probe*' -o -name '*Stray*' -o -name '*_tests' \
  -o -name '*_bench' -o -name '*testing*' -o -name '*clerk*' \) | sort)
[ -z "$extra" ] || fail "test files installed: $extra"
grep -qx 'Categories=Office;Finance;' "$prefix/share/applications/corvalt.desktop" || fail "desktop entry not under Office"
grep -qx 'Exec=corvalt 7' "$prefix/share/applications/corvalt.desktop" || fail "desktop entry does not start corvalt 7"
# Each ELF file of the tree finds its libraries relative to its own place.
while IFS= read -r -d '' f; do
  head -c 4 "$f" | grep -q 'ELF' || continue
  while read -r entry; do
    for dir in ${entry//:/ }; do
      case "$dir" in
        '$ORIGIN'|'$ORIGIN/'*) ;;
        *) fail "${f#"$prefix"/} has the RPATH entry $dir" ;;
      esac
    done
  done < <(readelf -d "$f" | sed -nE 's/.*\((RPATH|RUNPATH)\).*\[(.*)\]$/\2/p')
done < <(find "$prefix/bin" "$prefix/lib" -type f -print0)

# ---- the installed program, the build's plug-ins out of the way ----
[ -d "$plugins" ] || { echo "FAIL: $plugins is not built"; exit 1; }
mv "$plugins" "$away"
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
(
  cd "$home"
  unset CORVALT_DB LD_LIBRARY_PATH
  export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$clerk" QT_QPA_GENERIC_PLUGINS=corvaltclerk \
    CORVALT_CLERK_REPORT="$work/report" CORVALT_CLERK_FORBIDDEN="$build"
  # The clerk bounds the visit itself; this bounds a program that stops answering.
  exec timeout --kill-after=10 420 "$prefix/bin/corvalt" 7
) >"$work/program.log" 2>&1 &
program_pid=$!
rc=0
wait "$program_pid" || rc=$?
program_pid=

echo "== the clerk's report"
cat "$work/report" 2>/dev/null || echo "(no report)"
[ $rc -eq 0 ] || fail "the installed program ended with $rc"
[ "$(tail -n 1 "$work/report" 2>/dev/null)" = PASS ] || fail "the clerk's visit did not pass"
[ -f "$home/.local/share/corvalt/corvalt.db" ] || fail "no database in $home/.local/share/corvalt"
if [ $failures -gt 0 ]; then
  echo "== the program's output (last 60 lines)"
  tail -n 60 "$work/program.log"
  exit 1
fi
echo "install test passed"
