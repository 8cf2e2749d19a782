#!/usr/bin/env bash
# Instructions per pixel of Render (screen and icon) for each dither mode,
# counted by callgrind inside Conversion::Render only.
# Usage: bench/render_instructions.sh [BUILD_DIR]   (a Release build with -DGREYPORT_BUILD_BENCH=ON)
set -euo pipefail
build=${1:-build/bench}
program=$build/bench/render_instructions
count=50
pixels=$((240 * 120))
for mode in 0 1 2; do
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='greyport::Conversion::Render(*' \
    "$program" "$mode" "$count" >/dev/null 2>&1 || true
  total=$(grep -E '^summary:|^totals:' "$out" | head -1 | awk '{print $2}')
  rm -f "$out"
  name=(none pattern random)
  awk -v n="${name[$mode]}" -v t="$total" -v c="$count" -v p="$pixels" \
    'BEGIN { printf "%-8s %10.0f instructions per Render, %.2f per pixel\n", n, t / c, t / c / p }'
done
