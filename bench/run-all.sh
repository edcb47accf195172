#!/usr/bin/env bash
# Runs every benchmark in the folder given (the build's bench/), then prints
# the budget lines of all of them together, so the end of `make bench` shows
# at a glance what holds. Exits non-zero when a benchmark fails to run; a
# budget that is missed is a MISS line, not a failure.
set -uo pipefail
dir=${1:?usage: run-all.sh BUILD/bench}
# A 1920 x 1080 screen, as on a school's desktop: the offscreen platform's
# own 800 x 800 is too small for the windows and would time the scaled path.
screen=$(cd "$(dirname "$0")/.." && pwd)/tests/shell/screens/1920x1080.json
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen:configfile=$screen}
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
