#!/usr/bin/env bash
# Starts the program on its embedded default database. The one command-line word is
# the module code the host passes; 7 unless another is given.
set -euo pipefail
build=${1:-build}
shift || true
[ $# -gt 0 ] || set -- 7
exec "$build/bin/corvalt" "$@"
