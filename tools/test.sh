#!/usr/bin/env bash
# Runs every check of the project: source formatting, then the native build,
# the AddressSanitizer/UndefinedBehaviorSanitizer build and the Windows build
# (tests under Wine), each configured, built and tested. Any failure fails the
# command. Build trees land in build/test-*.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/lib/deps.sh"
cd "$root"

jobs="$(qv_jobs)"
started=$SECONDS

project_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp'
    else
        find . -path ./build -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
            -print
    fi
}

# configure_build_test DIR CMAKE-ARGS...: one whole run in build/DIR.
configure_build_test() {
    local dir="build/$1"
    shift
    cmake -S . -B "$dir" --no-warn-unused-cli -DQV_WERROR=ON \
        -DQV_BUILD_TESTS=ON "$@"
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

qv_section "Packages"
qv_install_missing_packages "${QV_TEST_PACKAGES[@]}"

qv_section "Formatting"
mapfile -t sources < <(project_sources)
clang-format --style=file --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} files formatted"

qv_section "Native build and tests"
configure_build_test test-native -DCMAKE_BUILD_TYPE=Release \
    -DQV_BUILD_BENCHMARKS=ON

qv_section "AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
(
    export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:allocator_may_return_null=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    configure_build_test test-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON \
        -DQV_BUILD_BENCHMARKS=OFF
)

qv_section "Windows build and tests under Wine"
(
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/qv-wine.XXXXXX")"
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # Stop only the wineserver of this prefix, then drop the prefix.
    stop_wine() {
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    }
    trap stop_wine EXIT
    trap 'exit 130' INT TERM HUP
    wineboot --init
    configure_build_test test-windows -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DQV_BUILD_BENCHMARKS=OFF
)

qv_section "All checks passed in $((SECONDS - started)) s"
