#!/bin/sh
# Prepares the installation folder, then runs the whole test suite headless.
set -eu
cd "$(dirname "$0")/.."
./scripts/preparer.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
