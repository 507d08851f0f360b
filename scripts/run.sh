#!/usr/bin/env bash
# Builds the preview and starts it with the given arguments. Without a
# display it runs on Qt's offscreen platform, and when no mode was asked for
# it runs the self-check instead of an invisible window.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"

build="$root/build"
cmake -S "$root" -B "$build" -DSARNOVA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target sarnova-preview -j"$(nproc)"
program="$build/sarnova-preview"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    export QT_QPA_PLATFORM=offscreen
    has_mode=no
    for argument in "$@"; do
        case "$argument" in
            --verify|--animation-frames|--snapshot|--brevant-review) has_mode=yes ;;
        esac
    done
    if [[ $has_mode == no ]]; then
        echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): running the self-check (--verify) instead."
        status=0
        "$program" --verify "$@" || status=$?
        report="$PWD/verification.json"
        if ((status == 4)); then
            echo "Self-check could not write its report (exit 4), so it did not pass: $report may be missing, cut short or left from an earlier run."
        elif [[ ! -f "$report" ]]; then
            echo "Self-check exited with $status and wrote no report."
        elif ((status == 0)); then
            echo "Self-check passed: every check is true. Report: $report"
        else
            failed=$(grep -E ': false' "$report" | sed -E 's/^ *"([^"]+)".*/\1/' | paste -sd, - | sed 's/,/, /g')
            echo "Self-check failed (exit $status; false: ${failed:-none}). Report: $report"
        fi
        exit "$status"
    fi
fi

exec "$program" "$@"
