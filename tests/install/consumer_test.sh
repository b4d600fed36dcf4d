#!/bin/sh
# Installs the build tree into a temporary prefix, configures the consumer
# project against it (find_package(R211) through CMAKE_PREFIX_PATH only),
# builds it and runs it: it must load the module from the installed tree.
#   consumer_test.sh BUILD_DIR CONSUMER_SOURCE_DIR CXX_COMPILER
set -eu
BUILD=$1 SOURCE=$2 CXX=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
step() {
  log="$tmp/$1.log"
  shift
  "$@" >"$log" 2>&1 || { cat "$log"; fail "$*"; }
}

step install cmake --install "$BUILD" --prefix "$tmp/prefix"
step configure cmake -S "$SOURCE" -B "$tmp/build" -G Ninja -DCMAKE_CXX_COMPILER="$CXX" \
  -DCMAKE_PREFIX_PATH="$tmp/prefix"
step build cmake --build "$tmp/build"
loaded=$("$tmp/build/consumer") || fail "the consumer failed"
case "$loaded" in
  "$tmp/prefix/"*/r211/libr211.so) echo "consumer loaded $loaded" ;;
  *) fail "module not from the installed tree: $loaded" ;;
esac
