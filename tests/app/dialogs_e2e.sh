#!/usr/bin/env bash
# End-to-end test of the file-name dialog and the import dialog under Xvfb, driven as a person
# would with xdotool: File, "Choose file for recording" opens the name dialog, a typed name with
# characters no file name takes is stored cleaned; a second start handing over an ffmpeg-made
# ".mp2" opens the import question in the first instance, "Import to Recordings" decodes it into
# the recording folder with the progress bar running, and the result plays as long as the source;
# a 24-bit WAV handed over the same way is copied there byte for byte, the source left as it was,
# and each time a message says where the file went;
# the editor's File, Import picks a typed MP3 file (Layer III with an ID3v2 tag), imports it and
# shows it as its file.
# Screenshots go to the given folder; the checks are on behaviour, not pixels.
#   dialogs_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/dialogs-failure.png" 2>/dev/null || true; exit 1; }

# Both conditions must hold (xdotool takes either by default).
no_window() { [ -z "$(window_of "$1")" ]; }
stored() { grep -q "$1" "$settings" 2>/dev/null; }

# Opens the menu under a point of a window, takes its second entry by keyboard and waits for the
# window of that title; its id lands in $opened.
second_entry() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.5
  xdotool key Down Down Return
  wait_until has_window "$4" || fail "the menu's second entry did not open \"$4\""
  opened=$(window_of "$4")
  sleep 0.5
}

for tool in ffmpeg ffprobe; do command -v "$tool" >/dev/null || fail "missing $tool"; done
recordings=$work/recordings
music="$work/Müsic folder"
mkdir -p "$recordings" "$music" "$(dirname "$settings")"
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n\n[Options]\nDefaultRecordingFolder=%s\n' "$recordings" >"$settings"
# Long enough that the progress bar is seen moving on a loaded machine.
song="$music/Song – Übergabe.mp2"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=240" -ac 2 \
  -c:a mp2 -b:a 192k "$song" || fail "ffmpeg could not make the MP2 file"
# xdotool types ASCII only: the file picked by typing lies in a folder of plain letters.
jingles=$work/jingles
mkdir -p "$jingles"
jingle="$jingles/Jingle.mp3"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=880:sample_rate=44100:duration=5" -ac 2 \
  -c:a libmp3lame -b:a 128k -metadata title=Jingle "$jingle" || fail "ffmpeg could not make the MP3 file"

e2e_start_program "$work/first.log"

# ---- File, "Choose file for recording": the name dialog with its name format ----
second_entry "$main" 20 10 "Choose file to record to..."
names=$opened
import -window root "$shots/name-dialog.png"
# A click into the name field gives it the keyboard (there is no window manager).
xdotool mousemove --window "$names" 250 50 click 1
wait_until has_focus "$names" || fail "the name dialog did not take the keyboard"
xdotool key ctrl+a
xdotool type --delay 30 'E2E: Morning/Show?'
sleep 0.3
import -window root "$shots/name-dialog-typed.png"
xdotool key Return
wait_until no_window "Choose file to record to..." || fail "OK did not close the name dialog"
wait_until stored '^Record=E2E MorningShow$' || fail "the cleaned name was not stored"
# The settings reach the file in more than one write.
wait_until stored '^RecordFormat=%b_%n$' || fail "the name format was not kept"
wait_until stored '^ChooseName=@Rect' || fail "the name dialog's rectangle was not stored"

# Waits for the window of a title, presses a key in it and waits until it is gone; screenshots
# before and after the key when names are given.
answer_window() {
  local window
  wait_until has_window "$1" || fail "\"$1\" did not open"
  window=$(window_of "$1")
  sleep 0.5
  [ -z "${3:-}" ] || import -window root "$shots/$3"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key "$2"
  sleep 0.3
  [ -z "${4:-}" ] || import -window root "$shots/$4"
  wait_until no_window "$1" || fail "\"$1\" did not close"
}

