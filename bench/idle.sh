#!/usr/bin/env bash
# Idle cost of the program beside a bare Qt window, both started on one virtual display and
# left untouched: CPU time, wake-ups (context switches of all threads) and bytes read from disk
# over the measured span, after a settling minute. Run by hand after a build:
#   bench/idle.sh [seconds-measured [seconds-settling]]      (defaults: 300 and 60)
# With IDLE_CHAT=1 the chat window is opened from her menu first, as a user would, and stays
# open while she idles. With IDLE_FULL=1 she starts on the full program folder of a user of a
# year (bench/FullFolder.h, its week clear of the measured span, the chime off) and the chat
# window, the launcher bar, the schedule book and the memo pad are all open while she idles.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
span=${1:-300}
settle=${2:-60}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$root/scripts/virtual-display.sh"
start_virtual_display || { echo "the virtual display did not start"; exit 1; }
pids+=("$xvfb")
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
mkdir "$work/program"
find "$build/program" -maxdepth 1 -type f ! -name '*.vlm' ! -name '*.txt' -exec cp {} "$work/program/" \;
[[ -n "${IDLE_DATA:-}" ]] && cp "$IDLE_DATA"/* "$work/program/"
if [[ "${IDLE_FULL:-}" == 1 ]]; then
  "$build/bench/full-folder" "$work/full" >/dev/null
  find "$work/full" -maxdepth 1 -type f -exec cp {} "$work/program/" \;
fi
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

"$work/program/velmorine" >"$work/ours.log" 2>&1 & ours=$!; pids+=($ours)
"$build/bench/bare-window" --stay >/dev/null 2>&1 & bare=$!; pids+=($bare)
shown() { xdotool search --onlyvisible --pid "$ours" 2>/dev/null | wc -l; }
if [[ "${IDLE_CHAT:-}" == 1 || "${IDLE_FULL:-}" == 1 ]]; then
  sleep 8
  her=$(xdotool search --name '^ Velmorine' | head -1)
  # The chat window is open already when her folder says it was open at the last exit.
  if ! xdotool search --onlyvisible --name '^Pocotona$' >/dev/null; then
    xdotool mousemove --window "$her" 110 160 click 3
    sleep 0.5
    xdotool key Down Down Return
    sleep 1
  fi
  xdotool search --onlyvisible --name '^Pocotona$' >/dev/null || { echo "the chat window did not open"; exit 1; }
fi
if [[ "${IDLE_FULL:-}" == 1 ]]; then
  # Her tool bar's memo, schedule and launcher buttons, each pressed once as a user does.
  for top in 11 41 114; do
    before=$(shown)
    xdotool mousemove --window "$her" 10 $((top + 8)) click 1
    sleep 2
    (( $(shown) > before )) || { echo "the tool bar button at $top opened no window"; exit 1; }
  done
  xdotool mousemove 1000 700
fi
sleep "$settle"
kill -0 "$ours" 2>/dev/null || { echo "the program ended:"; cat "$work/ours.log"; exit 1; }
kill -0 "$bare" 2>/dev/null || { echo "the bare window ended"; exit 1; }

# CPU ticks (user + system) of the process, context switches of all its threads, bytes read
# through read calls (files, and the display's socket) and bytes fetched from the disk itself.
sample() {
  local pid=$1 cpu switches=0 reads storage
  cpu=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  for t in /proc/$pid/task/*; do
    switches=$((switches + $(awk '/^voluntary_ctxt_switches|^nonvoluntary_ctxt_switches/ {s += $2} END {print s}' "$t/status")))
  done
  reads=$(awk "/^rchar/ {print \$2}" "/proc/$pid/io")
  storage=$(awk "/^read_bytes/ {print \$2}" "/proc/$pid/io")
  echo "$cpu $switches $reads $storage"
}
read -r oc0 os0 or0 od0 < <(sample "$ours")
read -r bc0 bs0 br0 bd0 < <(sample "$bare")
sleep "$span"
read -r oc1 os1 or1 od1 < <(sample "$ours")
read -r bc1 bs1 br1 bd1 < <(sample "$bare")
# Peak memory over the whole run, the frames of every animation read and kept by then.
peak() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }
om=$(peak "$ours"); bm=$(peak "$bare")
hz=$(getconf CLK_TCK)
awk -v span="$span" -v hz="$hz" \
    -v oc=$((oc1 - oc0)) -v os=$((os1 - os0)) -v or=$((or1 - or0)) \
    -v od=$((od1 - od0)) -v bd=$((bd1 - bd0)) \
    -v bc=$((bc1 - bc0)) -v bs=$((bs1 - bs0)) -v br=$((br1 - br0)) 'BEGIN {
  printf "idle over %d s       CPU (%% of one core)   wake-ups per second   bytes read   from disk\n", span
  printf "velmorine            %8.3f              %8.2f              %10d   %9d\n", 100 * oc / hz / span, os / span, or, od
  printf "bare Qt window       %8.3f              %8.2f              %10d   %9d\n", 100 * bc / hz / span, bs / span, br, bd
  if (os > 0) printf "CPU per wake-up: velmorine %.1f us\n", 1e6 * oc / hz / os
  printf "target: at most 0.3 %% of one core, no disk reads after the first minute\n" }'
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v om="$om" -v bm="$bm" 'BEGIN {
  printf "peak memory over the run: velmorine %d KiB, bare %d KiB, over bare %.1f MiB (target <= 15 with an empty folder)\n", om, bm, (om - bm) / 1024 }'
