#!/usr/bin/env bash
# What area resampling costs on a whole conversion: greyport-cli converting a
# 6000 x 4000 JPEG (made by jpeg_import_bench) with --resample nearest, area
# and area --linear, rounds of ROUNDS runs each taken in turn, by the CPU time
# (user + system) the runs take, so that other work on the machine does not
# count. Prints each sampling's best round and its ratio to nearest's.
# Limit checked: area at most 1.10 x nearest.
# Usage: bench/resample_speed.sh [BUILD_DIR] [ROUNDS]  (a Release build with -DGREYPORT_BUILD_BENCH=ON)
set -euo pipefail
build=${1:-build/release}
rounds=${2:-5}
runs=5
cli=$build/src/cli/greyport-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/jpeg_import_bench" --make "$work/big.jpg"

# CPU seconds of the children of one subshell that converts RUNS times.
cpuOf() {
  ( for _ in $(seq "$runs"); do "$cli" convert "$work/big.jpg" -o "$work/out.adn" --stretch fit "$@"; done; times ) |
    tail -1 | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}

declare -A best
samplings=(nearest area area-linear)
for _ in $(seq "$rounds"); do
  for name in "${samplings[@]}"; do
    case $name in
      nearest) seconds=$(cpuOf --resample nearest) ;;
      area) seconds=$(cpuOf --resample area) ;;
      area-linear) seconds=$(cpuOf --resample area --linear) ;;
    esac
    if [ -z "${best[$name]:-}" ] || awk -v a="$seconds" -v b="${best[$name]}" 'BEGIN { exit !(a < b) }'; then
      best[$name]=$seconds
    fi
  done
done
for name in "${samplings[@]}"; do
  awk -v n="$name" -v t="${best[$name]}" -v r="$runs" -v base="${best[nearest]}" \
    'BEGIN { printf "%-12s %7.1f ms CPU a conversion, %.3f x nearest\n", n, 1000 * t / r, t / base }'
done
awk -v a="${best[area]}" -v b="${best[nearest]}" 'BEGIN { ok = a <= 1.10 * b; print (ok ? "area within 1.10 x nearest" : "area above 1.10 x nearest"); exit !ok }'
