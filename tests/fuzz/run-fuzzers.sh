#!/usr/bin/env bash
# Runs each fuzz target for a fixed time, starting from its seeds in
# corpus/<target>, and fails when any of them finds a crash, a leak, an
# input that takes more than a second or one that needs more than 256 MiB.
# The inputs a fuzzer adds stay in <build>/fuzz-corpus, so later runs go on
# from them; what it finds lands in <build>/fuzz-findings/<target>.
# Usage: run-fuzzers.sh <build folder> [seconds per target]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)

# ASan holds freed memory back for a while to catch late uses; at its
# default of 256 MiB that alone would pass the limit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=10}

failed=()
table=()
for seeds in "$here"/corpus/*/; do
    name=$(basename "$seeds")
    work=$build/fuzz-corpus/$name
    findings=$build/fuzz-findings/$name
    log=$build/fuzz-findings/$name.log
    mkdir -p "$work" "$findings"
    echo "fuzz-$name: $seconds s"
    # The outer timeout only guards against a fuzzer that hangs while
    # reporting; libFuzzer keeps to its own time.
    if ! timeout --kill-after=10 $((seconds + 120)) \
        "$build/tests/fuzz/fuzz-$name" -max_total_time="$seconds" -timeout=1 \
        -rss_limit_mb=256 -malloc_limit_mb=256 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
        failed+=("$name")
        tail -n 60 "$log"
        echo "fuzz-$name failed: the input is in $findings, the whole log in $log"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    inputs=$(find "$work" -type f | wc -l)
    table+=("$(printf '%-22s %12s %8s %8s' "fuzz-$name" "${runs:-?}" "${edges:-?}" "$inputs")")
done

printf '%-22s %12s %8s %8s\n' target executions edges corpus
printf '%s\n' "${table[@]}"
if [ ${#failed[@]} -ne 0 ]; then
    echo "Failed: ${failed[*]}"
    exit 1
fi
