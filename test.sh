#!/usr/bin/env bash
# Builds everything and runs all tests: ./test.sh [release|asan|tsan] [arguments for ctest]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${1:-release}

tools/install-packages.sh --tests
cmake --preset "$preset" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
