#!/usr/bin/env python3
"""Runs the benchmarks that compare the library with a floor written by hand, and prints for each
pair both medians and the median of the per-round ratios (with its quartiles).

A round runs every benchmark program once, pinned to two cores (the last two this process may
use, or --cores), each benchmark of it once; the library's side and its floor run one after
the other in the same process on the same cores, and each round's ratio compares those two
runs. The rounds repeat, so a loaded machine moves whole rounds rather than one side.

With --processes N, each program instead runs in N fresh processes, as hosts start it: in each,
every benchmark runs --repetitions times one after the other, in the program's order (with
--interleave, all repetitions in random order instead, so that a change of load moves both sides
of a pair alike), and the process's figure for a benchmark is the median of its repetitions.
The script prints each process's ratios and page faults per call, then for every pair the
spread of the per-process ratios and whether every process meets the aim. The environment is
passed on as it is: no allocator setting is made here.

    scripts/bench-ratios.py [--build build/bench] [--rounds 15] [--only http,host,db,save,json]
    scripts/bench-ratios.py --processes 10 [--repetitions 5] [--interleave] [--only host]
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
COUNTERS = ("tree_bytes_per_body_byte", "new_connections", "requests", "faults_per_call", "process_faults_per_call")


def one_round(program, min_time, cores, extra=()):
    command = ["taskset", "-c", cores, program, f"--benchmark_min_time={min_time}", "--benchmark_format=json", *extra]
    report = json.loads(subprocess.run(command, capture_output=True, text=True, check=True).stdout)
    return [b for b in report["benchmarks"] if b.get("run_type", "iteration") == "iteration"]


def load_average():
    return " ".join(f"{x:.1f}" for x in os.getloadavg())


def fresh_processes(args, areas, cores):
    """Every program in --processes fresh processes; ratios of the per-process medians."""
    order = "in random order" if args.interleave else "in the program's order"
    print(f"pinned to cores {cores}; {args.processes} processes per program, {args.repetitions} repetitions each "
          f"{order}; load average {load_average()}")
    extra = [f"--benchmark_repetitions={args.repetitions}"]
    if args.interleave:
        extra.append("--benchmark_enable_random_interleaving=true")
    for area in areas:
        program, pairs = PAIRS[area]
        print(f"\n== {program}")
        # per process: name -> median time, name -> {counter: median}
        processes = []
        for index in range(args.processes):
            times, counters = {}, {}
            for b in one_round(os.path.join(args.build, program), args.min_time, cores, extra):
                name = b["name"].split("/min_time:")[0].split("/repeats:")[0]
                times.setdefault(name, []).append(b["real_time"])
                for key in COUNTERS:
                    if key in b:
                        counters.setdefault(name, {}).setdefault(key, []).append(b[key])
            medians = {name: statistics.median(values) for name, values in times.items()}
            processes.append((medians, counters))
            cells = []
            for name, value in medians.items():
                faults = counters.get(name, {}).get("faults_per_call")
                cells.append(f"{name.replace('BM_', '')} {value:.3g}" +
                             ("" if faults is None else f" ({statistics.median(faults):.0f} faults/call)"))
            print(f"  process {index + 1}: " + ", ".join(cells))
            ratios = [f"{ours.replace('BM_', '')} / {floor.replace('BM_', '')} {medians[ours] / medians[floor]:.2f}"
                      for ours, floor, _ in pairs if ours in medians and floor in medians]
            print("    ratios: " + "; ".join(ratios))
        print(f"  load average after: {load_average()}")
        for name in processes[0][0]:
            values = [p[0][name] for p in processes if name in p[0]]
            faults = [statistics.median(p[1][name]["faults_per_call"]) for p in processes
                      if "faults_per_call" in p[1].get(name, {})]
            print(f"  {name}: per-process medians {min(values):.3f} to {max(values):.3f}, "
                  f"median {statistics.median(values):.3f}" +
                  (f"; page faults per call {min(faults):.0f} to {max(faults):.0f}" if faults else ""))
        for ours, floor, target in pairs:
            ratios = [p[0][ours] / p[0][floor] for p in processes if ours in p[0] and floor in p[0]]
            if not ratios:
                print(f"  {ours} / {floor}: missing")
                continue
            verdict = "" if target is None else \
                f" (target <= {target:.2f} in every process: {'met' if max(ratios) <= target else 'MISSED'})"
            print(f"  {ours} / {floor}: per-process ratios {min(ratios):.3f} to {max(ratios):.3f}, "
                  f"median {statistics.median(ratios):.3f}{verdict}")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--min-time", default="0.3")
    parser.add_argument("--only", default=",".join(PAIRS))
    parser.add_argument("--save", help="write every round's times to this JSON file")
    parser.add_argument("--processes", type=int, default=0, help="fresh processes per program instead of rounds")
    parser.add_argument("--repetitions", type=int, default=5, help="repetitions per process (with --processes)")
    parser.add_argument("--interleave", action="store_true", help="repetitions in random order (with --processes)")
    parser.add_argument("--cores", help="the cores to pin to, as taskset takes them (default: the last two)")
    args = parser.parse_args()
    cores = args.cores or ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[-2:])
    areas = args.only.split(",")
    if args.processes > 0:
        return fresh_processes(args, areas, cores)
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
