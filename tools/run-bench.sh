#!/usr/bin/env bash
# Runs every benchmark of the build (the list <build>/benchmarks.txt) and prints its
# figures, one executable after another so that none disturbs another's figures.
#
# Each benchmark that touches the database (it links the data library) runs on both
# engines, SQLite then PostgreSQL, one after the other, and a table of its cases
# follows, the two engines' times side by side with their ratio. The server is the
# one CORVALT_TEST_PG names, or else a throw-away cluster started on loopback for the
# run (tools/test-server.sh; CORVALT_TEST_SERVER_CPUS places it on cores of its
# own). CORVALT_BENCH_ENGINES=sqlite (or postgres) runs one engine alone; with no
# server installed the run is SQLite's alone, and says so.
#
# `--short` is what CI runs to prove that every benchmark still runs: with
# CORVALT_BENCH_SMOKE=1 each builds its smoke-sized fixture and runs each case once
# (platform/widgets/testing/BenchmarkRun.h); the executables run side by side, as
# many at a time as the machine has cores (CORVALT_BENCH_JOBS to choose), and each
# one's output is printed whole, in the list's order, with its wall time. It runs
# SQLite alone and starts no server; with CORVALT_TEST_PG set, the benchmarks that
# touch the database run on that server too. Those figures mean nothing; `make
# bench` gives the real ones.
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
here=$(dirname "$0")

# The engines of the run: SQLite always, PostgreSQL for the benchmarks that touch
# the database where a server is there (or started here, outside the short run).
. "$here/test-server.sh"
engines=${CORVALT_BENCH_ENGINES:-sqlite postgres}
want_pg=0
case " $engines " in *" postgres "*) want_pg=1 ;; esac
want_sqlite=0
case " $engines " in *" sqlite "*) want_sqlite=1 ;; esac
if [ "$want_pg" -eq 1 ] && [ -z "${CORVALT_TEST_PG:-}" ]; then
  if [ "$short" -eq 1 ]; then
    want_pg=0
  elif ! start_test_server; then
    echo "PostgreSQL server not installed: the benchmarks run on SQLite alone" >&2
    want_pg=0
  fi
fi
[ "$want_pg" -eq 1 ] || want_sqlite=1

# The benchmarks' databases are copies of templates, as in a test pass
# (tools/test-templates.sh); the templates are built before any timing starts. A
# folder given in CORVALT_TEST_TEMPLATES is kept, the run's own is removed at its end
# (before the server it started stops).
. "$here/test-templates.sh"
own_templates=0
if [ -z "${CORVALT_TEST_TEMPLATES:-}" ]; then
  new_template_folder
  own_templates=1
fi
out=$(mktemp -d "${TMPDIR:-/tmp}/corvalt-bench.XXXXXX")
launcher=
cleanup() {
  [ -z "$launcher" ] || kill "$launcher" 2>/dev/null || true
  [ "$own_templates" -eq 0 ] || drop_template_folder
  own_templates=0
  drop_user_folders
  stop_test_server
  rm -rf "$out"
}
trap cleanup EXIT
# A benchmark that leaves a file in the checkout fails the run (tools/checkout-guard.sh).
. "$(dirname "$0")/checkout-guard.sh"
checkout_before "$build"
own_user_folders

benches=()
while IFS= read -r bench; do
  [ -n "$bench" ] && benches+=("$bench")
done < "$list"

# A benchmark touches the database when it links the data library.
touches_db() {
  readelf -d "$1" 2>/dev/null | grep -q 'NEEDED.*\[libstravon\.so'
}

# The runs: "<benchmark index> <engine>", in the list's order, SQLite first.
runs=()
for i in "${!benches[@]}"; do
  if touches_db "${benches[$i]}"; then
    [ "$want_sqlite" -eq 0 ] || runs+=("$i sqlite")
    [ "$want_pg" -eq 0 ] || runs+=("$i postgres")
  else
    runs+=("$i sqlite")
  fi
done

# "failed (exit 1)", "crashed (signal 6)".
describe() {
  if [ "$1" -gt 128 ]; then echo "crashed (signal $(($1 - 128)))"; else echo "failed (exit $1)"; fi
}
engine_name() {
  if [ "$1" = postgres ]; then echo PostgreSQL; else echo SQLite; fi
}

# The clock in microseconds, and the seconds since a reading of it ("12.3").
now_us() {
  echo "${EPOCHREALTIME/[.,]/}"
}
seconds_since() {
  local tenths=$((($(now_us) - $1) / 100000))
  echo "$((tenths / 10)).$((tenths % 10))"
}

