#!/usr/bin/env bash
# End-to-end test of the editor's Render under Xvfb, driven as a person would: a sox-made take is
# the play file, E opens the editor, a drag selects part of the waveform, Publish, Render asks for
# a name in the name dialog, Return renders, and the new file appears beside the take holding
# the selection (sox and ffprobe read it); the take itself is unchanged.
# Screenshots are saved for people to look at; the checks are on behaviour, not pixels.
#   render_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/render-failure.png" 2>/dev/null || true; exit 1; }
for tool in sox ffprobe sha256sum; do command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }; done

rec=$work/recordings
take=$rec/take.wav
mkdir -p "$rec" "$(dirname "$settings")"
sox -n -r 48000 -c 2 -b 16 "$take" synth 10 sine 440 gain -6
e2e_paced_device
# The take is the play file; the update check must not leave this machine.
cat >"$settings" <<EOF
[Files]
Play=$take
[Options]
DefaultRecordingFolder=$rec
[Network]
UpdateBaseURL=https://127.0.0.1:9/
EOF

e2e_start_program "$work/program.log"

e2e_open_editor
eval "$(xdotool getwindowgeometry --shell "$editor")"
# The waveform fills the right of the splitter, above the scroll bar and the transport.
wy=$(( HEIGHT * 50 / 100 ))
xdotool mousemove --window "$editor" $(( WIDTH * 45 / 100 )) "$wy" mousedown 1
xdotool mousemove --window "$editor" $(( WIDTH * 55 / 100 )) "$wy" \
  mousemove --window "$editor" $(( WIDTH * 70 / 100 )) "$wy" mouseup 1
sleep 0.5
import -window root "$shots/render-selection.png"
before=$(sha256sum "$take" | cut -d' ' -f1)

# Publish is the third button of the tool bar (Done, File, Publish, Edit for the bundled fonts);
# its menu holds FTP, then Render.
xdotool mousemove --window "$editor" 152 34 click 1
wait_until has_popup || fail "Publish did not open its menu"
sleep 0.3
import -window root "$shots/render-menu.png"
xdotool key Down Down Return
wait_until has_window "Render" || fail "Render did not ask for a name"
sleep 0.5
import -window root "$shots/render-name.png"
e2e_key "$(window_of "Render")" Return || fail "the render dialog did not take the keyboard"

rendered=$rec/take_final.wav
wait_until test -s "$rendered" || fail "no rendered file: $(ls "$rec")"
sleep 1
import -window root "$shots/render-done.png"
[ "$(sha256sum "$take" | cut -d' ' -f1)" = "$before" ] || fail "the take changed"
[ "$(ffprobe -v error -show_entries stream=bits_per_sample -of csv=p=0 "$rendered")" = 16 ] ||
  fail "ffprobe does not read a 16-bit file"
samples=$(sox --i -s "$rendered")
[ "$samples" -gt 48000 ] && [ "$samples" -lt 480000 ] || fail "the render holds $samples frames, not the selection"
ls -a "$rec" | grep -q '\.render\|\.part' && fail "a temporary file stayed: $(ls -a "$rec")"
kill -0 "$first" 2>/dev/null || fail "the program ended"
echo "render e2e ok: $samples frames"
