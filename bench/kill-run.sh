#!/usr/bin/env bash
# The kill run: the real program on a virtual display of its own (Xvfb :96 with openbox), killed
# at each step of each save it makes and then at random moments, each kill checked against the
# program's log of its saves and followed by a start that must work and leave every file whole.
# Run by hand after a build: bench/kill-run.sh [options of bench/kill-run.py], e.g.
#   bench/kill-run.sh --random 20 --files User07.vlm,sch.vlm
#   bench/kill-run.sh --random 0 --files Dic.vlm,Appre.vlm --shots /tmp/shots   (a kill point not
#   reached leaves a screenshot of where the input went astray)
# Environment: BUILD (default build/), KILL_RUN_DISPLAY (default 96).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
display=${KILL_RUN_DISPLAY:-96}
for tool in Xvfb xdpyinfo openbox xdotool python3; do
  command -v "$tool" >/dev/null || { echo "kill-run: $tool is missing"; exit 2; }
done
[[ -x $build/program/velmorine && -x $build/tools/check-files ]] || { echo "kill-run: build first (scripts/build)"; exit 2; }

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT
export DISPLAY=":$display"
# Another server on the display would take her windows and its input: the display is ours alone.
xdpyinfo >/dev/null 2>&1 && { echo "kill-run: the display :$display is taken (KILL_RUN_DISPLAY picks another)"; exit 2; }
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "kill-run: the display :$display did not start"; exit 2; }
openbox >/dev/null 2>&1 & pids+=($!)
python3 "$root/bench/kill-run.py" --build "$build" "$@"
