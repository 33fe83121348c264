#!/usr/bin/env bash
# Runs every test executable headless under valgrind memcheck, in parallel, and prints each
# one's error count and definitely lost bytes. Fails on any error or definite leak.
# Too slow for CI. The soak runs MORVALINE_SOAK_STEPS steps here (default 150).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
morvaline_install_deps valgrind
build=${MORVALINE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"

logs=$build/valgrind
rm -rf "$logs" && mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen MORVALINE_SOAK_STEPS=${MORVALINE_SOAK_STEPS:-150}
# Qt Test stops a test function after 5 minutes; valgrind is slow.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-3600000}
supp=$PWD/tests/sanitizers/valgrind.supp
start=$SECONDS
pids=() names=()
# Every test's command line as CTest has it, arguments included.
while IFS= read -r line; do
    eval "command=($line)"
    name=$(basename "${command[0]}")
    valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
        --suppressions="$supp" --log-file="$logs/$name.log" "${command[@]}" \
        >"$logs/$name.out" 2>&1 &
    pids+=($!) names+=("$name")
done < <(ctest --test-dir "$build" -N -V | sed -n 's/^.*Test command: //p')

status=0
for i in "${!pids[@]}"; do
    rc=0
    wait "${pids[$i]}" || rc=$?
    log=$logs/${names[$i]}.log
    errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9]*\) errors.*/\1/p' "$log" | tail -n 1)
    lost=$(sed -n 's/.*definitely lost: \([0-9,]*\) bytes.*/\1/p' "$log" | tail -n 1)
    printf '%-24s exit %d, %s errors, %s bytes definitely lost\n' "${names[$i]}" "$rc" \
        "${errors:-?}" "${lost:-0}"
    [ "$rc" -eq 0 ] || status=1
done
echo "valgrind: $((SECONDS - start)) s, logs in $logs"
exit $status
