#!/usr/bin/env bash
# Runs the whole suite on SQLite, then the suites that touch the database (label "db")
# again on PostgreSQL. The PostgreSQL server is the one named by CORVALT_TEST_PG (a libpq
# conninfo), or else a throw-away cluster started here on loopback for the run (one
# server for the whole pass). The second word runs one pass alone: sqlite or postgres.
# CTest runs as many tests at a time as there are cores (CORVALT_TEST_JOBS to change);
# CORVALT_CTEST_ARGS gives both passes further CTest arguments ("-R schema_tests").
set -euo pipefail
build=${1:-build}
pass=${2:-all}
jobs=${CORVALT_TEST_JOBS:-$(nproc)}
# In the sanitizer build a report is a failure: the test that prints it stops there
# and ends abnormally, so CTest counts it as failed.
if grep -q '^CORVALT_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  halt=halt_on_error=1:abort_on_error=1
  export ASAN_OPTIONS="$halt:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="$halt:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi
case "$pass" in
  all|sqlite|postgres) ;;
  *) echo "usage: $0 [build] [all|sqlite|postgres]" >&2; exit 2 ;;
esac

# Each pass's templates in a folder of their own (tools/test-templates.sh).
. "$(dirname "$0")/test-templates.sh"
# A pass that leaves a file in the checkout fails (tools/checkout-guard.sh).
. "$(dirname "$0")/checkout-guard.sh"
checkout_before "$build"
own_user_folders
. "$(dirname "$0")/test-server.sh"

# One CTest run, its output kept so that the pass's slowest tests and its times can
# be printed after CTest's summary, whether the pass failed or not: the pass's wall
# time and the sum of its tests' times (the second pass's against the first's).
test_time_sqlite=""
run_ctest() {
  local name=$1 log rc=0 begin sum
  shift
  log=$(mktemp /tmp/corvalt-ctest.XXXXXX)
  begin=$(date +%s)
  local extra=()
  read -r -a extra <<< "${CORVALT_CTEST_ARGS:-}"
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" "${extra[@]}" | tee "$log" || rc=$?
  slowest "$log"
  sum=$(sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: [^ ]+ .* ([0-9]+\.[0-9]+) sec$/\1/p' "$log" |
    awk '{ s += $1 } END { printf "%.0f", s }')
  echo "== tests ${name}: $(( $(date +%s) - begin ))s (${jobs} at a time), test time ${sum}s" \
    "$( [ "$name" = PostgreSQL ] && [ -n "$test_time_sqlite" ] && [ "$test_time_sqlite" -gt 0 ] &&
        awk -v a="$sum" -v b="$test_time_sqlite" 'BEGIN { printf "(%.2f x the SQLite pass)", a / b }')"
  [ "$name" != SQLite ] || test_time_sqlite=$sum
  rm -f "$log"
  return $rc
}

# The 15 slowest tests of a CTest run, from its lines
# "  12/140 Test  #37: pay_tests.2 ....................   Passed  123.45 sec".
slowest() {
  echo "== the 15 slowest tests of this pass"
  sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$1" |
    sort -rn | head -n 15 | awk '{ printf "%9.2f s  %s\n", $1, $2 }'
}

if [ "$pass" != postgres ]; then
  new_template_folder
  trap 'drop_template_folder; drop_user_folders' EXIT
  rc=0
  CORVALT_TEST_ENGINE=sqlite run_ctest SQLite || rc=$?
  drop_template_folder
  checkout_after "$build" "SQLite pass" || rc=1
  [ $rc -eq 0 ] || exit $rc
fi
[ "$pass" != sqlite ] || exit 0

if [ -z "${CORVALT_TEST_PG:-}" ]; then
  if ! start_test_server; then
    echo "PostgreSQL server not installed: the PostgreSQL pass is skipped" >&2
    exit 0
  fi
  trap 'drop_template_folder; drop_user_folders; stop_test_server' EXIT
fi

[ -n "${pgdir:-}" ] || trap 'drop_template_folder; drop_user_folders' EXIT
new_template_folder
rc=0
CORVALT_TEST_ENGINE=postgres run_ctest PostgreSQL -L db || rc=$?
checkout_after "$build" "PostgreSQL pass" || rc=1
if [ $rc -ne 0 ] && [ -n "${pgdir:-}" ]; then
  # What the server said of it: a crashed server process, a full disk, memory.
  echo "== the test server's log (its errors and last lines)"
  grep -E 'PANIC|LOG:  (server process|terminating any other|all server processes|database system)|No space|out of memory' \
    "$pgdir/log" | tail -n 40 || true
  tail -n 20 "$pgdir/log" || true
  df -h "$pgdir" || true
  free -m || true
fi
exit $rc
