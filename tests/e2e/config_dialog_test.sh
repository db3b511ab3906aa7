#!/usr/bin/env bash
# The configuration dialog under Xvfb, driven with xdotool.
#   config_dialog_test.sh PROGRAM CASE
# CASE: restore_ok (Restore Defaults, then OK stores the defaults), escape and close_box (store nothing),
# visit ("Visit..." runs xdg-open with the project page), owner (/c:<id> makes the dialog transient
# for that window), sigterm (a stop signal closes it, storing nothing).
# The buttons are clicked at their places from the dialog's edges. Every wait is bounded.
set -u
program=$1
case_name=$2

here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
start_xvfb

title='^Vantrelle Configuration$'
export VANTRELLE_CONFIG="$work/settings.ini"
export SDL_VIDEODRIVER=x11
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Far from the defaults; Hrs12 and Galaxy have none, so they must come back as they are.
cat >"$work/settings.ini" <<INI
# kept as it is
Path=/opt/somewhere
ShowClock=0
Hrs12=1
EnableMusic=0
UseDesktop=0
ShowFlame=1
DefGamma=0
Width=800
Height=600
Depth=16
Volume=20
TimeScale=2
Gamma=90
Galaxy=0
VSync=1
MouseExit=1
WideScreen=0
ShowFPS=1
INI
cp "$work/settings.ini" "$work/before.ini"

# A fake browser: xdg-open writes what it was given.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >"%s/opened.txt"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

dialog_window() { xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1; }
dialog_shown() { [ -n "$(dialog_window)" ]; }
shown_or_ended() { dialog_shown || stopped; }

start_dialog() {
  cd "$work" || fail "no work folder"
  "$program" "$@" >"$work/stdout.txt" 2>"$work/stderr.txt" &
  saver_pid=$!
  wait_for 150 shown_or_ended && dialog_shown || fail "no window titled 'Vantrelle Configuration' within 15 s"
  window=$(dialog_window)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 0.3
}

# Clicks at DX from the dialog's left edge (negative: from its right edge) and DY above its bottom.
click_at() {
  local x=$(($1 < 0 ? X + WIDTH + $1 : X + $1))
  xdotool mousemove "$x" $((Y + HEIGHT - $2)) click 1
  sleep 0.3
}

# A loaded machine may take a while to write the file and take the dialog down.
expect_exit() { wait_for 100 stopped; expect_clean_exit; }
expect_stored_nothing() { cmp -s "$work/settings.ini" "$work/before.ini" || fail "the settings file changed"; }
value_of() { sed -n "s/^$1=//p" "$work/settings.ini"; }

case "$case_name" in
  restore_ok)
    start_dialog /c
    click_at 80 26     # Restore Defaults
    click_at -140 26   # OK
    expect_exit
    want=(ShowClock=1 Hrs12=1 EnableMusic=1 UseDesktop=1 ShowFlame=1 DefGamma=1 Width=1280 Height=1024
          Depth=32 Volume=100 TimeScale=0 Gamma=50 Galaxy=0 VSync=0 MouseExit=0 WideScreen=1 ShowFPS=0)
    for pair in "${want[@]}"; do
      [ "$(value_of "${pair%%=*}")=" = "${pair#*=}=" ] || fail "${pair%%=*} is '$(value_of "${pair%%=*}")', not ${pair#*=}"
    done
    grep -qx 'Path=/opt/somewhere' "$work/settings.ini" || fail "Path was not kept"
    grep -qx '# kept as it is' "$work/settings.ini" || fail "a line of someone else's was lost"
    ;;
  escape)
    start_dialog
    click_at 80 26     # Restore Defaults: changes in memory only
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Escape
    expect_exit
    expect_stored_nothing
    ;;
  close_box)
    start_dialog /c
    click_at 80 26     # Restore Defaults
    python3 "$here/close_window.py" "$window" || fail "cannot ask the dialog to close"
    expect_exit
    expect_stored_nothing
    ;;
  visit)
    start_dialog -c
    click_at -140 75   # Visit...
    wait_for 50 test -s "$work/opened.txt" || fail "xdg-open was not run"
    [ "$(cat "$work/opened.txt")" = "https://vantrelle.org/" ] || fail "opened '$(cat "$work/opened.txt")'"
    running || fail "the dialog closed on Visit..."
    click_at -50 26    # Cancel
    expect_exit
    expect_stored_nothing
    ;;
  owner)
    xev -geometry 200x100+10+10 -name "Dialog owner" >/dev/null 2>&1 &
    owner_pid=$!
    trap 'kill "$owner_pid" 2>/dev/null; cleanup' EXIT
    wait_for 50 xdotool search --name '^Dialog owner$' >/dev/null || fail "no owner window"
    owner=$(xdotool search --name '^Dialog owner$' | head -n 1)
    start_dialog "/c:$owner"
    transient=$(xprop -id "$window" WM_TRANSIENT_FOR)
    [[ "$transient" =~ \#\ (0x[0-9a-f]+) ]] || fail "not transient: $transient"
    [ $((BASH_REMATCH[1])) -eq "$owner" ] || fail "transient for ${BASH_REMATCH[1]}, not $owner"
    kill -TERM "$saver_pid"
    expect_clean_exit
    ;;
  sigterm)
    start_dialog /c
    kill -TERM "$saver_pid"
    expect_clean_exit
    expect_stored_nothing
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
