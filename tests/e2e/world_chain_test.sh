#!/usr/bin/env bash
# The running show end to end under Xvfb, with an archive packed here from small scripts:
#   world_chain_test.sh PROGRAM SSDPACK
# Four worlds, each with scene scripts of a two-second flight that names the next world, so the
# show runs blue_galaxy -> green_galaxy -> red_galaxy -> station -> blue_galaxy ... whatever galaxy
# and first scene it starts with. TimeScale 3 plays each scene in 0.8 s. The --verbose lines on
# stderr must follow that cycle through every world; then a key ends the show cleanly.
set -u
program=$1
ssdpack=$2

source "$(dirname "$0")/e2e_lib.sh"

declare -A successor=([blue_galaxy]=green_galaxy [green_galaxy]=red_galaxy [red_galaxy]=station
                      [station]=blue_galaxy)
declare -A folder=([blue_galaxy]=blue [green_galaxy]=green [red_galaxy]=red [station]=station)

fixture="$work/fixture"
mkdir -p "$fixture"
cat >"$fixture/env.txt" <<'TXT'
env space
firstpass sky.txt
postpass glow.txt
end
ENV_END
TXT
printf 'ENDWORLD\n' >"$fixture/sky.txt"
printf 'ENDWORLD\n' >"$fixture/glow.txt"
printf 'ENDWORLD\n' >"$fixture/rocks.txt"
printf 'ENDWORLD\n' >"$fixture/dynamic.txt"
{
  for world in blue_galaxy green_galaxy red_galaxy station; do
    echo "world $world"
    # The station has no environment: it draws its own and the dynamic objects only.
    [ "$world" = station ] || echo "env space"
    echo "objects rocks.txt"
    echo "scenedir ${folder[$world]}\\"
    echo "end"
  done
  echo "WORLD_END"
} >"$fixture/worlds.txt"

# Every numbered variant exists, so any first scene plays; "random 0" then always picks scene0.
for world in "${!folder[@]}"; do
  mkdir -p "$fixture/${folder[$world]}"
  for n in 0 1 2 3; do
    cat >"$fixture/${folder[$world]}/scene$n.txt" <<TXT
; $world, variant $n
scene
world ${successor[$world]}
random 0
next scene
KEYFRAMES
keyframe
time 0
position V(0 0 1500)
quaternion Q(0 0 0 1)
end
keyframe
time 2
position V(0 0 1000)
quaternion Q(0 0 0 1)
end
ENDKEYS
fout 1.5 2
end
TXT
  done
done
"$ssdpack" a "$work/data.ssd" "$fixture" >/dev/null || fail "ssdpack could not pack the fixture"

start_xvfb
cat >"$work/settings.ini" <<INI
Path=$work
EnableMusic=0
UseDesktop=1
DefGamma=1
WideScreen=1
Galaxy=1
TimeScale=3
INI
start_saver "$program" --verbose

world_lines() { grep -c '^world: ' "$work/stderr.txt" 2>/dev/null; }
enough_worlds() { [ "$(world_lines)" -ge 6 ]; }
wait_for 600 log_has "Starting main loop" || fail "no main loop within 60 s"
# The start world and five switches: every world entered at least once after the start.
wait_for 150 enough_worlds || fail "only $(world_lines) world lines within 15 s of the show"
running || fail "the saver ended by itself"
xdotool key a
expect_clean_exit
[ "$(tail -c 7 "$work/log.txt")" = "...Exit" ] || fail "the log does not end in ...Exit"

# Lines alternate: "world: W at S s", then "scene: <W's folder>\sceneN.txt at S s".
mapfile -t lines < <(grep -E '^(world|scene): ' "$work/stderr.txt")
number='[0-9]+\.[0-9]{2}'
previous=""
for ((i = 0; i + 1 < ${#lines[@]}; i += 2)); do
  [[ "${lines[$i]}" =~ ^world:\ ([a-z_]+)\ at\ $number\ s$ ]] || fail "line $((i + 1)) '${lines[$i]}' is no world line"
  world=${BASH_REMATCH[1]}
  [ -n "${folder[$world]:-}" ] || fail "unknown world $world"
  if [ -n "$previous" ]; then
    [ "$world" = "${successor[$previous]}" ] || fail "$previous was followed by $world"
    variants=0
  else
    [[ "$world" == *_galaxy ]] || fail "the show started in $world, not a galaxy"
    variants=0-3
  fi
  scene_pattern="^scene: ${folder[$world]}\\\\scene[$variants]\\.txt at $number s\$"
  [[ "${lines[$((i + 1))]}" =~ $scene_pattern ]] || fail "line $((i + 2)) '${lines[$((i + 1))]}' is not a scene of $world"
  previous=$world
done
grep -q 'Scene: .* not open' "$work/log.txt" && fail "a scene script was missing"
echo "PASS: $(world_lines) worlds: $(grep '^world: ' "$work/stderr.txt" | cut -d' ' -f2 | tr '\n' ' ')"
