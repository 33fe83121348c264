#!/usr/bin/env bash
# Start-up benchmark: time from process start to the first painted frame, and peak memory
# (maximum resident set), of Morvaline and of a bare Qt main window with one label, run in
# turns in one session. Goal: Morvaline within 1.25x the bare window's time and 10 MiB of its
# memory.
#
#   bench/startup.sh [--runs N] [--offscreen] [--build-dir DIR]
#
# By default both run on X under one xvfb-run server (no window manager); --offscreen uses Qt's
# offscreen platform instead. Each program prints a time stamp once its first frame is painted
# and flushed (bench/first_frame.h) and ends; the script takes the time stamp just before it
# starts the program and reads the peak memory from /usr/bin/time.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=15 platform=xcb build=build-bench
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --offscreen) platform=offscreen; shift ;;
    --build-dir) build=$2; shift 2 ;;
    --inner) inner=1; shift ;;
    *) echo "startup.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

if [ -z "${inner:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVALINE_BENCH=ON >/dev/null
    cmake --build "$build" --target morvaline_first_frame bare_window >/dev/null
    if [ "$platform" = xcb ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner --runs "$runs" --build-dir "$build"
    fi
    exec "$0" --inner --offscreen --runs "$runs" --build-dir "$build"
fi

export QT_QPA_PLATFORM=$platform
measure() { # program -> "microseconds kib"
    local log start stamp
    log=$(mktemp)
    start=$(date +%s%N)
    stamp=$(/usr/bin/time -o "$log" -f "%M" "$1" 2>/dev/null | sed -n 's/^first-frame-us //p')
    [ -n "$stamp" ] || { echo "startup.sh: $1 showed no frame" >&2; exit 1; }
    echo "$((stamp - start / 1000)) $(tail -n 1 "$log")"
    rm -f "$log"
}
median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }

program="$build/bench/morvaline_first_frame" bare="$build/bench/bare_window"
measure "$bare" >/dev/null; measure "$program" >/dev/null # warm the file cache
: >/tmp/startup-bare.$$; : >/tmp/startup-prog.$$
for _ in $(seq "$runs"); do
    measure "$bare" >>/tmp/startup-bare.$$
    measure "$program" >>/tmp/startup-prog.$$
done
bare_t=$(cut -d' ' -f1 /tmp/startup-bare.$$ | median); bare_m=$(cut -d' ' -f2 /tmp/startup-bare.$$ | median)
prog_t=$(cut -d' ' -f1 /tmp/startup-prog.$$ | median); prog_m=$(cut -d' ' -f2 /tmp/startup-prog.$$ | median)
rm -f /tmp/startup-bare.$$ /tmp/startup-prog.$$

awk -v bt="$bare_t" -v pt="$prog_t" -v bm="$bare_m" -v pm="$prog_m" -v n="$runs" -v p="$platform" 'BEGIN {
    printf "platform %s, %d runs each, medians\n", p, n
    printf "%-22s %10s %12s\n", "", "first frame", "peak memory"
    printf "%-22s %8.1f ms %8.1f MiB\n", "bare QMainWindow", bt / 1000, bm / 1024
    printf "%-22s %8.1f ms %8.1f MiB\n", "Morvaline", pt / 1000, pm / 1024
    ratio = pt / bt; extra = (pm - bm) / 1024
    printf "time ratio %.2f (goal <= 1.25): %s\n", ratio, ratio <= 1.25 ? "met" : "NOT met"
    printf "extra memory %.1f MiB (goal <= 10): %s\n", extra, extra <= 10 ? "met" : "NOT met"
}'
