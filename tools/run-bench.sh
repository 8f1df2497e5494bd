#!/usr/bin/env bash
# Runs every benchmark of the build (the list <build>/benchmarks.txt) and prints its
# figures. `--short` runs each case briefly, as CI does: the figures are then rough.
# Further words are passed to every benchmark (e.g. --benchmark_filter=Pdf).
# No figure fails the run; a benchmark that crashes does.
set -euo pipefail
build=${1:-build}
shift || true
args=()
if [ "${1:-}" = "--short" ]; then
  shift
  args+=(--benchmark_min_time=0.01)
fi
args+=("$@")
list="$build/benchmarks.txt"
if [ ! -s "$list" ]; then
  echo "No benchmarks in $build (configured with CORVALT_BUILD_BENCHMARKS=OFF?)"
  exit 0
fi
status=0
while IFS= read -r bench; do
  [ -n "$bench" ] || continue
  echo "== $(basename "$bench")"
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} CORVALT_TEST_ENGINE=${CORVALT_TEST_ENGINE:-sqlite} \
    "$bench" "${args[@]}" || { echo "$(basename "$bench") failed" >&2; status=1; }
done < "$list"
exit $status
