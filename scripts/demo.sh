#!/usr/bin/env bash
# Runs the example host against the demo service, without any external service: starts
# qorsdk_demo_service (127.0.0.1, a free port), signs the demo account in through the example
# host in a fresh temporary data directory, stops the service and exits with the example's
# status. Build both first: cmake --preset dev && cmake --build --preset demo
#
#   scripts/demo.sh [--build-dir DIR]     (default: build/dev)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build/dev
while [ $# -gt 0 ]; do
  case $1 in
    --build-dir) build_dir=${2:?--build-dir needs a directory}; shift 2 ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "demo: unknown argument $1" >&2; exit 2 ;;
  esac
done

service=$build_dir/demo/qorsdk_demo_service
example=$build_dir/examples/qorsdk_example
for program in "$service" "$example"; do
  if [ ! -x "$program" ]; then
    echo "demo: $program is missing; build it with: cmake --preset dev && cmake --build --preset demo" >&2
    exit 2
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qorsdk-demo.XXXXXX")
service_pid=
stop_service() {
  if [ -n "$service_pid" ]; then
    kill -TERM "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    service_pid=
  fi
}
trap 'stop_service; rm -rf "$work"' EXIT

"$service" > "$work/service.log" 2>&1 &
service_pid=$!

# The service prints its address as its first line.
base_url=
for _ in $(seq 1 600); do
  base_url=$(sed -n 's/^QorSdk demo service listening on \(http:\/\/127\.0\.0\.1:[0-9]*\)$/\1/p' "$work/service.log")
  [ -n "$base_url" ] && break
  if ! kill -0 "$service_pid" 2>/dev/null; then break; fi
  sleep 0.05
done
if [ -z "$base_url" ]; then
  echo "demo: the demo service did not start:" >&2
  cat "$work/service.log" >&2
  exit 1
fi
echo "Demo service at $base_url"

# The password goes through standard input, as a host keeps it out of the process list.
status=0
printf '%s\n' demo | "$example" --base-url "$base_url" --auth-url "$base_url/auth" --data-dir "$work/data" demo \
  || status=$?

stop_service
if [ "$status" -ne 0 ]; then
  echo "demo: the example host ended with status $status; the service saw:" >&2
  cat "$work/service.log" >&2
fi
exit "$status"
