#!/usr/bin/env bash
# Builds the preview with its tests and runs every test headless through
# ctest. With --sanitize the same tests run under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build directory of their own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sanitize=OFF
build="$root/build-tests"
for argument in "$@"; do
    case "$argument" in
        --sanitize) sanitize=ON; build="$root/build-sanitize" ;;
        *) echo "usage: $0 [--sanitize]" >&2; exit 64 ;;
    esac
done

bash "$root/scripts/setup.sh"

cmake -S "$root" -B "$build" -DSARNOVA_BUILD_TESTS=ON -DSARNOVA_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
