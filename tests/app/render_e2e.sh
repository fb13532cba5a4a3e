#!/usr/bin/env bash
# End-to-end test of the editor's Render under Xvfb, driven as a person would: a sox-made take is
# the play file, E opens the editor, a drag selects part of the waveform, Publish, Render asks for
# a name in the name dialog, Return renders, and the new file appears beside the take holding
# the selection (sox and ffprobe read it); the take itself is unchanged.
# Then, in the dark look, the light look and German, a take whose name takes the system's 255
# bytes: the editor stays on the screen with the name shortened under the waveform (its tool tip
# holds it whole), and Render writes the selection under the name it proposes, which fits.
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
kill -TERM "$first"
wait "$first" 2>/dev/null || true

# A name of 251 bytes before ".wav", of words with accents and a dash, made up with "x".
long_base=$(python3 -c '
words = "Interview Bürgermeisterin Tromsø – Rohschnitt ohne Musik, Fassung "
name, i = "", 0
while len((name + words[i % len(words)]).encode()) <= 251:
    name += words[i % len(words)]
    i += 1
print(name + "x" * (251 - len(name.encode())))')
[ "$(printf '%s.wav' "$long_base" | wc -c)" = 255 ] || fail "the long name is not 255 bytes"

# One look: its settings, the editor on the long take, Render through the name dialog (titled
# `title` in the look's language).
render_long() {
  local look=$1 theme=$2 language=$3 title=$4
  local folder=$work/long-$look
  local long=$folder/$long_base.wav
  mkdir -p "$folder"
  sox -n -r 48000 -c 2 -b 16 "$long" synth 10 sine 440 gain -6
  # The settings file holds the path as Qt writes it: every character as "\x" and its UTF-16 code,
  # so that its commas and accents stay as they are.
  local escaped
  escaped=$(python3 -c '
import sys
units = sys.argv[1].encode("utf-16-be")
print("".join("\\x%04x" % int.from_bytes(units[i:i + 2], "big") for i in range(0, len(units), 2)))' "$long")
  printf '[Files]\nPlay=%s\n[Options]\nDefaultRecordingFolder=%s\nThemeStyle=%s\nLanguageSet=%s\n[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n' \
    "$escaped" "$folder" "$theme" "$language" >"$settings"
  e2e_start_program "$work/program-$look.log"
  e2e_open_editor
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  # The Xvfb screen is 1024 pixels wide.
  [ "$WIDTH" -le 1024 ] || fail "$look: the editor is $WIDTH pixels wide, more than the screen"
  # The name under the waveform, with its tool tip.
  xdotool mousemove --window "$editor" 60 $(( HEIGHT - 66 ))
  sleep 1.5
  import -window root "$shots/render-long-$look-name.png"
  local wy=$(( HEIGHT * 50 / 100 ))
  xdotool mousemove --window "$editor" $(( WIDTH * 45 / 100 )) "$wy" mousedown 1
  xdotool mousemove --window "$editor" $(( WIDTH * 55 / 100 )) "$wy" \
    mousemove --window "$editor" $(( WIDTH * 70 / 100 )) "$wy" mouseup 1
  sleep 0.5
  local before
  before=$(sha256sum "$long" | cut -d' ' -f1)
  xdotool mousemove --window "$editor" 152 34 click 1
  wait_until has_popup || fail "$look: Publish did not open its menu"
  sleep 0.3
  xdotool key Down Down Return
  wait_until has_window "$title" || fail "$look: Render did not ask for a name"
  sleep 0.5
  import -window root "$shots/render-long-$look-dialog.png"
  e2e_key "$(window_of "$title")" Return || fail "$look: the render dialog did not take the keyboard"
  rendered_of() { ls "$folder" | grep '_final\.wav$'; }
  wait_until rendered_of >/dev/null || fail "$look: no rendered file: $(ls -A "$folder")"
  local rendered
  rendered=$(rendered_of)
  wait_until test -s "$folder/$rendered" || fail "$look: the rendered file stays empty"
  sleep 1
  import -window root "$shots/render-long-$look-done.png"
  [ "$(printf '%s' "$rendered" | wc -c)" -le 255 ] || fail "$look: the rendered file's name is too long"
  [ "${long_base:0:60}" = "${rendered:0:60}" ] || fail "$look: the rendered file is not named after the take: $rendered"
  [ "$(sha256sum "$long" | cut -d' ' -f1)" = "$before" ] || fail "$look: the take changed"
  local frames
  frames=$(sox --i -s "$folder/$rendered")
  [ "$frames" -gt 48000 ] && [ "$frames" -lt 480000 ] || fail "$look: the render holds $frames frames"
  [ "$(ls -A "$folder" | wc -l)" = 2 ] || fail "$look: more than the take and its render: $(ls -A "$folder")"
  kill -0 "$first" 2>/dev/null || fail "$look: the program ended"
  kill -TERM "$first"
  wait "$first" 2>/dev/null || true
  echo "render e2e, $look, a name of 255 bytes: ok, $frames frames in $(printf '%s' "$rendered" | wc -c) bytes of name"
}
render_long dark 1 31 Render
render_long light 0 31 Render
render_long german-dark 1 42 Rendern
