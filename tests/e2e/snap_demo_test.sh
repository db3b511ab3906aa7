#!/usr/bin/env bash
# snap_demo_test.sh SNAP ARCHIVE: each world that --list names is drawn from its first scene script
# at 2, 3 and 5 s, in one run per world. Every picture must be a 320 x 180 PNG that is neither black
# nor one flat colour, the 2 s and 3 s pictures must differ (the camera moves), and no log is left
# behind. The measured values are printed; the thresholds sit well below what the demo gives
# (mean >= 0.04, deviation >= 0.07, change >= 0.05).
set -u
snap=$1
archive=$2
work=$(mktemp -d /tmp/vantrelle-snap.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
above() { awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value > limit) }'; }

min_mean=0.005
min_deviation=0.02
min_change=0.01
times=(2 3 5)

"$snap" --archive "$archive" --list >list.txt 2>err.txt || fail "--list: $(cat err.txt)"
# World lines start in the first column; their scene scripts follow, indented.
mapfile -t pairs < <(awk '/^[^ ]/ { world = $1; next } world != "" { print world, $1; world = "" }' list.txt)
[ "${#pairs[@]}" -gt 0 ] || fail "no world with a scene script in $archive"
for pair in "${pairs[@]}"; do
  read -r world scene <<<"$pair"
  "$snap" --archive "$archive" --size 320x180 --out "$world" "$world" "$scene" "${times[@]}" >/dev/null 2>err.txt ||
    fail "$world $scene: $(cat err.txt)"
  [ ! -s err.txt ] || fail "$world $scene reported: $(cat err.txt)"
  report="$world $scene:"
  for time in "${times[@]}"; do
    picture="$world-$time.png"
    [ -s "$picture" ] || fail "$world $scene: no picture at $time s"
    read -r size mean deviation < <(convert "$picture" -colorspace gray \
      -format '%wx%h %[fx:mean] %[fx:standard_deviation]\n' info:)
    [ "$size" = 320x180 ] || fail "$world: picture is $size"
    above "$mean" "$min_mean" || fail "$world $scene at $time s: the picture is black (mean $mean)"
    above "$deviation" "$min_deviation" ||
      fail "$world $scene at $time s: the picture is one flat colour (deviation $deviation)"
    report+=" ${time}s mean $mean deviation $deviation,"
  done
  # compare prints "absolute (normalised)" on stderr and exits 1 when the pictures differ.
  change=$(compare -metric RMSE "$world-2.png" "$world-3.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
  [ -n "$change" ] || fail "$world $scene: compare gave no measure"
  above "$change" "$min_change" || fail "$world $scene: the pictures at 2 s and 3 s are alike (RMSE $change)"
  echo "$report change 2s-3s $change"
done
[ ! -e log.txt ] || fail "a log was left behind"
echo "PASS: ${#pairs[@]} worlds"
