#!/bin/sh
# Launch to the index window's first paint, timed as whole processes with
# hyperfine, beside a bare Qt window shown the same way. Runs on the
# platform in QT_QPA_PLATFORM (offscreen when unset); under xvfb-run it
# measures an X server.
set -e
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v hyperfine >/dev/null 2>&1; then
    echo "bench_startup: hyperfine is not installed, skipped"
    exit 0
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/startup_probe" --make-bundle "$work"
hyperfine -N --warmup 5 --runs "${RUNS:-40}" --export-json "$work/times.json" \
    -n "bare Qt window" "$here/startup_probe --bare" \
    -n "Doodlewise index" "$work/Doodlewise.app/Contents/MacOS/Doodlewise"
python3 - "$work/times.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    t = sorted(r["times"])
    q = lambda f: t[int(f * (len(t) - 1))] * 1000
    print(f'{r["command"]}: median {r["median"]*1000:.1f} ms, '
          f'IQR {q(0.25):.1f}-{q(0.75):.1f} ms, min {t[0]*1000:.1f} ms, n={len(t)}')
PY
