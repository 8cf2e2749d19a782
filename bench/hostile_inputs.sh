#!/usr/bin/env bash
# Time and peak memory of the import for each hostile input: a FIFO, a link
# to an endless device, a huge sparse file, the hostile JPEG and BMP files of
# fuzz/regressions, and a second import after a large picture. Each row
# runs greyport-cli convert (or import_twice for the second import) under
# /usr/bin/time -v and prints its exit status, wall time, peak resident
# memory and message. A row that runs longer than $ROW_SECONDS (default 30)
# is stopped (exit 124), and each row may take at most 8 GB of address
# space, so that a build which waits on a FIFO or reads /dev/zero until
# memory runs out can be measured too.
# Usage: bench/hostile_inputs.sh [CLI] [IMPORT_TWICE]
#   defaults: build/release/src/cli/greyport-cli build/release/bench/import_twice
#   (a Release build with -DGREYPORT_BUILD_BENCH=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/release/src/cli/greyport-cli}")
twice=$(realpath "${2:-build/release/bench/import_twice}")
regressions=$PWD/fuzz/regressions
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# One byte, and little- and big-endian fields, for the headers written below.
byte() { printf "\\$(printf %03o "$1")"; }
be16() { byte $(($1 >> 8 & 255)); byte $(($1 & 255)); }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# bmp NAME WIDTH HEIGHT BITS COMPRESSION DATA_BYTES: the headers (and for 8
# bits a two-colour table), then DATA_BYTES of zeros, left sparse.
bmp() {
  local colours=0
  [ "$4" -eq 8 ] && colours=2
  local offset=$((14 + 40 + 4 * colours))
  {
    printf 'BM'; le32 $((offset + $6)); le32 0; le32 $offset
    le32 40; le32 "$2"; le32 "$3"; le16 1; le16 "$4"; le32 "$5"; le32 "$6"; le32 0; le32 0; le32 $colours; le32 0
    [ $colours -eq 2 ] && printf '\x00\x00\x00\x00\xff\xff\xff\x00'
  } > "$1"
  truncate -s $((offset + $6)) "$1"
}

# A copy of a JPEG with the size in its frame header replaced.
claim() {
  cp "$1" "$2"
  local at
  at=$(LC_ALL=C grep -obUaP '\xff[\xc0\xc2\xc9\xca]' "$2" | head -1 | cut -d: -f1)
  { be16 "$4"; be16 "$3"; } |
    dd of="$2" bs=1 seek=$((at + 5)) conv=notrunc status=none
}

mkfifo x.bmp
ln -s /dev/zero z.gif
truncate -s 3G s.bmp
cp "$regressions/jpeg/progressive_444_claims_16384x16384.jpg" progressive_444.jpg
cp "$regressions/jpeg/progressive_cmyk_claims_16384x16384.jpg" progressive_cmyk.jpg
cp "$regressions/jpeg/progressive_grey_16384x16384_5000_scans.jpg" scans_5000.jpg
cp "$regressions/jpeg/arithmetic_progressive_16384x16384_64_empty_scans.jpg" arithmetic_64.jpg
claim "$regressions/jpeg/arithmetic_progressive_2048x2048_999_scans.jpg" arithmetic_999.jpg 4096 4096
cp "$regressions/bmp/rle8_1x268435456_in_1kb.bmp" rle8_narrow.bmp
bmp large.bmp 4000 3000 24 0 36000000
bmp wide.bmp 1000000 100 8 1 1024

measure() {  # LABEL COMMAND...
  local label=$1 status=0
  shift
  (ulimit -v $((8 << 20)) && /usr/bin/time -v -o time.txt timeout "${ROW_SECONDS:-30}" "$@") >out.txt 2>&1 || status=$?
  local wall rss
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' time.txt)
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt)
  printf '%-58s exit %-3s %9s s %8.1f MB  %s\n' "$label" "$status" "$wall" "$((rss))e-3" "$(head -c 70 out.txt | head -1)"
}

convert() { measure "$1" "$cli" convert "$2" -o "$work/out.adn"; }

convert "a FIFO named x.bmp" x.bmp
convert "z.gif, a symlink to /dev/zero" z.gif
convert "a 3 GB sparse file named s.bmp" s.bmp
convert "progressive JPEG claiming 16384 x 16384, 4:4:4 ($(stat -c %s progressive_444.jpg) B)" progressive_444.jpg
convert "the same as CMYK ($(stat -c %s progressive_cmyk.jpg) B)" progressive_cmyk.jpg
convert "a 16384^2 JPEG with 5,000 scans ($(stat -c %s scans_5000.jpg) B)" scans_5000.jpg
convert "arithmetic progressive, 16384^2, 64 empty scans ($(stat -c %s arithmetic_64.jpg) B)" arithmetic_64.jpg
convert "arithmetic progressive, 4096^2, 999 scans ($(stat -c %s arithmetic_999.jpg) B)" arithmetic_999.jpg
convert "RLE8 BMP of 1 x 2^28 pixels ($(stat -c %s rle8_narrow.bmp) B)" rle8_narrow.bmp
measure "4000 x 3000, then a 1 KB RLE BMP of 1,000,000 x 100" "$twice" large.bmp wide.bmp
