# Debian packages that the build and the tests need, and their installation.
# Sourced by tools/build.sh and tools/test.sh.

QV_BUILD_PACKAGES=(cmake make g++ g++-mingw-w64-x86-64-posix)
QV_TEST_PACKAGES=("${QV_BUILD_PACKAGES[@]}" googletest wine wine64 clang-format)

qv_package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs those of the given packages that are missing when running as root;
# otherwise names them and exits non-zero.
qv_install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        qv_package_installed "$package" || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root with:" >&2
        echo "    apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y "${missing[@]}" </dev/null
}

# Parallel jobs for builds and test runs (QV_JOBS overrides).
qv_jobs() {
    echo "${QV_JOBS:-$(nproc)}"
}

qv_section() {
    printf '\n==== %s ====\n' "$*"
}
