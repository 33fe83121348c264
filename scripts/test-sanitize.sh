#!/usr/bin/env bash
# Builds everything with ASan + UBSan in a build dir of its own and runs every test headless
# there; a sanitizer report or a leak of ours fails the run. scripts/test.sh calls it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
morvaline_install_deps
build=${MORVALINE_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVALINE_SANITIZE=ON "$@"
cmake --build "$build"
start=$SECONDS
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
echo "sanitizer tests: $((SECONDS - start)) s"
