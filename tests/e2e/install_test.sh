#!/usr/bin/env bash
# Installs the build into a DESTDIR with prefix /usr and checks what a user's system would get:
#   install_test.sh BUILD_DIR "TOOL;TOOL..." "SIZE;SIZE..."
# then starts the installed program from another folder under Xvfb, with no Path in its settings,
# and checks that it found its data beside its bin/ and wrote its log in the state folder.
set -u
build=$1
IFS=';' read -r -a tools <<<"$2"
IFS=';' read -r -a icon_sizes <<<"$3"

source "$(dirname "$0")/e2e_lib.sh"
stage="$work/stage"
usr="$stage/usr"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.txt" 2>&1 ||
  { cat "$work/install.txt"; fail "cmake --install failed"; }

# Every file, each where it belongs.
expected=(
  bin/vantrelle
  share/vantrelle/data.ssd
  share/xscreensaver/config/vantrelle.xml
  share/applications/screensavers/vantrelle.desktop
  share/applications/vantrelle-settings.desktop
  share/man/man6/vantrelle.6.gz
)
for tool in "${tools[@]}"; do expected+=("bin/$tool" "share/man/man1/$tool.1.gz"); done
for size in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/vantrelle.png"); done
for file in "${expected[@]}"; do
  [ -f "$usr/$file" ] || fail "not installed: /usr/$file"
done
for tool in vantrelle "${tools[@]}"; do
  [ -x "$usr/bin/$tool" ] || fail "/usr/bin/$tool is not executable"
done

# XScreenSaver's link reaches the program, relatively, so it survives a move of the whole tree.
link="$usr/libexec/xscreensaver/vantrelle"
[ -L "$link" ] || fail "no link /usr/libexec/xscreensaver/vantrelle"
[ "$(readlink "$link")" = ../../bin/vantrelle ] || fail "the link points at $(readlink "$link")"
[ -x "$link" ] || fail "the link does not reach an executable"

for entry in screensavers/vantrelle.desktop vantrelle-settings.desktop; do
  out=$(desktop-file-validate "$usr/share/applications/$entry" 2>&1) || fail "desktop-file-validate $entry: $out"
  ! grep -q "error:" <<<"$out" || fail "desktop-file-validate $entry: $out"
done
grep -qx 'Exec=vantrelle --root' "$usr/share/applications/screensavers/vantrelle.desktop" ||
  fail "the screensaver entry does not run vantrelle --root"
grep -qx 'Exec=vantrelle /c' "$usr/share/applications/vantrelle-settings.desktop" ||
  fail "the settings entry does not run vantrelle /c"

xml="$usr/share/xscreensaver/config/vantrelle.xml"
xmllint --noout "$xml" 2>"$work/xmllint.txt" || fail "vantrelle.xml: $(cat "$work/xmllint.txt")"

# Every switch the option file passes is one the program lists in --help, once it has the host options.
help=$("$usr/bin/vantrelle" --help)
if grep -q -- '--root' <<<"$help"; then
  for switch in $(grep -o 'arg[a-z-]*="[^"]*"' "$xml" | sed 's/^[^"]*"--*\([a-z-]*\).*/\1/' | sort -u); do
    grep -q -- "--$switch\b" <<<"$help" || fail "vantrelle.xml passes --$switch, which --help does not list"
  done
else
  echo "NOTE: the program lists no host options yet; the option file's switches were not checked"
fi

for page in "$usr"/share/man/man*/*.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

for size in "${icon_sizes[@]}"; do
  shape=$(identify -format '%wx%h %[channels]' "$usr/share/icons/hicolor/${size}x${size}/apps/vantrelle.png")
  [[ "$shape" == "${size}x${size} srgba"* ]] || fail "the ${size} icon is $shape"
done

# The installed program, started from elsewhere with no Path in its settings.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere" "$work/home"
"$usr/bin/vantrelle" --version | grep -q '^vantrelle ' || fail "the installed program has no --version"
"$usr/bin/ssdpack" l "$usr/share/vantrelle/data.ssd" | grep -q 'env.txt' || fail "ssdpack cannot list the installed archive"

start_xvfb
cat >"$work/settings.ini" <<INI
EnableMusic=0
UseDesktop=1
INI
export HOME="$work/home" XDG_STATE_HOME="$work/state"
cd "$elsewhere" || fail "no folder to start from"
export VANTRELLE_CONFIG="$work/settings.ini" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$link" /s >"$work/stdout.txt" 2>"$work/stderr.txt" &
saver_pid=$!

log="$work/state/vantrelle/log.txt"
in_log() { grep -q "$1" "$log" 2>/dev/null; }
wait_for 600 in_log "Starting main loop" || { cp "$log" "$work/log.txt" 2>/dev/null; fail "no main loop within 60 s"; }
kill -TERM "$saver_pid"
expect_clean_exit
cp "$log" "$work/log.txt"  # for fail's report

grep -qxF "Path is <$usr/share/vantrelle>" "$log" || fail "the program did not take its installed data folder"
grep -qxF 'Load texture <load.jpg> ...done' "$log" || fail "the loading picture was not read from the archive"
grep -qF 'Load mesh <meshes\sphere.dat> ...done' "$log" || fail "the meshes were not read from the archive"
! grep -q 'failed!\|not open' "$log" || fail "content was missing"
[ ! -e "$elsewhere/log.txt" ] || fail "a log was left in the starting folder"
[ ! -e "$usr/share/vantrelle/log.txt" ] || fail "a log was written into the installed data folder"
echo "PASS: install"
