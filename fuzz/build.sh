#!/bin/sh
# Builds the data-file fuzzer with clang and libFuzzer, on its own: it is not part of the
# program's build or of CI.
#   fuzz/build.sh [out-dir]          then   out-dir/record_fuzz corpus-dir fuzz/corpus -max_total_time=600
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../src"
out=${1:-"$here/build"}
mkdir -p "$out"
clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core Qt6Widgets) \
    "$here/RecordFuzz.cpp" \
    "$src/core/Value.cpp" "$src/core/RecordReader.cpp" "$src/core/RecordWriter.cpp" "$src/core/TextFile.cpp" \
    "$src/core/AppFolder.cpp" "$src/core/UserData.cpp" "$src/core/KoeData.cpp" \
    "$src/core/TextLines.cpp" "$src/core/Cp932.cpp" "$src/chatbot/Dictionary.cpp" "$src/chatbot/StudyWords.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/record_fuzz"
echo "$out/record_fuzz"