# Answers the import question with "Import to Recordings", which has the keyboard focus as the
# dialog's first button; screenshots before and while importing when names are given.
import_to_recordings() { answer_window "Audio file import" space "${1:-}" "${2:-}"; }

# Answers the message that tells where an import handed to the program went with OK.
told_where() { answer_window "Import to Recordings" Return "${1:-}"; }

# ---- a second start hands over an MP2 file: the import question in the first instance ----
"$program" "$song" 2>/dev/null || fail "the second start failed"
import_to_recordings import-dialog.png import-progress.png
told_where import-done.png
wav="$recordings/Song – Übergabe.wav"
[ -f "$wav" ] || fail "no imported file: $(ls "$recordings")"
dur_in=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$song")
dur_out=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$wav")
codec=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$wav")
[ "$codec" = pcm_s16le ] || fail "the imported file is $codec"
awk -v a="$dur_in" -v b="$dur_out" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.1) }' ||
  fail "imported $dur_out s of $dur_in s"
echo "imported $dur_out s of $dur_in s as $codec"

# A second import of the same file never replaces the first.
before=$(sha256sum "$wav" | cut -d' ' -f1)
"$program" "$song" 2>/dev/null || fail "the third start failed"
import_to_recordings
told_where
[ -f "$recordings/Song – Übergabe_2.wav" ] || fail "the second import did not take a new name: $(ls "$recordings")"
[ "$(sha256sum "$wav" | cut -d' ' -f1)" = "$before" ] || fail "the first import was replaced"
kill -0 "$first" 2>/dev/null || fail "the program ended"

# ---- a second start hands over a 24-bit WAV file: copied into the recording folder as it is ----
take="$music/Take – 24 bit.wav"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=660:sample_rate=48000:duration=3" -ac 2 \
  -c:a pcm_s24le "$take" || fail "ffmpeg could not make the WAV file"
take_sum=$(sha256sum "$take" | cut -d' ' -f1)
"$program" "$take" 2>/dev/null || fail "the WAV's start failed"
import_to_recordings import-wav-dialog.png
told_where import-wav-done.png
[ -f "$recordings/Take – 24 bit.wav" ] || fail "the WAV was not copied: $(ls "$recordings")"
[ "$(sha256sum "$recordings/Take – 24 bit.wav" | cut -d' ' -f1)" = "$take_sum" ] || fail "the copy differs from the WAV"
[ "$(sha256sum "$take" | cut -d' ' -f1)" = "$take_sum" ] || fail "importing changed the source"

# ---- the editor's Import ----
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
e2e_key "$main" e || fail "the main window did not take the keyboard"
wait_until has_window "VESK EDIT" || fail "E did not open the audio editor"
editor=$(window_of "VESK EDIT")
sleep 0.5
import -window root "$shots/dialogs-editor.png"
# File, then its second entry, "Import".
second_entry "$editor" 96 34 "Import file"
picker=$opened
sleep 0.5
import -window root "$shots/import-file-dialog.png"
# The file name field sits above "Files of type" at the dialog's bottom.
eval "$(xdotool getwindowgeometry --shell "$picker")"
xdotool mousemove --window "$picker" $(( WIDTH / 2 )) $(( HEIGHT - 64 )) click 1
wait_until has_focus "$picker" || fail "the file picker did not take the keyboard"
xdotool type --delay 20 "$jingle"
xdotool key Return
import_to_recordings
[ -f "$recordings/Jingle.wav" ] || fail "the editor's import made no file: $(ls "$recordings")"
dur_in=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$jingle")
dur_out=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$recordings/Jingle.wav")
awk -v a="$dur_in" -v b="$dur_out" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.1) }' ||
  fail "imported $dur_out s of the MP3's $dur_in s"
# The imported file becomes the play file, and so the editor's file.
wait_until stored "^Play=$recordings/Jingle.wav\$" || fail "the imported file did not become the play file"
wait_until stored "^MusicDir=$jingles\$" || fail "the folder of the picked file was not remembered"
sleep 0.5
import -window root "$shots/editor-imported.png"
echo "dialogs end to end: ok"
