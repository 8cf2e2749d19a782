#!/usr/bin/env bash
# no_display_test.sh GREYPORT
# The window program started without a display says so in its own line,
# before the window system's message, and exits 1: with DISPLAY unset, and
# with DISPLAY naming a display no server answers.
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
  grep -qxF "$expected" <<<"$said" || { echo "FAIL ($name): no line of its own in:"; echo "$said"; failed=1; }
  # Ours comes before Qt's fatal message, which follows it.
  local ours qts
  ours=$(grep -nxF "$expected" <<<"$said" | cut -d: -f1)
  qts=$(grep -n "no Qt platform plugin could be initialized" <<<"$said" | cut -d: -f1)
  [ -n "$ours" ] && [ -n "$qts" ] && [ "$ours" -lt "$qts" ] ||
    { echo "FAIL ($name): our line is not before Qt's message:"; echo "$said"; failed=1; }
}

check "DISPLAY unset" env -u DISPLAY
check "no server at DISPLAY" env DISPLAY=:7734
exit $failed
