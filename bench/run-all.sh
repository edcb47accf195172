#!/usr/bin/env bash
# Runs every benchmark in the folder given (the build's bench/), then prints
# the budget lines of all of them together, so the end of `make bench` shows
# at a glance what holds. Exits non-zero when a benchmark fails to run; a
# budget that is missed is a MISS line, not a failure.
#
# The on-screen benchmark gets two X servers of its own, 1920 x 1080 and
# 1366 x 768, each with a small window manager, as a learner's desktop has;
# the others run offscreen on a 1920 x 1080 screen, for diagnosis.
set -uo pipefail
dir=${1:?usage: run-all.sh BUILD/bench}
screen=$(cd "$(dirname "$0")/.." && pwd)/tests/shell/screens/1920x1080.json
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen:configfile=$screen}
export QT_LOGGING_RULES=${QT_LOGGING_RULES:-qt.qpa.*=false}
log=$(mktemp)
started=()
stop_servers() {
  local pid
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null
  done
  rm -f "$log"
}
trap stop_servers EXIT

# An X server at SIZE, added to `displays`. Xvfb picks a free display itself.
start_server() {
  local size=$1 fifo display=""
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  started+=($!)
  read -r -t 10 display <"$fifo"
  rm -f "$fifo"
  [ -n "$display" ] || return 1
  if command -v openbox >/dev/null; then
    DISPLAY=:$display openbox >/dev/null 2>&1 &
    started+=($!)
  fi
  displays+=("$size=:$display")
}
displays=()
if command -v Xvfb >/dev/null; then
  start_server 1920x1080 && start_server 1366x768
  sleep 1  # the window managers take over their screens
fi
export DOODLE_BENCH_DISPLAYS="${displays[*]}"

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
