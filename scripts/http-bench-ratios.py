#!/usr/bin/env python3
"""Runs the HTTP benchmark with interleaved repetitions and prints, for the engine and the whole
client, the median of the per-round ratios to the raw libcurl handle (each round runs all three
once, so a ratio compares runs made close together) and the median times.

    scripts/http-bench-ratios.py [binary] [repetitions]
"""
import json
import os
import statistics
import subprocess
import sys

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench/http/http_bench"
repetitions = sys.argv[2] if len(sys.argv) > 2 else "24"
# Two cores of this machine, the last ones (usually the quietest), or what there is.
cores = ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[-2:])
command = ["taskset", "-c", cores, binary, f"--benchmark_repetitions={repetitions}", "--benchmark_min_time=0.2",
           "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"]
report = json.loads(subprocess.run(command, capture_output=True, text=True, check=True).stdout)

times = {}
for run in report["benchmarks"]:
    if run.get("run_type") == "iteration":
        times.setdefault(run["run_name"].split("/")[0], {})[run["repetition_index"]] = run["real_time"]

raw = times["RawCurlEasyHandle"]
print(f"RawCurlEasyHandle: median {statistics.median(raw.values()):.1f} ms")
for name in ("ThroughEngine", "ThroughHttpClient"):
    ratios = [times[name][i] / raw[i] for i in raw if i in times[name]]
    quartiles = statistics.quantiles(ratios, n=4)
    print(f"{name}: median {statistics.median(times[name].values()):.1f} ms, per-round ratio "
          f"{statistics.median(ratios):.3f} (quartiles {quartiles[0]:.3f} to {quartiles[2]:.3f})")
