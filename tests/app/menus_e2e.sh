#!/usr/bin/env bash
# End-to-end test of the keyboard commands under Xvfb, with real X key events from xdotool:
# the key editor from the Tools menu captures Ctrl+Alt+P into a row, Esc does not close it,
# Save stores the table, and after a restart the binding is still in force.
# Screenshots go to the given folder; the checks are on behaviour, not pixels.
#   menus_e2e.sh <program> <screenshot folder>
set -euo pipefail

if [ "${1:-}" != "--inner" ]; then
  program=$(readlink -f "$1")
  shots=$2
  for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
  done
  mkdir -p "$shots"
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inner "$program" "$(readlink -f "$shots")"
fi

program=$2
shots=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM QT_PLUGIN_PATH
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
settings="$XDG_CONFIG_HOME/Quarnell/VESK Kordanel.conf"
deadline=60

fail() { echo "FAIL: $*"; import -window root "$shots/menus-failure.png" 2>/dev/null || true; exit 1; }

# Waits until a command succeeds, for up to the deadline.
wait_until() {
  local end=$(( $(date +%s) + deadline ))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# The id of a visible window of the program with exactly this title.
window_of() { xdotool search --onlyvisible --pid "$first" --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window_of "$1")" ]; }
# Several hidden-then-shown dialogs share the title "Dialog": the key editor is the one that
# takes the input focus when it opens.
editor_open() { xdotool search --onlyvisible --pid "$first" --name '^Dialog$' 2>/dev/null | grep -qx "$editor"; }
editor_closed() { ! editor_open; }
focused_dialog() {
  local w
  w=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Dialog" ] && editor=$w
}

start_first() {
  "$program" 2>"$work/$1.log" &
  pids+=($!)
  first=$!
  wait_until has_window "VESK Kordanel" || fail "no main window"
  main=$(window_of "VESK Kordanel")
  sleep 1
}

# Opens "Keyboard shortcuts ..." from the Tools menu by keyboard from the menu's end.
open_key_editor() {
  xdotool mousemove --window "$main" 62 10 click 1
  sleep 0.5
  xdotool key Up Up Return
  wait_until focused_dialog || fail "the key editor did not open"
  sleep 0.5
}

mkdir -p "$(dirname "$settings")"
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n' >"$settings"

# ---- capture Ctrl+Alt+P into the first row and save ----
start_first first
open_key_editor
import -window root "$shots/key-editor.png"
# The first row's key cell lies below the button row and the column headers.
xdotool mousemove --window "$editor" 60 80 click 1
sleep 0.3
xdotool key --window "$editor" ctrl+alt+p
xdotool key --window "$editor" Escape
sleep 0.5
editor_open || fail "Esc closed the key editor"
import -window root "$shots/key-editor-captured.png"
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove --window "$editor" $(( WIDTH - 45 )) $(( HEIGHT - 22 )) click 1
wait_until editor_closed || fail "Save did not close the key editor"
bound() { grep -q '^List\\1\\key=80$' "$settings" && grep -q '^List\\1\\modifiers=201326592$' "$settings"; }
wait_until bound || fail "Ctrl+Alt+P was not stored in the first row"
grep -q '^Size=13$' "$settings" || fail "the table size was not stored"

# ---- restart: the binding holds ----
kill -TERM "$first"
wait "$first" 2>/dev/null || true
start_first restart
open_key_editor
import -window root "$shots/key-editor-after-restart.png"
bound || fail "the binding did not survive the restart"
kill -TERM "$first"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "program exited $rc"
echo "PASS: screenshots in $shots"
