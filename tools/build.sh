#!/usr/bin/env bash
# Builds the module natively (build/native) and for Windows x86-64
# (build/windows), installing missing Debian packages first, then runs the
# example host on a simulated card.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/lib/deps.sh"
cd "$root"

qv_install_missing_packages "${QV_BUILD_PACKAGES[@]}"
jobs="$(qv_jobs)"

qv_section "Native build (build/native)"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release
cmake --build build/native -j"$jobs"

qv_section "Windows build (build/windows)"
cmake -S . -B build/windows -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
cmake --build build/windows -j"$jobs" --target qvdisplay colour_bars

qv_section "Built"
echo "Linux module:   build/native/bin/libQVDisplay.so"
echo "Windows module: build/windows/bin/QVDisplay.dll"
echo "Install header and module with: cmake --install build/<native|windows> --prefix <dir>"

qv_section "Example host on a simulated card"
build/native/bin/colour_bars_simulated "1080p 25.00" 1
