#!/usr/bin/env bash
# The window's stalls seen from outside: greyport runs on its own Xvfb
# display with a big picture, xdotool presses the keys of the edits (a turn
# each way, a flip from the Picture menu, Crop Closer, Auto Levels, Undo) and
# opens the picture again from Open Recent, and busy_stretch samples the
# main thread's runnable time until it has been idle for a second and a half.
# Prints, per picture and step, the longest stretch in which the main thread
# was runnable without a break, in milliseconds; "start" is the start-up with the
# picture opened from the command line. Waits on the display server inside
# a handler (the Rotate button's progress, painted at once) are not runnable
# time and break a stretch, so these are lower bounds; window_stalls, whose
# heartbeat runs in the window's own loop, gives the whole stall. Usage:
#   bench/window_stall_probe.sh BUILD_DIR   (a build with the benchmarks;
#   Release for figures worth keeping)
set -euo pipefail
build=$(realpath "${1:?usage: window_stall_probe.sh BUILD_DIR}")
folder=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$folder"' EXIT
export DISPLAY=$display
export XDG_CONFIG_HOME=$folder/config  # the user's own settings and recent pictures stay out of it
"$build/bench/window_stalls" --pictures-only "$folder"
sleep 1

settle_ms=1500
measure() {  # pid, then the keys to press once sampling has started
  local pid=$1
  shift
  (sleep 0.3 && xdotool search --sync --pid "$pid" --onlyvisible --name Greyport windowfocus --sync key --delay 100 "$@") \
    >/dev/null 2>&1 &
  "$build/bench/busy_stretch" "$pid" "$pid" "$settle_ms"
  wait $! 2>/dev/null || true
}

printf '%-10s %-18s %10s\n' picture step 'longest ms'
for picture in huge.png photo.jpg; do
  "$build/src/ui/greyport" "$folder/$picture" >/dev/null 2>&1 &
  pid=$!
  sleep 0.05
  printf '%-10s %-18s %10s\n' "$picture" start "$("$build/bench/busy_stretch" "$pid" "$pid" "$settle_ms")"
  printf '%-10s %-18s %10s\n' "$picture" rotate "$(measure "$pid" ctrl+r)"
  printf '%-10s %-18s %10s\n' "$picture" "rotate clockwise" "$(measure "$pid" ctrl+shift+r)"
  printf '%-10s %-18s %10s\n' "$picture" flip "$(measure "$pid" alt+p h)"
  printf '%-10s %-18s %10s\n' "$picture" "crop closer" "$(measure "$pid" ctrl+plus)"
  printf '%-10s %-18s %10s\n' "$picture" "Auto Levels" "$(measure "$pid" ctrl+l)"
  printf '%-10s %-18s %10s\n' "$picture" undo "$(measure "$pid" ctrl+z)"
  printf '%-10s %-18s %10s\n' "$picture" "open again" "$(measure "$pid" alt+f r Return)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
# Turned upright as it opens.
"$build/src/ui/greyport" "$folder/turned.jpg" >/dev/null 2>&1 &
pid=$!
sleep 0.05
printf '%-10s %-18s %10s\n' turned.jpg "start upright" "$("$build/bench/busy_stretch" "$pid" "$pid" "$settle_ms")"
kill "$pid"
wait "$pid" 2>/dev/null || true
