#!/usr/bin/env bash
# Builds and runs one consumer of the module, the way its users would.
# Usage: run.sh install BUILD_DIR PREFIX
#        run.sh find_package PREFIX WORK
#        run.sh pkg-config PREFIX WORK
#        run.sh add_subdirectory SOURCE_DIR WORK
#        run.sh deb BUILD_DIR WORK GOLDEN_DIR
#        run.sh lintian WORK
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
compartilhada=OFF
[[ ${DEQUE_TIPO:-} == SHARED_LIBRARY ]] && compartilhada=ON

# A C program built against the .pc file under PREFIX, then run; a shared
# library is found through the library path, as an installed one would be.
com_pkg_config() {
    local pc
    pc=$(find "$1" -type d -name pkgconfig -print -quit)
    mkdir -p "$2"
    # shellcheck disable=SC2046,SC2086 # the flags are meant to split into words
    "$cc" ${CFLAGS:-} -std=c11 -Wall -Wextra -Werror "$here/consumidor.c" -o "$2/consumidor" \
        $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs dequeestatico)
    LD_LIBRARY_PATH="$(PKG_CONFIG_PATH="$pc" pkg-config --variable=libdir dequeestatico)" "$2/consumidor"
}

# A CMake project built against the package under PREFIX, then run.
com_find_package() {
    "$cmake" -S "$here/find_package" -B "$2" -DCMAKE_PREFIX_PATH="$1" "${configura[@]}" >/dev/null
    "$cmake" --build "$2" >/dev/null
    "$2/consumidor"
}

case "$1" in
install)
    rm -rf "$3"
    "$cmake" --install "$2" --prefix "$3" >/dev/null
    # deque-check's feedback links into the web page, where the build made both.
    if [[ -f $2/web/deque.html && -x $3/bin/deque-check ]]; then
        cmp "$2/web/deque.html" "$3/share/deque-check/deque.html"
    fi
    ;;
find_package)
    rm -rf "$3"
    com_find_package "$2" "$3"
    ;;
pkg-config)
    rm -rf "$3"
    com_pkg_config "$2" "$3"
    ;;
add_subdirectory)
    rm -rf "$3"
    "$cmake" -S "$here/add_subdirectory" -B "$3" -DDEQUE_SOURCE_DIR="$2" -DBUILD_SHARED_LIBS="$compartilhada" \
        "${configura[@]}" >/dev/null
    "$cmake" --build "$3" --target consumidor >/dev/null
    "$3/consumidor"
    ;;
deb)
    # cpack makes the package from the build; dpkg-deb unpacks it into a
    # scratch root, whose files must serve both kinds of consumer and whose
    # program must print the transcript.
    rm -rf "$3" && mkdir -p "$3/root"
    "${CPACK_COMMAND:-cpack}" -G DEB -B "$3" --config "$2/CPackConfig.cmake" >/dev/null
    deb=$(find "$3" -maxdepth 1 -name '*.deb' -print -quit)
    dpkg-deb -x "$deb" "$3/root"
    depende=$(dpkg-deb -f "$deb" Depends)
    [[ $depende =~ ^libc6( \(.*\))?$ ]] || { echo "the package depends on more than the C library: $depende" >&2; exit 1; }
    test -f "$3/root/usr/share/man/man1/deque-demo.1.gz"
    "$3/root/usr/bin/deque-demo" </dev/null | cmp - "$4/transcript.txt"
    com_pkg_config "$3/root/usr" "$3/pkg-config"
    com_find_package "$3/root/usr" "$3/find_package"
    # The package's deque-check, where it is built, finds its files and
    # fails a module that lists in slot order, with the check for it.
    if [[ -x $3/root/usr/bin/deque-check ]]; then
        test -f "$3/root/usr/share/man/man1/deque-check.1.gz"
        # Its own objects, built with it for the compilers' own target (none
        # in a -m32 build), keep the symbols its links need.
        for objeto in "$3"/root/usr/lib/deque-check/objects/*/servidor.o; do
            [[ ! -e $objeto ]] || nm "$objeto" | grep " T main$" >/dev/null
        done
        mkdir -p "$3/quebrado"
        sed 's/int32_t i = dq->inicio;/int32_t i = 0;/' "$here/../../src/DequeEstatico.cpp" >"$3/quebrado/DequeEstatico.cpp"
        status=0
        "$3/root/usr/bin/deque-check" --lang en --only listing,fresh "$3/quebrado/DequeEstatico.cpp" >"$3/deque-check.txt" || status=$?
        [[ $status == 1 ]] && grep -q "FAIL  listing" "$3/deque-check.txt" && grep -q "PASS  fresh" "$3/deque-check.txt" ||
            { echo "the package's deque-check (exit $status):" >&2; cat "$3/deque-check.txt" >&2; exit 1; }
        # Its feedback links the failure into the web page, copied beside
        # it, where the build made the page.
        if [[ -f $2/web/deque.html ]]; then
            status=0
            "$3/root/usr/bin/deque-check" --lang en --only listing --feedback "$3/retorno" "$3/quebrado/DequeEstatico.cpp" >/dev/null || status=$?
            cmp "$2/web/deque.html" "$3/retorno/deque.html" && grep -q 'href="deque.html#chamadas=' "$3/retorno/quebrado.html" ||
                { echo "the package's deque-check gives no replay link (exit $status)" >&2; exit 1; }
        fi
        # And its catalog, where the build made one.
        if [[ -f $3/root/usr/share/locale/pt/LC_MESSAGES/deque-check.mo ]]; then
            grep -q "^compiles .* Compila como C ou C++$" <<<"$("$3/root/usr/bin/deque-check" --lang pt --list)" ||
                { echo "the package's deque-check does not speak Portuguese" >&2; exit 1; }
        fi
    fi
    ;;
lintian)
    # Debian's own judgement of the package the deb step made in WORK: any
    # error or warning fails; the pedantic and informational tags show.
    deb=$(find "$2" -maxdepth 1 -name '*.deb' -print -quit)
    [[ -n $deb ]] || { echo "no package in $2" >&2; exit 1; }
    lintian --fail-on error,warning --pedantic --display-info "$deb"
    ;;
*)
    echo "run.sh: unknown step $1" >&2
    exit 2
    ;;
esac