# Run r: benchmark i on its engine, its figures also into r.json; with `quiet` its
# output goes to r.log. Then "exit-status seconds" goes to r.done.
run_one() {
  local r=$1 quiet=${2:-} i engine start rc=0
  read -r i engine <<< "${runs[$r]}"
  start=$(now_us)
  if [ -n "$quiet" ]; then
    CORVALT_TEST_ENGINE=$engine "${benches[$i]}" "${args[@]}" --benchmark_out="$out/$r.json" \
      --benchmark_out_format=json > "$out/$r.log" 2>&1 < /dev/null || rc=$?
  else
    CORVALT_TEST_ENGINE=$engine "${benches[$i]}" "${args[@]}" --benchmark_out="$out/$r.json" \
      --benchmark_out_format=json < /dev/null || rc=$?
  fi
  echo "$rc $(seconds_since "$start")" > "$out/$r.tmp"
  mv "$out/$r.tmp" "$out/$r.done"
}

# After the last run of a benchmark that ran on both engines: its cases side by side.
side_by_side() {
  local i=$1 r sqlite_json= pg_json=
  for r in "${!runs[@]}"; do
    case "${runs[$r]}" in
      "$i sqlite") sqlite_json=$out/$r.json ;;
      "$i postgres") pg_json=$out/$r.json ;;
    esac
  done
  [ -n "$sqlite_json" ] && [ -n "$pg_json" ] || return 0
  echo "-- $(basename "${benches[$i]}"), SQLite and PostgreSQL side by side$([ "$short" -eq 0 ] || echo ' (smoke: the figures mean nothing)')"
  python3 "$here/bench-side-by-side.py" "$sqlite_json" "$pg_json" || true
}

# The last run of benchmark i.
last_run_of() {
  local r last=
  for r in "${!runs[@]}"; do
    case "${runs[$r]}" in "$1 "*) last=$r ;; esac
  done
  echo "$last"
}

status=0
start_all=$(now_us)
engines_used=SQLite
[ "$want_pg" -eq 0 ] || engines_used="$engines_used and PostgreSQL"
[ "$want_sqlite" -eq 1 ] || engines_used=PostgreSQL
echo "== benchmarks on ${engines_used}; $(nproc --all) cores ($(nproc) for this run), load $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "$short" -eq 0 ]; then
  for r in "${!runs[@]}"; do
    read -r i engine <<< "${runs[$r]}"
    name=$(basename "${benches[$i]}")
    echo "== $name ($(engine_name "$engine"))"
    run_one "$r"
    read -r rc secs < "$out/$r.done"
    if [ "$rc" -ne 0 ]; then
      echo "$name ($(engine_name "$engine")) $(describe "$rc")" >&2
      status=1
    fi
    echo "-- $name ($(engine_name "$engine")): $secs s"
    [ "$(last_run_of "$i")" != "$r" ] || side_by_side "$i"
  done
  echo "-- ${#runs[@]} runs of ${#benches[@]} benchmarks in $(seconds_since "$start_all") s"
  checkout_after "$build" "benchmarks" || status=1
  exit $status
fi

jobs=${CORVALT_BENCH_JOBS:-$(nproc)}

# At most $jobs at a time, started in the list's order.
(
  running=0
  for r in "${!runs[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    run_one "$r" quiet &
    running=$((running + 1))
  done
  wait
) &
launcher=$!

for r in "${!runs[@]}"; do
  read -r i engine <<< "${runs[$r]}"
  name=$(basename "${benches[$i]}")
  while [ ! -e "$out/$r.done" ]; do
    if ! kill -0 "$launcher" 2>/dev/null && [ ! -e "$out/$r.done" ]; then
      echo "$name: its run ended without a result" >&2
      exit 1
    fi
    sleep 0.2
  done
  read -r rc secs < "$out/$r.done"
  echo "== $name ($(engine_name "$engine"), $secs s)"
  cat "$out/$r.log"
  if [ "$rc" -ne 0 ]; then
    echo "$name ($(engine_name "$engine")) $(describe "$rc")" >&2
    status=1
  fi
  [ "$(last_run_of "$i")" != "$r" ] || side_by_side "$i"
done
wait "$launcher" || true
launcher=
echo "-- ${#runs[@]} runs of ${#benches[@]} benchmarks in $(seconds_since "$start_all") s ($jobs at a time)"
checkout_after "$build" "benchmarks" || status=1
exit $status
