#!/usr/bin/env bash
# The week's soak: the whole program on its test doubles and the virtual clock, driven by the
# seeded random user of build/tests/soak/soak, first in the normal build, then in a build of its
# own under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, configured and built
# here on first use), each under /usr/bin/time -v.
# Run by hand after a build: bench/soak.sh [days (7)] [seed (1)]
# Environment: BUILD (default build/), ASAN_BUILD (default build-asan/), JOBS (default 4),
# SOAK_SKIP_ASAN=1 to run the normal build alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
days=${1:-7}
seed=${2:-1}
build=${BUILD:-$root/build}
asan=${ASAN_BUILD:-$root/build-asan}
jobs=${JOBS:-4}
[[ -x /usr/bin/time ]] || { echo "soak: /usr/bin/time is missing (apt-get install time)"; exit 2; }
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

cmake --build "$build" -j "$jobs" --target soak >/dev/null
if [[ ${SOAK_SKIP_ASAN:-0} != 1 ]]; then
  if [[ ! -f $asan/CMakeCache.txt ]]; then
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
    cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORINE_BENCH=OFF \
      "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
      "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" \
      "-DCMAKE_MODULE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
  fi
  cmake --build "$asan" -j "$jobs" --target soak >/dev/null
fi

status=0
run() {
  local name=$1 exe=$2 out
  out=$(mktemp -d)
  echo "== $name: $days virtual days, seed $seed (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  if /usr/bin/time -v -o "$out/time" "$exe" --days "$days" --seed "$seed" --report "$out/report" >"$out/stdout" 2>"$out/stderr"; then
    echo "passed"
  else
    echo "FAILED"; status=1
    tail -n 40 "$out/stderr"
  fi
  grep -v '^  ' "$out/report" 2>/dev/null | grep -v '^actions:\|^invariants:' || cat "$out/stdout"
  grep '^  FAIL' "$out/report" 2>/dev/null || true
  grep -E 'Elapsed \(wall clock\)|Maximum resident' "$out/time"
  rm -rf "$out"
}

run "normal build" "$build/tests/soak/soak"
if [[ ${SOAK_SKIP_ASAN:-0} != 1 ]]; then
  # Any sanitizer report stops the run and fails it.
  # Full stacks on every allocation: the suppressions name frames that a fast unwind loses inside
  # Qt, whose libraries keep no frame pointers.
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=0:fast_unwind_on_malloc=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$root/bench/soak-lsan.supp
  run "ASan + UBSan build" "$asan/tests/soak/soak"
fi
exit $status
