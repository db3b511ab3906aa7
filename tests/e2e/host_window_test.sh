#!/usr/bin/env bash
# The show in a host's window under Xvfb, in a window the helper makes:
#   host_window_test.sh PROGRAM WINDOW_HELPER ARCHIVE CASE
# CASE: show (--window-id with the demo archive: the loading picture, then the show, in that
# window only; the window grows and the drawing follows it; SIGTERM ends it with exit 0),
# destroyed (--root with $XSCREENSAVER_WINDOW naming the window, no archive: the window's
# destruction ends the show with exit 0).
set -u
program=$1
helper=$2
archive=$3
case_name=$4

source "$(dirname "$0")/e2e_lib.sh"
start_xvfb
enter_saver_environment
cat >"$work/settings.ini" <<INI
Path=$work
EnableMusic=1
UseDesktop=1
DefGamma=0
Gamma=80
WideScreen=1
ShowClock=0
INI

# The host's window: 400 x 300 at (200, 150), in a colour the show never leaves uncovered.
coproc host { "$helper" 400 300 200 150 336699; }
read -r -t 10 -u "${host[0]}" id || fail "the helper made no window"
tell_host() {
  echo "$1" >&"${host[1]}"
  read -r -t 5 -u "${host[0]}" answer
  [ "${answer:-}" = "$2" ] || fail "the helper did not answer '$2' to '$1'"
}

shoot() { import -window root "$work/$1.png" || fail "no screenshot $1"; }
mean_of() { convert "$work/$1.png" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }
brightest() { convert "$work/$1.png" -crop "$2" +repage -format '%[fx:maxima]' info:; }
less() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
# The screen outside the window region WxH+X+Y is the same in both shots.
outside_untouched() {
  local region=$3 w h x y
  IFS='x+' read -r w h x y <<<"$region"
  for shot in "$1" "$2"; do
    convert "$work/$shot.png" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$work/$shot-out.png"
  done
  [ "$(compare -metric AE "$work/$1-out.png" "$work/$2-out.png" null: 2>&1)" = 0 ]
}
expect_exit_0() {
  echo "ending with $1"
  expect_clean_exit
  [ "$(tail -c 7 "$work/log.txt")" = "...Exit" ] || fail "the log does not end in ...Exit"
}

case "$case_name" in
  show)
    [ -f "$archive" ] || fail "no archive at $archive"
    cp "$archive" "$work/data.ssd"
    shoot before
    "$program" --window-id "$(printf '0x%x' "$id")" --fps >"$work/stdout.txt" 2>"$work/stderr.txt" &
    saver_pid=$!
    # The loading picture stands in the middle of the window while the finale begins.
    wait_for 600 log_has "Open audio output" || fail "loading did not finish within 60 s"
    shoot loading
    less 0.05 "$(mean_of loading 80x80+360+260)" || fail "no loading picture in the middle of the window"
    outside_untouched before loading 400x300+200+150 || fail "the loading screen drew outside the window"
    wait_for 600 log_has "Starting main loop" || fail "no main loop"
    sleep 1
    shoot show
    less 0.1 "$(brightest show 400x224+200+188)" || fail "the show draws nothing in its viewport"
    outside_untouched before show 400x300+200+150 || fail "the show drew outside the window"
    # Grown to 640 x 400: the frames-per-second count moves to the new top left, inside the top
    # letterbox bar; a drawing that kept the old size would leave those rows black.
    tell_host "resize 640 400" resized
    sleep 1
    shoot grown
    less 0.3 "$(brightest grown 200x40+200+150)" || fail "the drawing did not follow the window's new size"
    outside_untouched before grown 640x400+200+150 || fail "the grown show drew outside the window"
    running || fail "the show ended on its own"
    kill -TERM "$saver_pid"
    expect_exit_0 SIGTERM
    grep -q "^Use host window <0x[0-9a-f]*>...400x300...done$" "$work/log.txt" || fail "no host window line in the log"
    ! grep -q "^Set resolution\|^Create window" "$work/log.txt" || fail "the display's mode or windows were touched"
    ;;
  destroyed)
    XSCREENSAVER_WINDOW=$(printf '0x%x' "$id") "$program" --root >"$work/stdout.txt" 2>"$work/stderr.txt" &
    saver_pid=$!
    wait_for 600 log_has "Starting main loop" || fail "no main loop"
    sleep 0.3
    running || fail "the show ended on its own"
    tell_host destroy destroyed
    expect_exit_0 "the window's destruction"
    grep -q "^Use host window <$(printf '0x%x' "$id")>" "$work/log.txt" || fail "--root did not take \$XSCREENSAVER_WINDOW"
    ;;
  *) fail "unknown case $case_name" ;;
esac
[ "$case_name" = destroyed ] || tell_host destroy destroyed
echo "PASS: $case_name"
