#!/usr/bin/env bash
# Time from process start to the main window being visible, on an X display (default :99, e.g. Xvfb), for
# the program in a fresh folder and for the bare window of the same widgets. Prints milliseconds per run.
#   bench/startup_time.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
export DISPLAY=${DISPLAY:-:99}
runs=${1:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/src/kestrelvane "$work/"

measure() { # command...
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    local pid=$!
    until xdotool search --onlyvisible --name '^Kestrelvane$' >/dev/null 2>&1; do :; done
    end=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

"$work/kestrelvane" >/dev/null 2>&1 & sleep 2; kill $!; wait $! 2>/dev/null || true # creates the database once
echo "program (existing database):"; for _ in $(seq "$runs"); do measure "$work/kestrelvane"; done | sort -n | tr '\n' ' '; echo
echo "bare window:"; for _ in $(seq "$runs"); do measure build/bench/bare_window; done | sort -n | tr '\n' ' '; echo
