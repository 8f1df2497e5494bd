#!/usr/bin/env bash
# Runs every benchmark of the build (the list <build>/benchmarks.txt) and prints its
# figures, one executable after another so that none disturbs another's figures.
#
# `--short` is what CI runs to prove that every benchmark still runs: with
# CORVALT_BENCH_SMOKE=1 each builds its smoke-sized fixture and runs each case once
# (platform/widgets/testing/BenchmarkRun.h); the executables run side by side, as
# many at a time as the machine has cores (CORVALT_BENCH_JOBS to choose), and each
# one's output is printed whole, in the list's order, with its wall time. Those
# figures mean nothing; `make bench` gives the real ones.
#
# Further words are passed to every benchmark (e.g. --benchmark_filter=Pdf).
# No figure fails the run; a benchmark that crashes, exits non-zero or has a case
# that failed does.
set -euo pipefail
build=${1:-build}
shift || true
short=0
args=()
if [ "${1:-}" = "--short" ]; then
  shift
  short=1
  # A case without fixed iterations then runs once.
  args+=(--benchmark_min_time=0)
  export CORVALT_BENCH_SMOKE=1
fi
args+=("$@")
list="$build/benchmarks.txt"
if [ ! -s "$list" ]; then
  echo "No benchmarks in $build (configured with CORVALT_BUILD_BENCHMARKS=OFF?)"
  exit 0
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export CORVALT_TEST_ENGINE=${CORVALT_TEST_ENGINE:-sqlite}

# The benchmarks' databases are copies of templates, as in a test pass
# (tools/test-templates.sh); the templates are built before any timing starts. A
# folder given in CORVALT_TEST_TEMPLATES is kept, the run's own is removed at its end.
. "$(dirname "$0")/test-templates.sh"
own_templates=0
if [ -z "${CORVALT_TEST_TEMPLATES:-}" ]; then
  new_template_folder
  own_templates=1
fi
drop_templates() {
  [ "$own_templates" -eq 0 ] || drop_template_folder
  own_templates=0
  drop_user_folders
}
trap drop_templates EXIT
# A benchmark that leaves a file in the checkout fails the run (tools/checkout-guard.sh).
. "$(dirname "$0")/checkout-guard.sh"
checkout_before "$build"
own_user_folders

benches=()
while IFS= read -r bench; do
  [ -n "$bench" ] && benches+=("$bench")
done < "$list"

# "failed (exit 1)", "crashed (signal 6)".
describe() {
  if [ "$1" -gt 128 ]; then echo "crashed (signal $(($1 - 128)))"; else echo "failed (exit $1)"; fi
}

# The clock in microseconds, and the seconds since a reading of it ("12.3").
now_us() {
  echo "${EPOCHREALTIME/[.,]/}"
}
seconds_since() {
  local tenths=$((($(now_us) - $1) / 100000))
  echo "$((tenths / 10)).$((tenths % 10))"
}

status=0
start_all=$(now_us)

if [ "$short" -eq 0 ]; then
  for bench in "${benches[@]}"; do
    name=$(basename "$bench")
    echo "== $name"
    start=$(now_us)
    rc=0
    "$bench" "${args[@]}" || rc=$?
    if [ "$rc" -ne 0 ]; then
      echo "$name $(describe "$rc")" >&2
      status=1
    fi
    echo "-- $name: $(seconds_since "$start") s"
  done
  checkout_after "$build" "benchmarks" || status=1
  exit $status
fi

jobs=${CORVALT_BENCH_JOBS:-$(nproc)}
out=$(mktemp -d "${TMPDIR:-/tmp}/corvalt-bench.XXXXXX")
launcher=
cleanup() {
  [ -z "$launcher" ] || kill "$launcher" 2>/dev/null || true
  rm -rf "$out"
  drop_templates
}
trap cleanup EXIT

# Runs benchmark i; its output goes to i.log, then "exit-status seconds" to i.done.
run_one() {
  local i=$1 start rc=0
  start=$(now_us)
  "${benches[$i]}" "${args[@]}" > "$out/$i.log" 2>&1 < /dev/null || rc=$?
  echo "$rc $(seconds_since "$start")" > "$out/$i.tmp"
  mv "$out/$i.tmp" "$out/$i.done"
}

# At most $jobs at a time, started in the list's order.
(
  running=0
  for i in "${!benches[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    run_one "$i" &
    running=$((running + 1))
  done
  wait
) &
launcher=$!

for i in "${!benches[@]}"; do
  name=$(basename "${benches[$i]}")
  while [ ! -e "$out/$i.done" ]; do
    if ! kill -0 "$launcher" 2>/dev/null && [ ! -e "$out/$i.done" ]; then
      echo "$name: its run ended without a result" >&2
      exit 1
    fi
    sleep 0.2
  done
  read -r rc secs < "$out/$i.done"
  echo "== $name ($secs s)"
  cat "$out/$i.log"
  if [ "$rc" -ne 0 ]; then
    echo "$name $(describe "$rc")" >&2
    status=1
  fi
done
wait "$launcher" || true
launcher=
echo "-- ${#benches[@]} benchmarks in $(seconds_since "$start_all") s ($jobs at a time)"
checkout_after "$build" "benchmarks" || status=1
exit $status
