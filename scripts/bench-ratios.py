#!/usr/bin/env python3
"""Runs the benchmarks that compare the library with a floor written by hand, and prints for each
pair both medians and the median of the per-round ratios (with its quartiles).

Every benchmark program runs with repetitions in random interleaved order, pinned to two cores
(the last two this process may use), so the library's side and its floor share the cores and a
round of one is compared with the same round of the other.

    scripts/bench-ratios.py [--build build/bench] [--repetitions 15] [--only http,host,db,json]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

# (program, library side, floor, target ratio or None): names as Google Benchmark reports them.
PAIRS = {
    "http": ("bench/http/http_bench", [
        ("ThroughEngine", "RawCurlEasyHandle", None),
        ("ThroughSessionClient", "ThroughEngine", 1.2),
        ("ThroughSessionClient", "RawCurlEasyHandle", None),
        ("ConcurrentThroughEngine", "ConcurrentRawCurlMultiSocket", 1.3),
        ("ConcurrentThroughSessionClient", "ConcurrentThroughEngine", 1.2),
    ]),
    "host": ("bench/host/host_bench", [
        ("BM_SignIn", "BM_SignInRequestsWithRawCurl", 2.5),
        ("BM_FilteredWorkOrders/50", "BM_FilteredWorkOrdersFloor", 2.0),
        ("BM_FilteredWorkOrders/1000", "BM_FilteredWorkOrdersFloor", 2.0),
        ("BM_FilteredWorkOrders/10000", "BM_FilteredWorkOrdersFloor", 2.0),
        ("BM_FilteredWorkOrders/10000", "BM_FilteredWorkOrders/50", 1.1),
    ]),
    "db": ("bench/db/db_read_bench", [
        ("BM_TradesThroughLocalSource", "BM_TradesWithRawSqlite", 1.2),
        ("BM_CheckItemsThroughLocalSource", "BM_CheckItemsWithRawSqlite", 1.3),
    ]),
    "save": ("bench/db/db_bench", [
        ("BM_SaveRowsThroughQueryLayer", "BM_SaveRowsWithRawSqlite", 1.05),
    ]),
    "json": ("bench/json/json_bench", [
        ("BM_ReadRecords", "BM_RapidJsonDomParse", None),
        ("BM_ReadTree", "BM_RapidJsonDomParse", None),
    ]),
}


def run(program, repetitions, min_time, cores):
    command = ["taskset", "-c", cores, program, f"--benchmark_repetitions={repetitions}",
               f"--benchmark_min_time={min_time}", "--benchmark_enable_random_interleaving=true",
               "--benchmark_format=json"]
    return json.loads(subprocess.run(command, capture_output=True, text=True, check=True).stdout)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--repetitions", type=int, default=15)
    parser.add_argument("--min-time", default="0.3")
    parser.add_argument("--only", default=",".join(PAIRS))
    args = parser.parse_args()
    cores = ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[-2:])
    print(f"pinned to cores {cores}; {args.repetitions} interleaved rounds per benchmark")

    for area in args.only.split(","):
        program, pairs = PAIRS[area]
        report = run(os.path.join(args.build, program), args.repetitions, args.min_time, cores)
        times, counters = {}, {}
        for b in report["benchmarks"]:
            if b.get("run_type") != "iteration":
                continue
            times.setdefault(b["run_name"], {})[b["repetition_index"]] = (b["real_time"], b["time_unit"])
            for key in ("tree_bytes_per_body_byte", "new_connections", "requests"):
                if key in b:
                    counters.setdefault((b["run_name"], key), []).append(b[key])
        print(f"\n== {program}")
        for name, rounds in times.items():
            unit = next(iter(rounds.values()))[1]
            print(f"  {name}: median {statistics.median(t for t, _ in rounds.values()):.3f} {unit}")
        for (name, key), values in counters.items():
            print(f"  {name}: {key} median {statistics.median(values):.3g}, max {max(values):.3g}")
        for ours, floor, target in pairs:
            if ours not in times or floor not in times:
                print(f"  {ours} / {floor}: missing")
                continue
            ratios = [times[ours][i][0] / times[floor][i][0] for i in times[floor] if i in times[ours]]
            q = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else [ratios[0]] * 3
            verdict = "" if target is None else (" (target <= %.2f: %s)" % (target, "met" if statistics.median(ratios) <= target else "MISSED"))
            print(f"  {ours} / {floor}: per-round ratio median {statistics.median(ratios):.3f} "
                  f"(quartiles {q[0]:.3f} to {q[2]:.3f}){verdict}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
