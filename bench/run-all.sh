#!/usr/bin/env bash
# Runs every benchmark in the folder given (the build's bench/), then prints
# the budget lines of all of them together, so the end of `make bench` shows
# at a glance what holds. Exits non-zero when a benchmark fails to run; a
# budget that is missed is a MISS line, not a failure.
set -uo pipefail
dir=${1:?usage: run-all.sh BUILD/bench}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_LOGGING_RULES=${QT_LOGGING_RULES:-qt.qpa.*=false}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for bench in "$dir"/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" 2>&1 | tee -a "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$(basename "$bench") failed"; status=1; }
done
echo
echo "== budgets (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
grep '^budget ' "$log"
exit $status
