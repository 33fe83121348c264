#!/usr/bin/env bash
# Installs what is missing, builds Morvaline and runs every test headless; then builds it again
# with the sanitizers and runs every test there too (MORVALINE_SANITIZE_TESTS=0 skips that).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
morvaline_install_deps
build=${MORVALINE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
if [ "${MORVALINE_SANITIZE_TESTS:-1}" != 0 ]; then
    scripts/test-sanitize.sh "$@"
fi
