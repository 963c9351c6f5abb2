#!/usr/bin/env bash
# Her start with the program folder of a user of a year (bench/FullFolder.h: a 50,000-record
# dictionary with 2,000 taught records, a full week, fifty launcher entries with icons, seven
# 100 KB memo pages, 24 voices, 8 pictures and 3 themes, 1,100 study words and a 1 MB notebook,
# the chat window left open, today's 5,000-line log) and with an empty folder, each run beside a
# bare Qt window on one virtual display: time to her main window (not the splash) and peak
# memory, the medians of interleaved triples (bare, empty, full), their spread, the machine's
# load. A traced start names the files read and the pictures decoded before her window shows,
# which set the memory budget. Run by hand after a build:   bench/full-folder.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
runs=${1:-15}
wait_ms=20 # the splash's wait before it makes her main window, not her own cost
work=$(mktemp -d)
xvfb=""
trap '[[ -n $xvfb ]] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$root/scripts/virtual-display.sh"
start_virtual_display || { echo "the virtual display did not start"; exit 1; }
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb

"$build/bench/full-folder" "$work/year" >/dev/null
race="$build/bench/startup-race"
fresh() { # a program folder of the build's files, and the full folder's when asked
  rm -rf "$work/program"; mkdir "$work/program"
  find "$build/program" -maxdepth 1 -type f ! -name '*.vlm' ! -name '*.txt' -exec cp {} "$work/program/" \;
  [[ ${1:-} == full ]] && find "$work/year" -maxdepth 1 -type f -exec cp {} "$work/program/" \;
  sync
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for c in bare empty full; do : > "$work/$c"; done
for i in $(seq "$runs"); do
  "$race" "bare" 0 "$build/bench/bare-window" >> "$work/bare"
  fresh; "$race" " Velmorine" 300 "$work/program/velmorine" >> "$work/empty"
  fresh full; "$race" " Velmorine" 300 "$work/program/velmorine" >> "$work/full"
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# One traced start of the full folder (the stopwatch traced too, which stops the program itself):
# what it opened before its window mapped.
fresh full
strace -f -ttt -e trace=openat -o "$work/trace" "$race" " Velmorine" 0 "$work/program/velmorine" > "$work/traced"
mapped=$(cut -d' ' -f3 "$work/traced")
python3 - "$work/trace" "$mapped" "$work/program/" "$work/year/media/" > "$work/opened" <<'EOF'
import os, re, struct, sys
trace, mapped, folders = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
seen = []
# A call another thread interrupts is traced in two lines, "<unfinished ...>" and "resumed":
# the opens of the workers that read ahead are often such.
pending = {}
for line in open(trace, errors="replace"):
    u = re.match(r'(\d+)\s+([\d.]+) openat\([^"]*"([^"]+)", ([A-Z_|]+).*<unfinished \.\.\.>', line)
    if u:
        pending[u.group(1)] = (u.group(2), u.group(3), u.group(4))
        continue
    r = re.match(r'(\d+)\s+[\d.]+ <\.\.\. openat resumed>.*= (\d+)', line)
    if r and r.group(1) in pending:
        when, path, flags = pending.pop(r.group(1))
    else:
        m = re.match(r'\d+\s+([\d.]+) openat\([^"]*"([^"]+)", ([A-Z_|]+).*= (\d+)', line)
        if not m: continue
        when, path, flags = m.group(1), m.group(2), m.group(3)
    if float(when) > mapped or "O_RDONLY" not in flags: continue
    if any(path.startswith(f) for f in folders) and os.path.isfile(path) and path not in seen \
            and not path.endswith("/velmorine"):
        seen.append(path)
for path in seen:
    with open(path, "rb") as f: head = f.read(32)
    if head[:2] == b"BM":
        w, h = struct.unpack("<ii", head[18:26]); print("picture", w * abs(h) * 4, path)
    elif head[:8] == b"\x89PNG\r\n\x1a\n":
        w, h = struct.unpack(">II", head[16:24]); print("picture", w * h * 4, path)
    else:
        print("file", os.path.getsize(path), path)
EOF
echo "files read before her window shows (bytes):"
awk '$1 == "file" {printf "  %10d  %s\n", $2, $3}' "$work/opened" | sed "s|$work/||"
echo "pictures decoded before her window shows (w x h x 4 bytes):"
awk '$1 == "picture" {printf "  %10d  %s\n", $2, $3}' "$work/opened" | sed "s|$work/||"
files=$(awk '$1 == "file" {s += $2} END {print s + 0}' "$work/opened")
pixels=$(awk '$1 == "picture" {s += $2} END {print s + 0}' "$work/opened")

# Median, and the spread as the lowest and highest run.
stats() { sort -n | awk '{a[NR]=$1} END {m = NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2; printf "%s %s %s\n", m, a[1], a[NR]}'; }
read -r bt btl bth < <(cut -d' ' -f1 "$work/bare" | stats)
read -r bm _ _ < <(cut -d' ' -f2 "$work/bare" | stats)
echo
echo "median (lowest..highest) of $runs interleaved runs   to main window (ms)   peak memory (KiB)"
printf "%-28s %8s (%s..%s)   %10s\n" "bare Qt window" "$bt" "$btl" "$bth" "$bm"
for c in empty full; do
  read -r t tl th < <(cut -d' ' -f1 "$work/$c" | stats)
  read -r m _ _ < <(cut -d' ' -f2 "$work/$c" | stats)
  printf "%-28s %8s (%s..%s)   %10s\n" "velmorine, $c folder" "$t" "$tl" "$th" "$m"
  eval "${c}_t=$t ${c}_m=$m"
done
awk -v e="$empty_t" -v f="$full_t" -v b="$bt" -v w="$wait_ms" -v fm="$full_m" -v bm="$bm" \
    -v files="$files" -v pixels="$pixels" 'BEGIN {
  budget = bm + 15 * 1024 + (2 * files + pixels) / 1024
  printf "\nempty folder, her own time (minus the splash wait of %d ms) over bare: %.2f   budget <= 1.5  %s\n",
    w, (e - w) / b, (e - w) / b <= 1.5 ? "met" : "OVER"
  printf "full folder, time over bare:                                     %.2f   budget <= 3    %s\n",
    f / b, f / b <= 3 ? "met" : "OVER"
  printf "full folder, peak memory %.1f MiB over bare; budget 15 + 2 x %.1f MiB of files + %.1f MiB of pixels = %.1f MiB  %s\n",
    (fm - bm) / 1024, files / 1048576, pixels / 1048576, (budget - bm) / 1024, fm <= budget ? "met" : "OVER"
  print "(a budget counts as met when its median holds in two runs of this script)" }'
