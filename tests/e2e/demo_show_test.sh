#!/usr/bin/env bash
# The demo show end to end under Xvfb, at the fastest camera speed (scene time runs twice as fast):
#   demo_show_test.sh PROGRAM ARCHIVE
# Within 60 s of the main loop (120 s of scene time) the show must enter at least three distinct
# worlds, as --verbose reports them on stderr. A screenshot every 10 s along the way must be above
# black (one taken in the black between two fades is taken again), and no two in a row alike. Then a
# key ends the show cleanly.
set -u
program=$1
archive=$2

source "$(dirname "$0")/e2e_lib.sh"

# Measured on the demo: grey means of 0.036 to 0.10, RMSE of 0.12 to 0.19 between two in a row.
min_mean=0.005
min_change=0.01
wanted_worlds=3
shot_every=10
longest_wait=60

above() { awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value > limit) }'; }
grey_mean() { convert "$1" -colorspace gray -format '%[fx:mean]' info:; }
# A screenshot of the screen; one that falls into the black between two worlds' fades is taken
# again half a second later, up to three times.
take_shot() {
  for ((try = 1; try <= 3; try++)); do
    import -window root "$1" || fail "no screenshot $(basename "$1")"
    above "$(grey_mean "$1")" "$min_mean" && return
    echo "$(basename "$1") is black, within a fade: taken again"
    sleep 0.5
  done
}
distinct_worlds() { grep '^world: ' "$work/stderr.txt" 2>/dev/null | cut -d' ' -f2 | sort -u | wc -l; }

[ -s "$archive" ] || fail "no archive at $archive"
ln -s "$(realpath "$archive")" "$work/data.ssd"
start_xvfb
cat >"$work/settings.ini" <<INI
Path=$work
EnableMusic=0
UseDesktop=1
INI
start_saver "$program" --verbose --speed fastest

started=$SECONDS
wait_for 600 log_has "Starting main loop" || fail "no main loop within 60 s"
echo "main loop after $((SECONDS - started)) s"
shots=()
shown=$SECONDS
next_shot=$shot_every
while ((SECONDS - shown < longest_wait)); do
  sleep 1
  running || fail "the saver ended by itself"
  if ((SECONDS - shown >= next_shot)); then
    shot="$work/shot-$((SECONDS - shown)).png"
    take_shot "$shot"
    shots+=("$shot")
    next_shot=$((next_shot + shot_every))
  fi
  [ "$(distinct_worlds)" -ge "$wanted_worlds" ] && [ "${#shots[@]}" -ge 2 ] && break
done
xdotool key a
expect_clean_exit
[ "$(tail -c 7 "$work/log.txt")" = "...Exit" ] || fail "the log does not end in ...Exit"

grep -E '^(world|scene): ' "$work/stderr.txt"
worlds=$(grep '^world: ' "$work/stderr.txt" | cut -d' ' -f2 | tr '\n' ' ')
echo "worlds after $((SECONDS - shown)) s: $worlds"
[ "$(distinct_worlds)" -ge "$wanted_worlds" ] ||
  fail "only $(distinct_worlds) distinct worlds within $longest_wait s: $worlds"
grep -q '^scene: ' "$work/stderr.txt" || fail "no scene line on stderr"

previous=""
for shot in "${shots[@]}"; do
  name=$(basename "$shot" .png)
  mean=$(grey_mean "$shot")
  above "$mean" "$min_mean" || fail "$name is black (mean $mean)"
  line="$name: mean $mean"
  if [ -n "$previous" ]; then
    # compare prints "absolute (normalised)" on stderr and exits 1 when the pictures differ.
    change=$(compare -metric RMSE "$previous" "$shot" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    [ -n "$change" ] || fail "compare gave no measure for $name"
    above "$change" "$min_change" || fail "$name is like the screenshot before it (RMSE $change)"
    line+=", change $change"
  fi
  echo "$line"
  previous=$shot
done
echo "PASS: $(distinct_worlds) distinct worlds, ${#shots[@]} screenshots"
