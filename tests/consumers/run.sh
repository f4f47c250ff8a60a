#!/usr/bin/env bash
# Builds and runs one consumer of the module, the way its users would.
# Usage: run.sh install BUILD_DIR PREFIX
#        run.sh find_package PREFIX WORK
#        run.sh pkg-config PREFIX WORK
#        run.sh add_subdirectory SOURCE_DIR WORK
# The consumer is built with the project's own compilers and toolchain,
# taken from CC, CXX, CFLAGS and DEQUE_TOOLCHAIN_FILE when they are set.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmake=${CMAKE_COMMAND:-cmake}
cc=${CC:-cc}
configura=(-DCMAKE_BUILD_TYPE=Release)
[[ -n ${CC:-} ]] && configura+=(-DCMAKE_C_COMPILER="$CC")
[[ -n ${CXX:-} ]] && configura+=(-DCMAKE_CXX_COMPILER="$CXX")
[[ -n ${DEQUE_TOOLCHAIN_FILE:-} ]] && configura+=(-DCMAKE_TOOLCHAIN_FILE="$DEQUE_TOOLCHAIN_FILE")

case "$1" in
install)
    rm -rf "$3"
    "$cmake" --install "$2" --prefix "$3" >/dev/null
    ;;
find_package)
    rm -rf "$3"
    "$cmake" -S "$here/find_package" -B "$3" -DCMAKE_PREFIX_PATH="$2" "${configura[@]}" >/dev/null
    "$cmake" --build "$3" >/dev/null
    "$3/consumidor"
    ;;
pkg-config)
    rm -rf "$3" && mkdir -p "$3"
    # shellcheck disable=SC2046,SC2086 # the flags are meant to split into words
    "$cc" ${CFLAGS:-} -std=c11 -Wall -Wextra -Werror "$here/consumidor.c" -o "$3/consumidor" \
        $(PKG_CONFIG_PATH="$(find "$2" -type d -name pkgconfig | head -n 1)" pkg-config --cflags --libs dequeestatico)
    "$3/consumidor"
    ;;
add_subdirectory)
    rm -rf "$3"
    "$cmake" -S "$here/add_subdirectory" -B "$3" -DDEQUE_SOURCE_DIR="$2" "${configura[@]}" >/dev/null
    "$cmake" --build "$3" --target consumidor >/dev/null
    "$3/consumidor"
    ;;
*)
    echo "run.sh: unknown step $1" >&2
    exit 2
    ;;
esac
