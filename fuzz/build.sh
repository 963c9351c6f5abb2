#!/bin/sh
# Builds the data-file fuzzer with clang and libFuzzer. The sources are those of sources.txt,
# the list the normal build compiles the same target from (and runs over the corpus as a test),
# so this build cannot fall behind the program unnoticed.
#   fuzz/build.sh [out-dir]          then   out-dir/record_fuzz corpus-dir fuzz/corpus -max_total_time=600
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../src"
out=${1:-"$here/build"}
if ! command -v clang++-14 >/dev/null 2>&1 || [ ! -d /usr/lib/llvm-14/lib/clang ]; then
  echo "fuzz/build.sh needs clang and libFuzzer: apt-get install clang-14 libclang-rt-14-dev" >&2
  exit 1
fi
mkdir -p "$out"
sources=$(grep -v '^#' "$here/sources.txt" | sed "s|^|$src/|")
# shellcheck disable=SC2046,SC2086
clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core Qt6Widgets icu-i18n icu-uc) \
    "$here/RecordFuzz.cpp" $sources \
    $(pkg-config --libs Qt6Core Qt6Widgets icu-i18n icu-uc) -o "$out/record_fuzz"
echo "$out/record_fuzz"
