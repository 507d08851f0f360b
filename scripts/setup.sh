#!/usr/bin/env bash
# Installs the Debian packages that building and running the preview needs.
# Idempotent: asks apt for nothing when every package is already there.
set -euo pipefail

packages=(cmake make g++ qtbase5-dev libqt5webkit5-dev fonts-dejavu-core fonts-liberation2)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if ((EUID == 0)); then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "Need root (or sudo) to install: ${missing[*]}" >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
