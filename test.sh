#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
cmake --build --preset default
ctest --preset default
