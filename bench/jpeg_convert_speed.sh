#!/usr/bin/env bash
# greyport-cli converting JPEG photos against libjpeg-turbo's `djpeg -dct
# float` decoding the same files to /dev/null. The two commands of a figure
# run in turn, the first of the pair alternating, ROUNDS rounds of RUNS runs
# each; each round gives the ratio of the two by wall time and by CPU time
# (user + system, of every thread), and a figure is the median of the
# rounds' ratios, with the least and the most beside it. A single process is
# judged by CPU time, which other work on the machine disturbs least; the
# line with -j 2 by wall time against djpeg decoding the same files two at a
# time, which shows what running side by side gains.
#
# The photos are made here. A 6000 x 4000 photograph: the largest
# photograph of the lomiri-wallpapers-16.04 package (bench/quality/photos
# installs it), extended to that size by jpegtran with mirrored copies of
# itself and coded again at quality 98 (about 4.5 MB), baseline and made
# progressive by jpegtran; a 6000 x 4000 photo made by make_photo with
# strong grain at quality 94 (about 18 MB), whose entropy decoding weighs
# more than a photograph's (djpeg -scale 1/8 takes about 0.75 x of its whole
# decode against 0.6 x for the photograph), so that the figures show both
# ends; and mate-backgrounds' Blinds, a 1920 x 1200 photograph of 1.2 MB.
#
# Figures and limits (medians):
#   default conversion (nearest), 24 MP and 1.2 MB, CPU:       at most 1.10 x
#   --resample area, 24 MP baseline and progressive, CPU:      at most 0.50 x
#   --resample area, four 24 MP photographs with -j 2, wall:   at most 0.50 x
#   --resample area, the grainy 18 MB photo:                   reported only
#   djpeg -scale 1/8 against djpeg, baseline and progressive:  reported only
# Usage: bench/jpeg_convert_speed.sh [BUILD_DIR] [ROUNDS]
#   (a Release build with -DGREYPORT_BUILD_BENCH=ON; GREYPORT_CLI names
#   another greyport-cli to time, an older build's for one)
set -euo pipefail
build=${1:-build/release}
rounds=${2:-7}
runs=3
cli=${GREYPORT_CLI:-$build/src/cli/greyport-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

photos=$(cd "$(dirname "$0")/.." && bench/quality/photos)
dragonfly=$(grep -m1 /Dragonfly_by_ <<<"$photos")
blinds=$(grep -m1 /Blinds.jpg <<<"$photos")
jpegtran -crop 6000rx4000r+0+0 "$dragonfly" | djpeg | cjpeg -quality 98 -outfile "$work/big.jpg"
jpegtran -progressive -outfile "$work/progressive.jpg" "$work/big.jpg"
"$build/bench/make_photo" "$work/grainy.jpg" 6000 4000 7 94
cp "$blinds" "$work/small.jpg"
mkdir "$work/batch" "$work/added"
for i in 1 2 3 4; do cp "$work/big.jpg" "$work/batch/photo$i.jpg"; done

# "CPU WALL" in seconds of one subshell that runs its command RUNS times:
# the CPU time of its children, and the wall time from before it started
# to after it ended.
measure() {
  local start end cpu
  start=$(date +%s%N)
  cpu=$( (for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1; done; times) |
    tail -1 | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
  end=$(date +%s%N)
  echo "$cpu $(((end - start) / 1000))e-6"
}

djpegAll() { for f in "$@"; do djpeg -dct float -outfile /dev/null "$f"; done; }
# djpeg of the files, JOBS at a time.
djpegAtOnce() {
  local jobs=$1
  shift
  printf '%s\0' "$@" | xargs -0 -P "$jobs" -I{} djpeg -dct float -outfile /dev/null {}
}

# "median (least-most)" of the numbers given, with the printf format.
spread() {
  local format=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v f="$format" '{ v[NR] = $1 } END {
    printf f " (" f "-" f ")", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# pairRounds A_COMMAND -- B_COMMAND: runs the two in turn for the rounds,
# the first alternating, after a warm-up of each (the page cache and the
# libraries), and sets the arrays aCpu aWall bCpu bWall cpuRatio wallRatio.
pairRounds() {
  local a=() b=()
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  aCpu=() aWall=() bCpu=() bWall=() cpuRatio=() wallRatio=()
  measure "${a[@]}" >/dev/null
  measure "${b[@]}" >/dev/null
  local i ma mb
  for i in $(seq "$rounds"); do
    if [ $((i % 2)) = 1 ]; then
      ma=$(measure "${a[@]}")
      mb=$(measure "${b[@]}")
    else
      mb=$(measure "${b[@]}")
      ma=$(measure "${a[@]}")
    fi
    read -r ac aw <<<"$ma"
    read -r bc bw <<<"$mb"
    aCpu+=("$ac") aWall+=("$aw") bCpu+=("$bc") bWall+=("$bw")
    cpuRatio+=("$(awk -v a="$ac" -v b="$bc" 'BEGIN { print a / b }')")
    wallRatio+=("$(awk -v a="$aw" -v b="$bw" 'BEGIN { print a / b }')")
  done
}

# Milliseconds a run of the medians of seconds per RUNS runs.
ms() { awk -v s="$(median "$@")" -v r="$runs" 'BEGIN { printf "%.1f", 1000 * s / r }'; }

# compare NAME LIMIT JOBS FILES -- CONVERT_OPTIONS: one greyport-cli
# convert of FILES with the options against djpeg of them, one at a time
# and judged by CPU (JOBS 1) or JOBS at a time and judged by wall time.
failed=0
compare() {
  local name=$1 limit=$2 jobs=$3 files=() options=()
  shift 3
  while [ "$1" != -- ]; do files+=("$1"); shift; done
  shift
  options=("$@")
  if [ "$jobs" = 1 ]; then
    pairRounds "$cli" convert -q "${options[@]}" -o "$work/added/" "${files[@]}" -- djpegAll "${files[@]}"
  else
    pairRounds "$cli" convert -q "${options[@]}" -o "$work/added/" "${files[@]}" -- djpegAtOnce "$jobs" "${files[@]}"
  fi
  local judged=("${cpuRatio[@]}") by=CPU
  if [ "$jobs" != 1 ]; then judged=("${wallRatio[@]}") by=wall; fi
  local ok=ok
  if ! awk -v m="$(median "${judged[@]}")" -v l="$limit" 'BEGIN { exit !(m <= l) }'; then ok="TOO SLOW" failed=1; fi
  printf '%-34s convert %s ms wall, %s ms CPU; djpeg %s ms wall, %s ms CPU\n' "$name" \
    "$(ms "${aWall[@]}")" "$(ms "${aCpu[@]}")" "$(ms "${bWall[@]}")" "$(ms "${bCpu[@]}")"
  printf '%-34s ratio wall %s, CPU %s (limit %.2f by %s) %s\n' "" "$(spread %.3f "${wallRatio[@]}")" \
    "$(spread %.3f "${cpuRatio[@]}")" "$limit" "$by" "$ok"
}

# floor NAME FILE: what libjpeg itself takes to decode FILE reduced by 8,
# as djpeg -scale 1/8, against its whole decode: the least an area
# conversion that decodes the same data can take.
floor() {
  local name=$1 file=$2
  pairRounds djpeg -scale 1/8 -outfile /dev/null "$file" -- djpegAll "$file"
  printf '%-34s djpeg -scale 1/8 %s ms CPU, whole %s ms CPU: ratio CPU %s (reported)\n' "$name" \
    "$(ms "${aCpu[@]}")" "$(ms "${bCpu[@]}")" "$(spread %.3f "${cpuRatio[@]}")"
}

size() { stat -c %s "$1"; }
echo "$rounds rounds of $runs runs each, the two commands in turn; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ratios: median (least-most) of the rounds"
compare "24 MP ($(size "$work/big.jpg") B), nearest" 1.10 1 "$work/big.jpg" --
compare "24 MP grainy ($(size "$work/grainy.jpg") B), nearest" 1.10 1 "$work/grainy.jpg" --
compare "2.3 MP ($(size "$work/small.jpg") B), nearest" 1.10 1 "$work/small.jpg" --
compare "24 MP baseline, area" 0.50 1 "$work/big.jpg" -- --resample area
compare "24 MP progressive, area" 0.50 1 "$work/progressive.jpg" -- --resample area
compare "4 x 24 MP baseline, area, -j 2" 0.50 2 "$work"/batch/*.jpg -- --resample area -j 2
compare "24 MP grainy, area (reported)" 1000 1 "$work/grainy.jpg" -- --resample area
floor "24 MP baseline, libjpeg at 1/8" "$work/big.jpg"
floor "24 MP progressive, libjpeg at 1/8" "$work/progressive.jpg"
echo "load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
exit $failed
