# Sourced by the test and benchmark runners. start_test_server starts a throw-away
# PostgreSQL cluster on loopback, on a port of its own, with the settings of a test
# server (no fsync, commits not waited for, the least write-ahead log, no autovacuum),
# asking a password of the members of the role corvalt_password only, and exports
# CORVALT_TEST_PG for it; its folder (data and log) is $pgdir. It returns 1, starting nothing, when no server is
# installed. With CORVALT_TEST_SERVER_CPUS (a taskset list, e.g. 4-6) the server runs
# on those cores. stop_test_server stops it and removes its folder.
# The folder the server's own folder is made in: CORVALT_TEST_SERVER_PARENT when set,
# else the memory file system /dev/shm when it has room for the pass (half a gigabyte
# for each test run at a time, and one more), else /tmp. On a disk, a test's DROP
# DATABASE waits for the kernel to write out the files it just wrote (nothing syncs
# them, yet they are written back under way), up to seconds for a month of thousands of
# employees; in memory nothing is written.
test_server_parent() {
  if [ -n "${CORVALT_TEST_SERVER_PARENT:-}" ]; then
    echo "$CORVALT_TEST_SERVER_PARENT"
    return
  fi
  local room want=$(( (${CORVALT_TEST_JOBS:-$(nproc)} + 1) * 512 ))
  room=$(df -Pm /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
  if [ -n "$room" ] && [ "$room" -ge "$want" ] && [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] &&
     [ -w /dev/shm ]; then
    echo /dev/shm
  else
    echo /tmp
  fi
}
start_test_server() {
  pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
  if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
    return 1
  fi
  pgdir=$(mktemp -d "$(test_server_parent)/corvalt-pg.XXXXXX")
  local port=$(( 20000 + RANDOM % 20000 ))
  run_as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$pgdir"
    run_as=(runuser -u postgres --)
  fi
  if [ -n "${CORVALT_TEST_SERVER_CPUS:-}" ]; then
    run_as=(taskset -c "$CORVALT_TEST_SERVER_CPUS" "${run_as[@]}")
  fi
  "${run_as[@]}" "$pgbin/initdb" -D "$pgdir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >/dev/null
  # The accounts of the group corvalt_password sign in with their password, as on an
  # office's server (the tests that sign in with one make them); the others are trusted.
  "${run_as[@]}" sed -i -e '1i host all +corvalt_password 127.0.0.1/32 scram-sha-256' \
    -e '1i local all +corvalt_password scram-sha-256' "$pgdir/data/pg_hba.conf"
  # A server that nothing restores or follows: no disk flushes, the least of the
  # write-ahead log (no standby, no archive; a new table's files are synced, which
  # costs nothing without fsync, rather than written through the log), and no
  # checkpoint but those each CREATE and DROP DATABASE forces. No autovacuum: the
  # databases live seconds, and a worker on a template makes each copy of it wait
  # until the worker has been stopped. No just-in-time compilation of a statement the
  # planner finds costly: its compiling costs more than it saves on a test's few rows.
  local settings=(-c listen_addresses=127.0.0.1 -p "$port" -k "$pgdir" -c fsync=off -c synchronous_commit=off
    -c full_page_writes=off -c wal_level=minimal -c max_wal_senders=0 -c wal_skip_threshold=0
    -c checkpoint_timeout=1h -c max_wal_size=4GB -c autovacuum=off -c jit=off)
  "${run_as[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -l "$pgdir/log" -w -o "${settings[*]}" start >/dev/null
  export CORVALT_TEST_PG="host=127.0.0.1 port=$port user=postgres dbname=postgres"
  # The long values the server keeps compressed (the rules of the program's views
  # above all, whose every schema build writes each several times) compressed with
  # lz4 where the server has it, not with its default: a schema built a sixth faster.
  # A server without it refuses the setting, which leaves the default.
  "$pgbin/psql" "$CORVALT_TEST_PG" -qXc "ALTER SYSTEM SET default_toast_compression = lz4" \
    -c "SELECT pg_reload_conf()" >/dev/null 2>&1 || true
}
stop_test_server() {
  [ -n "${pgdir:-}" ] || return 0
  "${run_as[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -m fast stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
  pgdir=
}
