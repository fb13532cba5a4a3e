#!/usr/bin/env bash
# End-to-end test of the keyboard commands under Xvfb, with real X key events from xdotool, on
# the paced sound device: Space switches the microphone on, "r" starts a recording (no naming
# dialog), "Up" raises the microphone fader; the key editor from the Tools menu captures
# Ctrl+Alt+P into the "Up" row, Esc does not close it, Save stores the table, and after a
# restart Ctrl+Alt+P raises the fader; a second start with a ".csv" path brings the question box.
# Screenshots go to the given folder; the checks are on behaviour, not pixels.
#   menus_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/menus-failure.png" 2>/dev/null || true; exit 1; }

# The key editor carries the name of its menu entry; it is the window that takes the input focus
# when it opens.
editor_open() { xdotool search --onlyvisible --pid "$first" --name '^Keyboard shortcuts$' 2>/dev/null | grep -qx "$editor"; }
editor_closed() { ! editor_open; }
focused_dialog() {
  local w
  w=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Keyboard shortcuts" ] && editor=$w
}

start_first() { e2e_start_program "$work/$1.log"; }

# Opens "Keyboard shortcuts ..." from the Tools menu by keyboard from the menu's end.
open_key_editor() {
  xdotool mousemove --window "$main" 62 10 click 1
  sleep 0.5
  xdotool key Up Up Return
  wait_until focused_dialog || fail "the key editor did not open"
  sleep 0.5
}

# The paced sound device: captures a 1000 Hz tone at -12 dBFS, plays into a file.
e2e_paced_device
recordings=$work/recordings
mkdir -p "$recordings" "$(dirname "$settings")"
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n\n[Options]\nDefaultRecordingFolder=%s\n' "$recordings" >"$settings"

# Without a window manager the main window gets the keyboard only when asked for it.
focus_main() {
  xdotool windowfocus --sync "$main"
  sleep 0.3
}
stop_first() {
  kill -TERM "$first"
  set +e; wait "$first"; rc=$?; set -e
  [ "$rc" = 0 ] || fail "program exited $rc"
}
mic_level() { sed -n 's/^MicLevel=//p' "$settings"; }
recording() { ls "$recordings"/*.wav 2>/dev/null | head -1; }
recording_grows() {
  local f
  f=$(recording)
  [ -n "$f" ] && [ "$(stat -c %s "$f")" -gt 200000 ]
}

# ---- single keys drive the live screen ----
start_first first
focus_main
xdotool key space
sleep 1
xdotool key r
wait_until recording_grows || fail "Space and r made no recording"
xdotool key Up
sleep 0.5
import -window root "$shots/live-keys.png"
stop_first
[ "$(mic_level)" = 21 ] || fail "Up left the microphone fader at $(mic_level)"
# The microphone was on: the recording carries the device's tone, not silence.
rms=$(sox "$(recording)" -n stat 2>&1 | sed -n 's/^RMS *amplitude: *//p')
awk -v r="$rms" 'BEGIN { exit !(r > 0.1) }' || fail "the recording is silent (RMS $rms): the microphone stayed off"
echo "Space, r and Up: recording with RMS $rms, fader at $(mic_level)"

# ---- the key editor captures Ctrl+Alt+P into the "Up" row (the eighth) and saves ----
start_first second
open_key_editor
import -window root "$shots/key-editor.png"
# Rows are about 31 pixels high below the buttons and the column headers.
xdotool mousemove --window "$editor" 60 $(( 87 + 7 * 31 )) click 1
sleep 0.3
e2e_key "$editor" ctrl+alt+p || fail "the editor window did not take the keyboard"
e2e_key "$editor" Escape || fail "the editor window did not take the keyboard"
sleep 0.5
editor_open || fail "Esc closed the key editor"
import -window root "$shots/key-editor-captured.png"
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove --window "$editor" $(( WIDTH - 45 )) $(( HEIGHT - 22 )) click 1
wait_until editor_closed || fail "Save did not close the key editor"
bound() { grep -q '^List\\8\\key=80$' "$settings" && grep -q '^List\\8\\modifiers=201326592$' "$settings"; }
wait_until bound || fail "Ctrl+Alt+P was not stored in the Up row"
grep -q '^Size=13$' "$settings" || fail "the table size was not stored"
stop_first

# ---- restart: the binding holds and drives the fader ----
start_first restart
focus_main
xdotool key ctrl+alt+p
sleep 0.5
open_key_editor
import -window root "$shots/key-editor-after-restart.png"
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove --window "$editor" $(( WIDTH - 110 )) $(( HEIGHT - 22 )) click 1
wait_until editor_closed || fail "Cancel did not close the key editor"

# ---- a second start with a phonebook file brings the question box (titled after the program) ----
printf 'profile,Server\n' >"$work/list.csv"
"$program" "$work/list.csv" 2>/dev/null || fail "the second start failed"
question() { xdotool search --onlyvisible --pid "$first" --name '^VESK Kordanel$' 2>/dev/null | grep -vx "$main" | head -1; }
question_open() { [ -n "$(question)" ]; }
question_closed() { [ -z "$(question)" ]; }
wait_until question_open || fail "no question box for the phonebook file"
sleep 0.5
import -window root "$shots/phonebook-question.png"
xdotool windowfocus --sync "$(question)"
xdotool key Escape
wait_until question_closed || fail "No did not close the question box"
stop_first
bound || fail "the binding did not survive the restart"
[ "$(mic_level)" = 22 ] || fail "Ctrl+Alt+P after the restart left the fader at $(mic_level)"
echo "PASS: screenshots in $shots"
