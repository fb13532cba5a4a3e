#!/usr/bin/env bash
# End-to-end test of the editor's file and play-list pane under Xvfb, driven as a person would:
# a play list of two sox-made takes is the play file, E opens the editor showing its rows, File,
# Rename asks for the row's new name in the name dialog, and the play list on disk keeps it.
# Screenshots are saved for people to look at; the checks are on behaviour, not pixels.
#   pane_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/pane-failure.png" 2>/dev/null || true; exit 1; }
command -v sox >/dev/null || { echo "missing sox"; exit 1; }

rec=$work/recordings
list=$rec/show.lpl
mkdir -p "$rec" "$(dirname "$settings")"
sox -n -r 48000 -c 2 -b 16 "$rec/take.wav" synth 4 sine 440 gain -6
sox -n -r 48000 -c 2 -b 16 "$rec/other.wav" synth 2 sine 880 gain -6
printf '[size]\nsize=2\n\n[item_0]\nname=take.wav\n\n[item_1]\nname=other.wav\n' >"$list"
e2e_paced_device
cat >"$settings" <<EOF2
[Files]
Play=$list
[Options]
DefaultRecordingFolder=$rec
[Network]
UpdateBaseURL=https://127.0.0.1:9/
EOF2

e2e_start_program "$work/program.log"
e2e_open_editor
import -window root "$shots/pane-playlist.png"

# File is the second button of the tool bar (Done, File, Publish, Edit); with a play list its
# menu holds Open, Import, Save as, Rename, Delete file.
xdotool mousemove --window "$editor" 96 34 click 1
wait_until has_popup || fail "File did not open its menu"
sleep 0.3
import -window root "$shots/pane-menu.png"
xdotool key Down Down Down Down Return
wait_until has_window "Rename" || fail "Rename did not ask for a name"
sleep 0.5
import -window root "$shots/pane-rename.png"
dialog=$(window_of "Rename")
e2e_key "$dialog" ctrl+a || fail "the dialog window did not take the keyboard"
xdotool type --window "$dialog" "Opening"
e2e_key "$dialog" Return || fail "the dialog window did not take the keyboard"
wait_until grep -q '^friendly-name=Opening' "$list" || fail "the play list did not keep the name: $(cat "$list")"
sleep 0.5
import -window root "$shots/pane-renamed.png"
grep -q '^name=take.wav' "$list" || fail "the row's file changed: $(cat "$list")"
[ -f "$rec/take.wav" ] && [ -f "$rec/other.wav" ] || fail "a file was renamed: $(ls "$rec")"
kill -0 "$first" 2>/dev/null || fail "the program ended"
echo "pane e2e ok"
