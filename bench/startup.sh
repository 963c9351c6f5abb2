#!/usr/bin/env bash
# Time to her main window (not the splash) and peak memory of the program, beside a bare Qt
# window, on a virtual display: with an empty folder, and with a taught dictionary ("Dic.vlm",
# 50,000 records, about 10 MB) in UTF-8 and in CP932 as older installations left it. Runs are
# interleaved and the medians compared. Run by hand after a build: bench/startup.sh [runs] [long-name]
# With "long-name" a fourth case starts on a settings file whose user name is 10 MB long, compared
# with the empty folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
runs=${1:-10}
mode=${2:-}
records=${RECORDS:-50000}
work=$(mktemp -d)
xvfb=""
trap '[[ -n $xvfb ]] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$root/scripts/virtual-display.sh"
start_virtual_display || { echo "the virtual display did not start"; exit 1; }
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb

# The dictionary: a topic word, a reply and an action a record, CR LF line ends.
awk -v n="$records" 'BEGIN {
  for (i = 0; i < n; i++) {
    printf "[Dic]\r\ninput=話題%d\r\noutput1=それは%dのことですね\r\n", i, i
    for (k = 2; k <= 5; k++) printf "output%d=\r\n", k
    for (k = 1; k <= 5; k++) printf "list%d=\r\n", k
    printf "anime=actNiko1\r\nvoice=\r\ncategory=\r\ntime=\r\noption=\r\nmemory=\r\n"
  } }' > "$work/Dic.utf8"
iconv -f UTF-8 -t CP932 "$work/Dic.utf8" > "$work/Dic.cp932"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
race="$build/bench/startup-race"
cases=(empty utf8 cp932)
[[ $mode == long-name ]] && cases+=(longname)
: > "$work/bare"
for c in "${cases[@]}"; do : > "$work/$c"; done
for i in $(seq "$runs"); do
  for c in "${cases[@]}"; do
    rm -rf "$work/program"; mkdir "$work/program"
    find "$build/program" -maxdepth 1 -type f ! -name '*.vlm' ! -name '*.txt' -exec cp {} "$work/program/" \;
    case $c in
      utf8 | cp932) cp "$work/Dic.$c" "$work/program/Dic.vlm" ;;
      longname)
        { printf '"'; head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' 'm'
          printf '","",,0,0,0,0,0,0,0,"","","","",,,,,,,,,,,0,,"",0,0,3\r\n'; } > "$work/program/User07.vlm" ;;
    esac
    sync
    "$race" " Velmorine" 300 "$work/program/velmorine" >> "$work/$c"
    [[ $c == empty ]] && "$race" "bare" 0 "$build/bench/bare-window" >> "$work/bare"
  done
done
bt=$(cut -d' ' -f1 "$work/bare" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
fileKiB=$(( $(stat -c %s "$work/Dic.utf8") / 1024 ))
echo "median of $runs interleaved runs   to main window (ms)   peak memory (KiB)   time ratio   memory over bare (MiB)"
printf "%-32s %12s          %12s\n" "bare Qt window" "$bt" "$bm"
for c in "${cases[@]}"; do
  ot=$(cut -d' ' -f1 "$work/$c" | median); om=$(cut -d' ' -f2 "$work/$c" | median)
  awk -v name="velmorine, $c" -v ot="$ot" -v om="$om" -v bt="$bt" -v bm="$bm" 'BEGIN {
    printf "%-32s %12s          %12s        %6.2f       %8.1f\n", name, ot, om, ot / bt, (om - bm) / 1024 }'
done
awk -v f="$fileKiB" -v cp="$(( $(stat -c %s "$work/Dic.cp932") / 1024 ))" 'BEGIN {
  printf "targets: empty folder at most 2x and bare + 15 MiB; with the dictionary (UTF-8 %.1f MiB, CP932 %.1f MiB)\n", f / 1024, cp / 1024
  printf "at most 3x and bare + 15 MiB + twice the file (%.1f MiB)\n", 15 + 2 * f / 1024 }'
if [[ $mode == long-name ]]; then
  et=$(cut -d' ' -f1 "$work/empty" | median); lt=$(cut -d' ' -f1 "$work/longname" | median)
  lm=$(cut -d' ' -f2 "$work/longname" | median)
  awk -v lt="$lt" -v et="$et" -v lm="$lm" -v bm="$bm" 'BEGIN {
    printf "10 MB name: time over the empty folder %.2f (target <= 2.00), memory over bare %.1f MiB (target <= 100)\n", lt / et, (lm - bm) / 1024 }'
fi
