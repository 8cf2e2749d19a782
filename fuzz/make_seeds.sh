#!/usr/bin/env bash
# Remakes the seeds of the PNG, WebP, add-in and EXIF fuzz targets with the
# tests' encoders (see make_seeds.cpp), in the fuzz build of scripts/test.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGREYPORT_SANITIZE=ON -DGREYPORT_BUILD_FUZZ=ON -DGREYPORT_BUILD_TESTS=OFF -DGREYPORT_BUILD_UI=OFF >/dev/null
cmake --build build/fuzz --target make_fuzz_seeds
build/fuzz/fuzz/make_fuzz_seeds fuzz/corpus
