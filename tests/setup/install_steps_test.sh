#!/usr/bin/env bash
# install_steps_test.sh SOURCE_FOLDER
# Runs each set-up command of the README, and the web build, on a machine
# that seems to have no package installed, with apt-get stood in by a
# recorder and cmake by a stop, and checks what each asks apt to install:
# the run command nothing that only the tests, the benchmarks, the page or
# the screenshots need; the test command everything the tests need.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
# Nothing is installed; apt-get writes down what it is asked; the build
# stops at its first cmake, once the packages have been asked for.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "$*" >>"$RECORD"\n' >"$work/bin/apt-get"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/cmake"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin"/*

# The packages a command asks apt-get to install, one a line, sorted.
askedBy() {
  local record=$work/record
  : >"$record"
  (cd "$source" && HOME=$work RECORD=$record PATH="$work/bin:$PATH" "$@" >/dev/null 2>&1) || true
  sed -n 's/^install -y -qq --no-install-recommends //p' "$record" | tr ' ' '\n' | sort -u
}

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# expect COMMAND-NAME ASKED WANTED UNWANTED: every WANTED package asked
# for, no UNWANTED one.
expect() {
  local name=$1 asked=$2 wanted=$3 unwanted=$4 p
  [ -n "$asked" ] || fail "$name asked apt-get for nothing"
  for p in $wanted; do grep -qx "$p" <<<"$asked" || fail "$name does not ask for $p"; done
  for p in $unwanted; do grep -qx "$p" <<<"$asked" && fail "$name asks for $p, which it does not need"; done
  return 0
}

listOf() { sed -n "s/^$1://p" "$source/scripts/packages" | xargs; }
build=$(listOf build) test=$(listOf test) bench=$(listOf bench) web=$(listOf web) display=$(listOf display)

# Literal names too, so that a package moved to the wrong list is caught.
expect "scripts/run" "$(askedBy scripts/run)" "$build qt6-base-dev g++ libjpeg62-turbo-dev" \
  "$test $bench $web $display emscripten chromium nodejs clang libgtest-dev libbenchmark-dev xvfb imagemagick"
expect "scripts/build-web" "$(askedBy scripts/build-web)" "$build $web emscripten" \
  "$test $bench $display chromium libgtest-dev"
expect "scripts/test" "$(askedBy scripts/test)" "$build $test $bench $web chromium libgtest-dev clang" \
  "$display xvfb imagemagick"

[ $failed -eq 0 ] && echo "the set-up commands ask for what they need and no more"
exit $failed
