#!/usr/bin/env bash
# Starts the real program on a virtual display from a fresh program folder: it must start,
# greet (its window shows only once the greeting stands), write its settings, and refuse a
# second copy without touching a file.
set -euo pipefail
exe=$1
built=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/program" "$work/run"
find "$built" -maxdepth 1 -type f ! -name '*.vlm' ! -name '*.txt' -exec cp {} "$work/program/" \;
cp "$exe" "$work/program/velmorine"
export XDG_RUNTIME_DIR="$work/run"
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/../../scripts/virtual-display.sh"
start_virtual_display || { echo "FAIL: the virtual display did not start"; exit 1; }
pids+=("$xvfb")

(cd / && exec "$work/program/velmorine") >"$work/first.log" 2>&1 & first=$!; pids+=($first)

# Generous: a loaded machine (a parallel test run, a build beside it) starts slowly.
shown=""
for _ in $(seq 600); do
  if xdotool search --onlyvisible --name '^ Velmorine$' >/dev/null 2>&1 && [[ -f "$work/program/User07.vlm" ]]; then
    shown=yes; break
  fi
  sleep 0.1
done
if [[ -z "$shown" ]]; then
  echo "FAIL: the main window never showed or no settings were written"
  kill -0 "$first" 2>/dev/null && echo "(the program still runs)" || echo "(the program has ended)"
  ls "$work/program" | grep -v '\.bmp$' || true
  xdotool search --name 'Velmorine' getwindowname %@ 2>&1 || true
  echo "--- what the program printed:"; tail -20 "$work/first.log"
  exit 1
fi
# The files it reads on workers from its first moment must not take Qt's main thread.
if grep -q "not created in the main() thread" "$work/first.log"; then
  echo "FAIL: the application object was not made in Qt's main thread"; exit 1
fi
record=$(head -c 200 "$work/program/User07.vlm")
[[ "$record" == ,\"\",* ]] || { echo "FAIL: unexpected first-start record: $record"; exit 1; }
echo "started, greeted and wrote: $record"

before=$(ls -l --time-style=+%s.%N "$work/program" | md5sum)
(cd / && timeout 10 "$work/program/velmorine") >/dev/null 2>&1 || { echo "FAIL: the second copy did not end by itself"; exit 1; }
after=$(ls -l --time-style=+%s.%N "$work/program" | md5sum)
[[ "$before" == "$after" ]] || { echo "FAIL: the second copy touched the program folder"; exit 1; }
kill -0 "$first" || { echo "FAIL: the first copy died"; exit 1; }
echo "second copy refused"
