#!/usr/bin/env bash
# greyport-cli converting JPEG photos against libjpeg-turbo's `djpeg -dct
# float` decoding the same files to /dev/null, by the CPU time (user +
# system, of every thread) the commands take, so that other work on the
# machine counts little. The two commands of a figure run in turn, ROUNDS
# rounds of RUNS runs each; a figure is the ratio of the two commands' best
# rounds.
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
# Figures and limits:
#   default conversion (nearest), 24 MP and 1.2 MB:       at most 1.10 x
#   --resample area, 24 MP baseline and progressive:      at most 0.50 x
#   --resample area, four 24 MP photographs with -j 2:    at most 0.50 x
#   --resample area, the grainy 18 MB photo:              reported only
#   djpeg -scale 1/8 against djpeg, baseline and progressive: reported only
# Usage: bench/jpeg_convert_speed.sh [BUILD_DIR] [ROUNDS]
#   (a Release build with -DGREYPORT_BUILD_BENCH=ON; GREYPORT_CLI names
#   another greyport-cli to time, an older build's for one)
set -euo pipefail
build=${1:-build/release}
rounds=${2:-5}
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

# CPU seconds of the children of one subshell that runs its command RUNS times.
cpuOf() {
  ( for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1; done; times ) |
    tail -1 | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}

djpegAll() { for f in "$@"; do djpeg -dct float -outfile /dev/null "$f"; done; }

# compare NAME LIMIT FILES -- CONVERT_OPTIONS: djpeg over FILES against one
# greyport-cli convert of them all with the options.
failed=0
compare() {
  local name=$1 limit=$2 files=() options=()
  shift 2
  while [ "$1" != -- ]; do files+=("$1"); shift; done
  shift
  options=("$@")
  local bestDjpeg="" bestConvert=""
  cpuOf djpegAll "${files[@]}" >/dev/null  # warm the page cache and the libraries
  for _ in $(seq "$rounds"); do
    local d c
    d=$(cpuOf djpegAll "${files[@]}")
    c=$(cpuOf "$cli" convert -q "${options[@]}" -o "$work/added/" "${files[@]}")
    if [ -z "$bestDjpeg" ] || awk -v a="$d" -v b="$bestDjpeg" 'BEGIN { exit !(a < b) }'; then bestDjpeg=$d; fi
    if [ -z "$bestConvert" ] || awk -v a="$c" -v b="$bestConvert" 'BEGIN { exit !(a < b) }'; then bestConvert=$c; fi
  done
  if ! awk -v n="$name" -v d="$bestDjpeg" -v c="$bestConvert" -v r="$runs" -v l="$limit" 'BEGIN {
      ok = c <= l * d
      printf "%-34s djpeg %7.1f ms, convert %7.1f ms CPU: %.3f x (limit %.2f) %s\n", n, 1000 * d / r, 1000 * c / r, c / d, l, ok ? "ok" : "TOO SLOW"
      exit !ok }'; then
    failed=1
  fi
}

# floor NAME FILE: what libjpeg itself takes to decode FILE reduced by 8,
# as djpeg -scale 1/8, against its whole decode: the least an area
# conversion that decodes the same data can take.
floor() {
  local name=$1 file=$2 bestWhole="" bestEighth=""
  for _ in $(seq "$rounds"); do
    local w e
    w=$(cpuOf djpegAll "$file")
    e=$(cpuOf djpeg -scale 1/8 -outfile /dev/null "$file")
    if [ -z "$bestWhole" ] || awk -v a="$w" -v b="$bestWhole" 'BEGIN { exit !(a < b) }'; then bestWhole=$w; fi
    if [ -z "$bestEighth" ] || awk -v a="$e" -v b="$bestEighth" 'BEGIN { exit !(a < b) }'; then bestEighth=$e; fi
  done
  awk -v n="$name" -v w="$bestWhole" -v e="$bestEighth" -v r="$runs" 'BEGIN {
    printf "%-34s djpeg %7.1f ms, djpeg -scale 1/8 %7.1f ms CPU: %.3f x (reported)\n", n, 1000 * w / r, 1000 * e / r, e / w }'
}

size() { stat -c %s "$1"; }
echo "best of $rounds rounds of $runs runs each, commands in turn"
compare "24 MP ($(size "$work/big.jpg") B), nearest" 1.10 "$work/big.jpg" --
compare "24 MP grainy ($(size "$work/grainy.jpg") B), nearest" 1.10 "$work/grainy.jpg" --
compare "2.3 MP ($(size "$work/small.jpg") B), nearest" 1.10 "$work/small.jpg" --
compare "24 MP baseline, area" 0.50 "$work/big.jpg" -- --resample area
compare "24 MP progressive, area" 0.50 "$work/progressive.jpg" -- --resample area
compare "4 x 24 MP baseline, area, -j 2" 0.50 "$work"/batch/*.jpg -- --resample area -j 2
compare "24 MP grainy, area (reported)" 1000 "$work/grainy.jpg" -- --resample area
floor "24 MP baseline, libjpeg at 1/8" "$work/big.jpg"
floor "24 MP progressive, libjpeg at 1/8" "$work/progressive.jpg"
exit $failed
