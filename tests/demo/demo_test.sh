#!/usr/bin/env bash
# demo_test.sh DEMO_SCRIPT BUILD_DIR
#
# Runs the demo script against the programs of BUILD_DIR and checks that it ends with status 0
# and that the example host printed the demo account's sign-in, work orders, locations, invoices
# and site audit.
set -uo pipefail
demo_script=$1 build_dir=$2

output=$("$demo_script" --build-dir "$build_dir" 2>&1)
status=$?
echo "$output"
if [ "$status" -ne 0 ]; then
  echo "demo_test: the demo ended with status $status" >&2
  exit 1
fi

expected=(
  "Signed in as Dana Reed (demo, id 42, subscriber 2001, dana.reed@example.com)"
  "Work orders (first page, 2):"
  "  #884213 [IN PROGRESS / On Site] Walk-in cooler not holding temperature - Harbor Street, Arctic Refrigeration"
  "  #884300 [OPEN] Entrance door sticks - Airport Plaza, Fixers"
  "Work order WO-884213 (id 884213)"
  "  Location: Harbor Street, New York"
  "Locations (page 1, 2):"
  "  1041 Harbor Street - 12 Harbor Street, New York"
  "  1042 Airport Plaza - 1 Terminal Road, Newark"
  "Invoices (first page, 2 of 2):"
  "  INV-2024-0117 [Open] 1250.75 USD - ST-0042  Harbor Street"
  "  INV-2024-0118 [On Hold] 310.00 USD - ST-0057  Airport Plaza"
  "Site audit of Harbor Street with the template Retail standard"
  "    Entrance: 0 of 2 untouched"
  "      Fire exit clear (PASS_FAIL): Checked"
  "    Shelves: taken out"
  "All check items completed: yes"
  "Posting was refused: SiteAuditException.SiteAuditNotAllAttachmentsUploaded"
)
missing=0
for line in "${expected[@]}"; do
  if ! grep -qxF -- "$line" <<< "$output"; then
    echo "demo_test: missing line: $line" >&2
    missing=1
  fi
done
exit "$missing"
