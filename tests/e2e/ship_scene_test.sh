#!/usr/bin/env bash
# ship_scene_test.sh SNAP SSDPACK ARCHIVE: the demo's convoy scene in the lava world, drawn from
# four archives that differ only in dynamic.txt: no ships, the hulls alone, the hulls with their
# engine flames, and the whole file with the ships' lights. Each step must add its own pixels to
# the picture: the hulls a large patch, the flames a bluish or orange glow, the lights small bright
# spots away from the flames (whose random flicker differs from run to run). The counts are
# printed; the thresholds sit well below what the demo gives. The scene has no dust, and its
# pictures are stepped frame by frame, so nothing but the flames' flicker depends on chance.
set -u
snap=$1
ssdpack=$2
archive=$3
work=$(mktemp -d /tmp/vantrelle-ships.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
at_least() { awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value >= limit) }'; }

world=lava
scene=convoy0.txt
time=2
size=480x270
min_hull_pixels=2000
min_flame_pixels=150
min_light_pixels=40

"$ssdpack" x "$archive" -d full >/dev/null || fail "cannot extract $archive"
[ -s full/dynamic.txt ] || fail "$archive holds no dynamic.txt"

# dynamic.txt without the blocks of the kinds named: a block runs from its kind line to "end".
without() {
  awk -v drop="$1" '
    inside { if ($1 == "end") inside = 0; next }
    { split(drop, kinds, ","); for (k in kinds) if ($1 == kinds[k]) { inside = 1; next } }
    { print }' full/dynamic.txt
}

# variant NAME: packs the extracted entries with dynamic.txt taken from standard input.
variant() {
  rm -rf stage && cp -r full stage && cat >stage/dynamic.txt || fail "cannot stage $1"
  (cd stage && mapfile -t entries < <(find . -type f | sed 's|^\./||' | sort) &&
    "$ssdpack" a -m0 "../$1.ssd" "${entries[@]}" >/dev/null) || fail "cannot pack $1"
}

printf 'ENDWORLD\n' | variant none
without flame,flare | variant hulls
without flare | variant flames
variant lights <full/dynamic.txt
grep -q '^mesh' stage/dynamic.txt && grep -q '^flame' stage/dynamic.txt && grep -q '^flare' stage/dynamic.txt ||
  fail "the demo's dynamic.txt lacks meshes, flames or flares"

for name in none hulls flames lights; do
  "$snap" --archive "$name.ssd" --size "$size" --out "$name" "$world" "$scene" "$time" >/dev/null 2>err.txt ||
    fail "$name: $(cat err.txt)"
  [ -s "$name-$time.png" ] || fail "$name: no picture"
done

# Pixels of $2 brighter than $1 by more than $3 (grey levels 0..1), optionally where $4 and $5
# are alike (differ by less than 0.02).
brighter() {
  local mask="" args=("$1-$time.png" "$2-$time.png")
  if [ $# -ge 5 ]; then args+=("$4-$time.png" "$5-$time.png"); mask=" && abs(u[2] - u[3]) < 0.02"; fi
  convert "${args[@]}" -colorspace gray -fx "(u[1] - u[0] > $3$mask) ? 1 : 0" -format '%[fx:mean*w*h]' info:
}
# Pixels where $2 adds more blue and red together than green to $1: the flames' glow, not grey hull.
glow() {
  convert "$1-$time.png" "$2-$time.png" -fx "(u[1].b - u[0].b > 0.12 || u[1].r - u[0].r > 0.12) && abs((u[1].b - u[0].b) - (u[1].r - u[0].r)) > 0.08 ? 1 : 0" \
    -format '%[fx:mean*w*h]' info:
}

hull=$(brighter none hulls 0.08)
flame=$(glow hulls flames)
light=$(brighter flames lights 0.15 hulls flames)
echo "hull pixels $hull, flame pixels $flame, light pixels $light"
at_least "$hull" "$min_hull_pixels" || fail "no ship hull shows ($hull pixels)"
at_least "$flame" "$min_flame_pixels" || fail "no engine flame shows ($flame pixels)"
at_least "$light" "$min_light_pixels" || fail "no ship light shows ($light pixels)"
echo "PASS"
