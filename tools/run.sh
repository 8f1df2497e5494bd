#!/usr/bin/env bash
# Starts the program on its embedded default database.
set -euo pipefail
build=${1:-build}
exec "$build/bin/corvalt" "${@:2}"
