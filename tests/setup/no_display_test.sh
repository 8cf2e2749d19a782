#!/usr/bin/env bash
# no_display_test.sh GREYPORT
# The window program started without a display says so in a line of its
# own, and in nothing else (none of the window system's start-up words,
# meant for an installer), and exits 1: with DISPLAY unset, and with
# DISPLAY naming a display no server answers.
set -uo pipefail
greyport=$1
expected="greyport: no display to show the window on; without one, use greyport-cli or the browser page (greyport.html)."
failed=0

check() {
  local name=$1 said status
  shift
  said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 "$@" "$greyport" 2>&1 >/dev/null)
  status=$?
  [ $status -eq 1 ] || { echo "FAIL ($name): exit status $status, not 1"; failed=1; }
  [ "$said" = "$expected" ] || { echo "FAIL ($name): not our line alone:"; echo "$said"; failed=1; }
}

check "DISPLAY unset" env -u DISPLAY
check "no server at DISPLAY" env DISPLAY=:7734
exit $failed
