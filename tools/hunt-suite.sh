#!/usr/bin/env bash
# Hunts the tests that fail by chance: runs the whole suite N times per engine, several
# copies at once, and prints a table of failures by test.
#
#   tools/hunt-suite.sh N [engines] [copies] [cores-per-copy]
#     N               whole-suite runs per engine
#     engines         sqlite, postgres or both (default both)
#     copies          how many run at once (default 3)
#     cores-per-copy  cores each copy has to itself (default 2)
#
#   HUNT_BUILD       the build folder copied (default build; built beforehand)
#   HUNT_OUT         where the copies, the logs and the failures go (default a new
#                    folder /tmp/corvalt-hunt.XXXXXX); kept after the hunt
#   HUNT_FIRST_CPU   the first core of the first copy (default 0); copy i has the
#                    cores-per-copy cores after those of copy i-1
#   HUNT_KEEP_COPIES 1 keeps the build folder copies (they are removed at the end)
#   CORVALT_CTEST_ARGS  further CTest arguments of every run (e.g. "-R schema_tests"),
#                    as tools/run-tests.sh takes them
#
# Each run is one pass of tools/run-tests.sh (SQLite: every test; PostgreSQL: the
# suites labelled "db", on a throw-away server of the run's own), pinned with taskset
# to its copy's cores, the server too (CORVALT_TEST_SERVER_CPUS). A copy is the build
# folder copied with its paths pointed at the copy (CTest's files, the test folders and,
# through LD_LIBRARY_PATH, the libraries), with a home, a temporary folder and runtime
# folder of its own: the copies share nothing but the checkout they were built from,
# which must stay as it is while they run (tools/checkout-guard.sh). The copies take
# the runs in turn from one queue, so that a copy that finishes early takes the next.
#
# In HUNT_OUT: runs/<engine>-<k>.log, the whole output of each run;
# failures/<engine>/<test>/<engine>-<k>.log, the output of each test that failed in
# run k; summary.txt, the tables printed at the end. Ends with 0 only when every run
# passed: no test failed, and no run failed outside its tests (a server that did not
# start, the checkout changed).
set -euo pipefail

usage() {
  echo "usage: $0 N [sqlite|postgres|both] [copies] [cores-per-copy]" >&2
  exit 2
}
if [ $# -lt 1 ] || [ $# -gt 4 ]; then usage; fi
runs=$1
engines=${2:-both}
copies=${3:-3}
cores=${4:-2}
for n in "$runs" "$copies" "$cores"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || usage
done
case "$engines" in
  both) engines="sqlite postgres" ;;
  sqlite|postgres) ;;
  *) usage ;;
esac

tools=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${HUNT_BUILD:-build}")
[ -f "$build/CTestTestfile.cmake" ] || { echo "$build: no CTest files (build it first)" >&2; exit 2; }
first_cpu=${HUNT_FIRST_CPU:-0}
if [ $(( first_cpu + copies * cores )) -gt "$(nproc)" ]; then
  echo "$copies copies of $cores cores from core $first_cpu: the machine has $(nproc)" >&2
  exit 2
fi
out=${HUNT_OUT:-$(mktemp -d /tmp/corvalt-hunt.XXXXXX)}
mkdir -p "$out/runs" "$out/failures"
out=$(realpath "$out")
echo "== hunt: $runs run(s) per engine ($engines), $copies copies of $cores cores, in $out"

# The copy's folder, with every path of the build folder in CTest's files and in the
# test folders' list pointed at it.
make_copy() {
  local i=$1
  local copy="$out/copy-$i"
  rm -rf "$copy"
  mkdir -p "$copy/home" "$copy/tmp" "$copy/runtime"
  chmod 700 "$copy/runtime"
  cp -a "$build" "$copy/build"
  find "$copy/build" \( -name CTestTestfile.cmake -o -name test-folders.txt \) -print0 |
    xargs -0 sed -i "s|$build|$copy/build|g"
  rm -rf "$copy/build/Testing"
}

# The outputs of the tests that did not pass, from CTest's log of the run
# (Testing/Temporary/LastTest.log: a part per test, from "n/m Testing: <test>" to the
# line that says how it ended), one file per test.
keep_failures() {
  local log=$1 engine=$2 id=$3
  [ -f "$log" ] || return 0
  awk -v dir="$out/failures/$engine" -v id="$id" '
    function flush() {
      if (name != "" && !passed) {
        system("mkdir -p \"" dir "/" name "\"")
        printf "%s", text > (dir "/" name "/" id ".log")
        close(dir "/" name "/" id ".log")
      }
    }
    /^[0-9]+\/[0-9]+ Testing: / { flush(); name = $3; text = ""; passed = 0 }
    name != "" { text = text $0 "\n" }
    /^Test Passed\.$/ { passed = 1 }
    END { flush() }' "$log"
}

