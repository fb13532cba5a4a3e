#!/usr/bin/env bash
# End-to-end test of the editor's edit operations under Xvfb, driven with xdotool: the program
# starts with a sox-made recording as its play file, E opens the editor on it, a drag selects a
# stretch, Edit, Cut removes it from the file (checked with sox's view of the file's length),
# Escape (Revert) asks before it throws the cut away and keeps it on Escape, Edit, Undo brings the same bytes back (sha256), Done closes the editor.
# Screenshots go to the given folder; the checks are on behaviour, not pixels.
#   editops_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/editops-failure.png" 2>/dev/null || true; exit 1; }
command -v sox >/dev/null || { echo "missing sox"; exit 1; }

samples() { sox --i -s "$take" 2>/dev/null; }
length_is() { [ "$(samples)" = "$1" ]; }
sha_is() { [ "$(sha256sum "$take" | cut -d' ' -f1)" = "$1" ]; }

# Opens the editor's Edit menu (the tool button right of Done) and picks the entry `n` steps down.
edit_menu_entry() {
  # The button opens its menu when held.
  xdotool mousemove "$edit_x" "$edit_y"
  sleep 0.2
  xdotool mousedown 1
  sleep 1.2
  xdotool mouseup 1
  sleep 0.3
  import -window root "$shots/$2"
  local i
  for i in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}

recordings=$work/recordings
mkdir -p "$recordings" "$(dirname "$settings")"
take=$recordings/take.wav
sox -n -r 48000 -c 2 -b 24 "$take" synth 20 sine 300-900 gain -6
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n\n[Options]\nDefaultRecordingFolder=%s\n\n[Files]\nPlay=%s\n' \
  "$recordings" "$take" >"$settings"

e2e_start_program "$work/program.log"
e2e_open_editor
geometry=$(xdotool getwindowgeometry "$editor")
read -r X Y < <(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$geometry")
read -r WIDTH HEIGHT < <(sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' <<<"$geometry")
echo "editor at $X,$Y size ${WIDTH}x$HEIGHT ($editor)"
# The tool bar: Done, File, Publish, Edit from the left.
edit_x=$(( X + 211 ))
edit_y=$(( Y + 34 ))
wy=$(( Y + HEIGHT * 55 / 100 ))
# A drag over the middle of the waveform selects a stretch inside the file.
xdotool mousemove $(( X + WIDTH * 30 / 100 )) "$wy"
sleep 0.2
xdotool mousedown 1
for p in 32 36 40 45 50 55; do
  xdotool mousemove $(( X + WIDTH * p / 100 )) "$wy"
  sleep 0.1
done
xdotool mouseup 1
sleep 0.5
import -window root "$shots/editops-selected.png"
# Selecting stores the selection in the file; the bytes from here on are the ones undo restores.
before=$(sha256sum "$take" | cut -d' ' -f1)
full=$(samples)

# Edit menu with nothing undone yet: Crop, Delete, Cut, ... -> Cut is three steps down.
edit_menu_entry 3 editops-edit-menu.png
wait_until sh -c "[ \"\$(sox --i -s '$take' 2>/dev/null)\" -lt $full ]" || fail "Cut did not shorten the file"
sleep 0.5
import -window root "$shots/editops-cut.png"
[ "$(sox --i -b "$take")" = 24 ] || fail "the cut file is no longer 24-bit"
cut_sha=$(sha256sum "$take" | cut -d' ' -f1)

# Escape is Revert, which would throw the cut away: it asks first, and Escape on the question
# keeps the cut.
xdotool windowactivate --sync "$editor" 2>/dev/null || true
e2e_key "$editor" Escape || fail "the editor window did not take the keyboard"
wait_until has_window "Revert" || fail "Escape reverted (or did nothing) without asking"
sleep 0.5
import -window root "$shots/editops-revert-question.png"
xdotool key Escape
wait_until no_window "Revert" || fail "Escape did not close the question"
sleep 0.5
sha_is "$cut_sha" || fail "answering the question with Escape lost the cut"
has_window "VESK EDIT" || fail "the editor closed"

# Now Undo (1) heads the menu: one step down.
edit_menu_entry 1 editops-undo-menu.png
wait_until sha_is "$before" || fail "Undo did not restore the file byte for byte"
sleep 0.5
import -window root "$shots/editops-undone.png"

# "Done" is the first button of the tool bar.
xdotool mousemove $(( X + 57 )) $(( Y + 34 ))
sleep 0.2
xdotool click 1
wait_until sh -c "! xdotool search --onlyvisible --name '^VESK EDIT\$' >/dev/null 2>&1" || fail "Done did not close the editor"
kill -0 "$first" 2>/dev/null || fail "the program ended when the editor closed"
echo "editops e2e passed"
