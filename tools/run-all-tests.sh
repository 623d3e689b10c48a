#!/usr/bin/env bash
# Builds and runs every test of Poker Arcade: unit, scenario and real-window tests with warnings
# as errors, the asset checks, the tests again under AddressSanitizer and UBSan, then a minute of
# fuzzing for each file the game reads. The reliability tests run with the others: the kill test
# (200 kills) in the ci build, the monkey soak (a million frames) in the sanitized debug build.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --workflow --preset ci
build/ci/poker-arcade --check-assets
/usr/bin/python3 tools/gen_assets.py --check
cmake --workflow --preset debug
tools/run-fuzzers.sh 60