# The next run from the queue, "<engine> <k>", or nothing when the queue is empty.
queue="$out/queue"
: > "$queue"
for k in $(seq 1 "$runs"); do
  for engine in $engines; do echo "$engine $k" >> "$queue"; done
done
next_run() {
  (
    flock 9
    local line
    line=$(head -n 1 "$queue")
    sed -i 1d "$queue"
    echo "$line"
  ) 9> "$queue.lock"
}

# One copy: its runs one after another, each pinned to the copy's cores. A line per
# run in results: engine, run, copy, seconds, rc.
copy_worker() {
  local i=$1 cpus engine k log begin rc
  local copy="$out/copy-$i"
  cpus="$(( first_cpu + (i - 1) * cores ))-$(( first_cpu + i * cores - 1 ))"
  while true; do
    read -r engine k <<< "$(next_run)" || true
    [ -n "${engine:-}" ] || break
    log="$out/runs/$engine-$k.log"
    echo "== run $engine $k: copy $i, cores $cpus"
    begin=$(date +%s)
    rc=0
    env -u CORVALT_TEST_PG -u CORVALT_TEST_TEMPLATES \
      HOME="$copy/home" TMPDIR="$copy/tmp" XDG_RUNTIME_DIR="$copy/runtime" \
      LD_LIBRARY_PATH="$copy/build/bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
      CORVALT_TEST_JOBS="$cores" CORVALT_TEST_SERVER_CPUS="$cpus" \
      taskset -c "$cpus" bash "$tools/run-tests.sh" "$copy/build" "$engine" > "$log" 2>&1 || rc=$?
    keep_failures "$copy/build/Testing/Temporary/LastTest.log" "$engine" "$engine-$k"
    echo "$engine $k $i $(( $(date +%s) - begin )) $rc" >> "$out/results"
    echo "== run $engine $k: rc $rc, $(( $(date +%s) - begin ))s"
  done
}

: > "$out/results"
for i in $(seq 1 "$copies"); do make_copy "$i"; done
workers=()
for i in $(seq 1 "$copies"); do
  copy_worker "$i" &
  workers+=($!)
done
trap 'kill "${workers[@]}" 2>/dev/null || true' INT TERM
for w in "${workers[@]}"; do wait "$w" || true; done
trap - INT TERM
[ "${HUNT_KEEP_COPIES:-0}" = 1 ] || rm -rf "$out"/copy-*

# The tables: the runs, then every test that failed at least once, with how many
# runs of its engine ran it ("  12/140 Test  #37: pay_tests.2 ....   Passed  1.2 sec").
{
  echo "== runs (engine, run, copy, seconds, rc)"
  sort -k1,1 -k2,2n "$out/results" | awk '{ printf "  %-9s %3s  copy %-3s %6ss  rc %s\n", $1, $2, $3, $4, $5 }'
  echo "== failures by test"
  for log in "$out"/runs/*.log; do
    engine=$(basename "$log" .log)
    engine=${engine%-*}
    sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .*(Passed|\*\*\*[A-Za-z]+|Failed|Not Run).*$/\1 \2/p' "$log" |
      awk -v e="$engine" '{ print e, $1, ($2 == "Passed") ? 0 : 1 }'
  done | awk '{ runs[$1 " " $2]++; failed[$1 " " $2] += $3 }
    END {
      n = 0
      for (t in runs) if (failed[t] > 0) {
        split(t, p, " ")
        printf "  %-9s %-40s runs %3d  failures %3d\n", p[1], p[2], runs[t], failed[t]; n++
      }
      if (n == 0) print "  none"
    }' | sort -k6,6nr -k2,2
  echo "(the output of each failing test: $out/failures/<engine>/<test>/)"
} | tee "$out/summary.txt"

# Every run passed: rc 0 each, as many as asked.
expected=$(( runs * $(wc -w <<< "$engines") ))
passed=$(awk '$5 == 0' "$out/results" | wc -l)
if [ "$passed" -eq "$expected" ]; then
  echo "== hunt passed: $passed run(s) of $expected"
  exit 0
fi
echo "== hunt failed: $(( expected - passed )) run(s) of $expected did not pass"
exit 1
