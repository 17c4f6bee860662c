#!/usr/bin/env python3
"""Runs the benchmarks that compare the library with a floor written by hand, and prints for each
pair both medians and the median of the per-round ratios (with its quartiles).

A round runs every benchmark program once, pinned to two cores (the last two this process may
use), each benchmark of it once; the library's side and its floor run one after the other in
the same process on the same cores, and each round's ratio compares those two runs. The rounds
repeat, so a loaded machine moves whole rounds rather than one side.

    scripts/bench-ratios.py [--build build/bench] [--rounds 15] [--only http,host,db,save,json]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

# area: (program, [(library side, floor, target ratio or None)]), names as the programs report them.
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
        ("BM_FilteredWorkOrders/1000", "BM_FilteredWorkOrders/50", 1.1),
        ("BM_FilteredWorkOrders/10000", "BM_FilteredWorkOrders/50", 1.1),
    ]),
    "db": ("bench/db/db_read_bench", [
        ("BM_TradesThroughLocalSource", "BM_TradesWithRawSqlite", 1.2),
        ("BM_CheckItemsThroughLocalSource/300", "BM_CheckItemsWithRawSqlite/300", 1.3),
        ("BM_CheckItemsThroughLocalSource/1000", "BM_CheckItemsWithRawSqlite/1000", 1.3),
        ("BM_CheckItemsThroughLocalSource/3000", "BM_CheckItemsWithRawSqlite/3000", 1.3),
        # 3.33 and 10 times the items: within 20 % of the 300-item list's time per item.
        ("BM_CheckItemsThroughLocalSource/1000", "BM_CheckItemsThroughLocalSource/300", 4.0),
        ("BM_CheckItemsThroughLocalSource/3000", "BM_CheckItemsThroughLocalSource/300", 12.0),
    ]),
    "save": ("bench/db/db_bench", [
        ("BM_SaveRowsThroughQueryLayer", "BM_SaveRowsWithRawSqlite", 1.05),
    ]),
    "json": ("bench/json/json_bench", [
        ("BM_ReadRecords", "BM_RapidJsonDomParse", None),
        ("BM_ReadTree", "BM_RapidJsonDomParse", None),
    ]),
}
COUNTERS = ("tree_bytes_per_body_byte", "new_connections", "requests")


def one_round(program, min_time, cores):
    command = ["taskset", "-c", cores, program, f"--benchmark_min_time={min_time}", "--benchmark_format=json"]
    report = json.loads(subprocess.run(command, capture_output=True, text=True, check=True).stdout)
    return [b for b in report["benchmarks"] if b.get("run_type", "iteration") == "iteration"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--min-time", default="0.3")
    parser.add_argument("--only", default=",".join(PAIRS))
    parser.add_argument("--save", help="write every round's times to this JSON file")
    args = parser.parse_args()
    cores = ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[-2:])
    areas = args.only.split(",")
    print(f"pinned to cores {cores}; {args.rounds} rounds")

    # area -> name -> [time per round]; (area, name, counter) -> [value per round]
    times, counters, units = {a: {} for a in areas}, {}, {}
    for _ in range(args.rounds):
        for area in areas:
            for b in one_round(os.path.join(args.build, PAIRS[area][0]), args.min_time, cores):
                name = b["name"].split("/min_time:")[0]
                times[area].setdefault(name, []).append(b["real_time"])
                units[name] = b["time_unit"]
                for key in COUNTERS:
                    if key in b:
                        counters.setdefault((area, name, key), []).append(b[key])

    if args.save:
        with open(args.save, "w") as out:
            json.dump(times, out, indent=1)
    for area in areas:
        program, pairs = PAIRS[area]
        print(f"\n== {program}")
        for name, rounds in times[area].items():
            print(f"  {name}: median {statistics.median(rounds):.3f} {units[name]}")
        for (counter_area, name, key), values in counters.items():
            if counter_area == area:
                print(f"  {name}: {key} median {statistics.median(values):.3g}, max {max(values):.3g}")
        for ours, floor, target in pairs:
            if ours not in times[area] or floor not in times[area]:
                print(f"  {ours} / {floor}: missing")
                continue
            ratios = [o / f for o, f in zip(times[area][ours], times[area][floor])]
            q = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else [ratios[0]] * 3
            median = statistics.median(ratios)
            verdict = "" if target is None else f" (target <= {target:.2f}: {'met' if median <= target else 'MISSED'})"
            print(f"  {ours} / {floor}: per-round ratio median {median:.3f} (quartiles {q[0]:.3f} to {q[2]:.3f}){verdict}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
