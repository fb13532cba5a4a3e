#!/usr/bin/env bash
# The program installed as a desktop program, under Xvfb: `cmake --install` into a temporary
# prefix puts the program, its icon (hicolor theme) and its desktop entry in place, and
# desktop-file-validate accepts the entry. With the entry made the handler of "vesk" links
# (xdg-mime default, in a private XDG configuration), `xdg-open "vesk://..."` starts the installed
# program with the link, whose station arrives in the web links phonebook; a second link opened
# while it runs is handed to the running program and the second start ends.
#   install_e2e.sh <program> <screenshot folder>   (the build folder is the program's ../..)
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/install-failure.png" 2>/dev/null || true; exit 1; }

for tool in cmake desktop-file-validate xdg-open xdg-mime identify; do
  command -v "$tool" >/dev/null || fail "missing $tool"
done
build=$(dirname "$(dirname "$program")")
prefix=$work/prefix
phonebooks="$XDG_CONFIG_HOME/VeskKordanel/Phonebooks"

# ---- the installed files ----
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }
installed=$prefix/bin/vesk-kordanel
entry=$prefix/share/applications/vesk-kordanel.desktop
icon=$prefix/share/icons/hicolor/256x256/apps/vesk-kordanel.png
[ -x "$installed" ] || fail "no program at $installed"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG 256x256" ] || fail "no 256x256 PNG icon at $icon"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
grep -qx 'Exec=vesk-kordanel %u' "$entry" || fail "the entry does not start the program with the link"
grep -qx 'MimeType=x-scheme-handler/vesk;' "$entry" || fail "the entry does not handle vesk links"
grep -qx 'Icon=vesk-kordanel' "$entry" || fail "the entry does not name the installed icon"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"

# ---- the desktop sees the prefix, and the entry handles vesk links ----
export PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share:/usr/share"
unset BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION
xdg-mime default vesk-kordanel.desktop x-scheme-handler/vesk
[ "$(xdg-mime query default x-scheme-handler/vesk)" = "vesk-kordanel.desktop" ] ||
  fail "xdg-mime did not make the entry the handler"

# The update check must not leave this machine: its base address is a closed local port.
mkdir -p "$(dirname "$settings")"
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n' >"$settings"

# The installed program's visible main window: its process id.
installed_program() {
  local w p
  for w in $(xdotool search --onlyvisible --name "^VESK Kordanel\$" 2>/dev/null || true); do
    p=$(xdotool getwindowpid "$w" 2>/dev/null || true)
    [ -n "$p" ] && [ "$(readlink -f "/proc/$p/exe" 2>/dev/null)" = "$(readlink -f "$installed")" ] && { echo "$p"; return 0; }
  done
  return 1
}
has_installed_program() { installed_program >/dev/null; }
in_web_links() { grep -q "$1" "$phonebooks/URI.csv" 2>/dev/null; }

# ---- a clicked link starts the program ----
link='vesk://127.0.0.1:5012?Name=Desktop%20link%20studio'
# xdg-open waits for the program it starts; it runs beside the test. The display is held while the
# program starts (see e2e_hold_display): this script's own window searches come and go meanwhile.
e2e_hold_display
xdg-open "$link" >"$work/xdg-open-1.log" 2>&1 &
opener=$!
pids+=("$opener")
wait_until has_installed_program || fail "xdg-open did not start the installed program ($(cat "$work/xdg-open-1.log"))"
first=$(installed_program)
pids+=("$first")
e2e_release_display "$first"
tr '\0' '\n' <"/proc/$first/cmdline" | grep -qxF "$link" || fail "the program did not get the link: $(tr '\0' ' ' <"/proc/$first/cmdline")"
wait_until in_web_links "Desktop link studio" || fail "the link's station is not in the web links phonebook"
sleep 0.5
import -window root "$shots/installed-link.png"

# ---- a second link goes to the running program ----
xdg-open 'vesk://127.0.0.1:5014?Name=Second%20link%20studio' >"$work/xdg-open-2.log" 2>&1 &
second=$!
pids+=("$second")
wait_until in_web_links "Second link studio" || fail "the second link's station did not arrive"
gone() { ! kill -0 "$second" 2>/dev/null; }
wait_until gone || fail "the second start did not end"
set +e; wait "$second"; rc=$?; set -e
[ "$rc" = 0 ] || fail "xdg-open of the second link exited $rc ($(cat "$work/xdg-open-2.log"))"
[ "$(installed_program)" = "$first" ] || fail "the running program is no longer the first one"
import -window root "$shots/installed-second-link.png"

kill -TERM "$first"
ended() { ! kill -0 "$first" 2>/dev/null; }
wait_until ended || fail "the program did not end on SIGTERM"
echo "PASS: installed into $prefix, links reached the program"
