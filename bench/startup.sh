#!/usr/bin/env bash
# Start-up to greeting and peak memory of the program, beside a bare Qt window, on a
# virtual display. Run by hand after a build: bench/startup.sh [runs] [long-name]
# With "long-name" the program starts on a settings file whose user name is 10 MB long, and
# its figures are compared with the empty folder's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
runs=${1:-10}
mode=${2:-}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((300 + RANDOM % 300))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
race="$build/bench/startup-race"
: > "$work/ours"; : > "$work/bare"; : > "$work/empty"
fresh() {
  rm -rf "$work/program"; mkdir "$work/program"
  find "$build/program" -maxdepth 1 -type f ! -name '*.vlm' ! -name '*.txt' -exec cp {} "$work/program/" \;
}
for i in $(seq "$runs"); do
  fresh
  if [ "$mode" = long-name ]; then
    "$race" " Velmorine" 300 "$work/program/velmorine" >> "$work/empty"
    fresh
    { printf '"'; head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' 'm'
      printf '","",,0,0,0,0,0,0,0,"","","","",,,,,,,,,,,0,,"",0,0,3\r\n'; } > "$work/program/User07.vlm"
  fi
  "$race" " Velmorine" 300 "$work/program/velmorine" >> "$work/ours"
  "$race" "bare" 0 "$build/bench/bare-window" >> "$work/bare"
done
ot=$(cut -d' ' -f1 "$work/ours" | median); om=$(cut -d' ' -f2 "$work/ours" | median)
bt=$(cut -d' ' -f1 "$work/bare" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
echo "median of $runs runs      to window (ms)   peak memory (KiB)"
printf "velmorine (greeting)   %10s        %10s\n" "$ot" "$om"
printf "bare Qt window         %10s        %10s\n" "$bt" "$bm"
if [ "$mode" = long-name ]; then
  et=$(cut -d' ' -f1 "$work/empty" | median); em=$(cut -d' ' -f2 "$work/empty" | median)
  printf "velmorine, empty folder %9s        %10s\n" "$et" "$em"
  awk -v ot="$ot" -v et="$et" -v om="$om" -v bm="$bm" 'BEGIN {
    printf "10 MB name: time over the empty folder %.2f (target <= 2.00), memory over bare %.1f MiB (target <= 100)\n", ot/et, (om-bm)/1024 }'
else
  awk -v ot="$ot" -v bt="$bt" -v om="$om" -v bm="$bm" 'BEGIN {
    printf "time ratio %.2f (target <= 2.00), memory over bare %.1f MiB (target <= 15)\n", ot/bt, (om-bm)/1024 }'
fi
