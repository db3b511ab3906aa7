#!/usr/bin/env bash
# The preview pane under Xvfb, in a parent window the helper makes:
#   preview_test.sh PROGRAM WINDOW_HELPER PICTURE.ppm CASE
# CASE: small_pane (152 x 112: the picture cut at its right and bottom), large_pane (300 x 200:
# the picture at the top left, black beyond), stopped_pane (SIGTERM, as hosts stop a preview,
# ends it at once as well), no_window (a window id that names no window, and no
# id at all: the message box each time, dismissed with Return).
# In the pane cases the program must be gone within a second of the parent's destruction.
set -u
program=$1
helper=$2
picture=$3
case_name=$4

source "$(dirname "$0")/e2e_lib.sh"
start_xvfb
export VANTRELLE_CONFIG="$work/settings.ini"
export SDL_VIDEODRIVER=x11
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cd "$work" || fail "no work folder"

# Differing pixels between region WxH+X+Y of the screen and the same-sized top left of the picture.
differing() {
  import -window root "$work/screen.png" || return 1
  convert "$work/screen.png" -crop "$1" +repage "$work/pane.png"
  convert "$picture" -crop "${1%%+*}+0+0" +repage "$work/expected.png"
  compare -metric AE "$work/pane.png" "$work/expected.png" null: 2>&1
}
matches() { [ "$(differing "$1")" = 0 ]; }
brightest() { convert "$work/screen.png" -crop "$1" +repage -format '%[fx:maxima]' info:; }

run_pane() {
  local width=$1 height=$2 ending=${3:-destroy}
  coproc parent { "$helper" "$width" "$height" 100 80 336699; }
  read -r -t 10 -u "${parent[0]}" id || fail "the helper made no window"
  "$program" /p "$id" >"$work/stdout.txt" 2>"$work/stderr.txt" &
  saver_pid=$!
  local shown=$(( width < 155 ? width : 155 ))x$(( height < 115 ? height : 115 ))+100+80
  wait_for 50 matches "$shown" || fail "the pane does not show the picture at its top left ($(differing "$shown") pixels differ)"
  if [ "$width" -gt 155 ]; then
    [ "$(brightest $((width - 155))x${height}+255+80)" = 0 ] || fail "not black right of the picture"
    [ "$(brightest ${width}x$((height - 115))+100+195)" = 0 ] || fail "not black below the picture"
  fi
  # Everything left of and above the parent is the X server's own background, untouched.
  running || fail "the preview ended on its own"
  if [ "$ending" = sigterm ]; then
    kill -TERM "$saver_pid"
    wait_for 10 stopped || fail "the preview outlived SIGTERM by more than a second"
    echo destroy >&"${parent[1]}"
  else
    echo destroy >&"${parent[1]}"
    read -r -t 5 -u "${parent[0]}" answer
    [ "${answer:-}" = destroyed ] || fail "the helper did not destroy its window"
    wait_for 10 stopped || fail "the preview outlived its parent by more than a second"
  fi
  wait "$saver_pid"
  local status=$?
  saver_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status"
}

# The message box's window, by its title (xdotool's search does not see it without a window manager).
error_box() { xwininfo -root -tree 2>/dev/null | awk '$2 == "\"ERROR\":" { print $1; exit }' | grep .; }
has_error_box() { error_box >/dev/null; }

run_no_window() {
  "$program" "$@" >"$work/stdout.txt" 2>"$work/stderr.txt" &
  saver_pid=$!
  wait_for 100 has_error_box || fail "no ERROR box for '$*'"
  local box
  box=$(error_box)
  # Never wait on the box: Return dismisses it, and failing that the clean-up kills the program.
  for ((tries = 0; tries < 20; tries++)); do
    running || break
    xdotool key --window "$box" Return 2>/dev/null
    sleep 0.1
  done
  wait_for 20 stopped || fail "the box did not go on Return for '$*'"
  wait "$saver_pid"
  local status=$?
  saver_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status for '$*'"
}

case "$case_name" in
  small_pane) run_pane 152 112 ;;
  large_pane) run_pane 300 200 ;;
  stopped_pane) run_pane 200 150 sigterm ;;
  no_window)
    run_no_window /p 12345
    run_no_window /p
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
