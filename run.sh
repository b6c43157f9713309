#!/usr/bin/env bash
# Installs what is missing, builds and starts Kestrelvane.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
cmake --build --preset default --target kestrelvane
exec ./build/src/kestrelvane "$@"
