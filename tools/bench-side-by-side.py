#!/usr/bin/env python3
"""The cases of one benchmark run on both engines, side by side: for each case its
wall time on SQLite and on PostgreSQL (the figures Google Benchmark wrote with
--benchmark_out_format=json) and their ratio, PostgreSQL over SQLite. A case that
failed or did not apply on an engine shows why instead of a time. Used by
tools/run-bench.sh."""
import json
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def cases(path):
    """name -> (milliseconds or None, note), in the order of the file."""
    try:
        with open(path, encoding="utf-8") as f:
            runs = json.load(f).get("benchmarks", [])
    except (OSError, ValueError):
        return {}
    found = {}
    for run in runs:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        name = run.get("run_name") or run.get("name", "?")
        if run.get("error_occurred"):
            found[name] = (None, (run.get("error_message") or "failed")[:40])
        else:
            ms = float(run.get("real_time", 0)) * TO_MS.get(run.get("time_unit", "ns"), 1e-6)
            found[name] = (ms, "")
    return found


def shown(entry):
    if entry is None:
        return "-"
    ms, note = entry
    if ms is None:
        return note
    return f"{ms / 1000:.2f} s" if ms >= 1000 else f"{ms:.1f} ms"


def main():
    sqlite, pg = cases(sys.argv[1]), cases(sys.argv[2])
    names = list(sqlite) + [n for n in pg if n not in sqlite]
    if not names:
        print("   (no figures)")
        return
    width = max(len(n) for n in names)
    print(f"   {'case':<{width}}  {'SQLite':>12}  {'PostgreSQL':>12}  {'PG/SQLite':>9}")
    for n in names:
        a, b = sqlite.get(n), pg.get(n)
        ratio = ""
        if a and b and a[0] and b[0] is not None:
            ratio = f"{b[0] / a[0]:.2f}x"
        print(f"   {n:<{width}}  {shown(a):>12}  {shown(b):>12}  {ratio:>9}")


if __name__ == "__main__":
    main()
