#!/usr/bin/env bash
# Installs what is missing, builds Morvaline and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
morvaline_install_deps
build=${MORVALINE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target morvaline
exec "$build/src/morvaline" "$@"
