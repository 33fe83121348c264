#!/usr/bin/env bash
# The full-length soak: scripts/soak.sh [STEPS [SEED]] (default 50,000 steps, the test's own
# seed). Builds the soak test, runs it headless and prints steps, time and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
morvaline_install_deps
build=${MORVALINE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tst_soak

export QT_QPA_PLATFORM=offscreen MORVALINE_SOAK_STEPS=${1:-50000}
[ -n "${2:-}" ] && export MORVALINE_SOAK_SEED=$2
# Qt Test stops a test function after 5 minutes unless told otherwise.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-86400000}
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "soak: wall %e s, peak memory %M kB (time)" "$build/tests/tst_soak"
else
    start=$SECONDS
    "$build/tests/tst_soak"
    echo "soak: wall $((SECONDS - start)) s"
fi
