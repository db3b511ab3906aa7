#!/usr/bin/env bash
# snap_demo_test.sh SNAP ARCHIVE: each world that --list names is drawn one second into its first
# scene script; the picture must be a 320 x 180 PNG with something on it, and no log is left behind.
set -u
snap=$1
archive=$2
work=$(mktemp -d /tmp/vantrelle-snap.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

"$snap" --archive "$archive" --list >list.txt 2>err.txt || fail "--list: $(cat err.txt)"
# World lines start in the first column; their scene scripts follow, indented.
mapfile -t pairs < <(awk '/^[^ ]/ { world = $1; next } world != "" { print world, $1; world = "" }' list.txt)
[ "${#pairs[@]}" -gt 0 ] || fail "no world with a scene script in $archive"
for pair in "${pairs[@]}"; do
  read -r world scene <<<"$pair"
  "$snap" --archive "$archive" --size 320x180 --out "$world" "$world" "$scene" 1 >/dev/null 2>err.txt ||
    fail "$world $scene: $(cat err.txt)"
  [ ! -s err.txt ] || fail "$world $scene reported: $(cat err.txt)"
  read -r size mean < <(convert "$world-1.png" -colorspace gray -format '%wx%h %[fx:mean]\n' info:)
  [ "$size" = 320x180 ] || fail "$world: picture is $size"
  awk -v m="$mean" 'BEGIN { exit !(m > 0.005) }' || fail "$world $scene: the picture is black (mean $mean)"
  echo "$world $scene: mean brightness $mean"
done
[ ! -e log.txt ] || fail "a log was left behind"
