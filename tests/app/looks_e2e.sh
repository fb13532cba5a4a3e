#!/usr/bin/env bash
# End-to-end test of the looks under Xvfb: the program is started in the dark look, in the light
# look and in German in the dark look, and each time every window a user opens from the menus and
# keys, and what a second start hands over (an audio file to import, a refused station link, a
# file that does not exist, a text file, a play list that becomes the play file), is opened as a
# person would and saved as a screenshot
# (looks-<look>-<window>.png). Record is pressed with the microphone off on the paced sound
# device: a box says that nothing is recorded, and Record pressed again removes the empty file
# and says so. The boxes that come unasked stand clear of the live screen's buttons. The live
# screen's Record and microphone buttons are measured by their pixels: the red of the Record
# picture and the light microphone picture must be as large in the dark look as in the light one.
#   looks_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/looks-failure.png" 2>/dev/null || true; exit 1; }
for tool in ffmpeg convert; do command -v "$tool" >/dev/null || fail "missing $tool"; done

# The paced sound device: Record has devices to open.
e2e_paced_device
recordings=$work/recordings
mkdir -p "$recordings" "$(dirname "$settings")"
# Long names, as people give them: they must end in "…", never be cut.
sox -n -r 48000 -c 2 -b 16 "$recordings/Morning Show Oslo Live_(001) with the long interview.wav" synth 0.5 sine 500
sox -n -r 48000 -c 2 -b 16 "$recordings/bed.wav" synth 0.5 sine 700
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=2" -ac 2 -c:a mp2 \
  "$work/Jingle.mp2" || fail "ffmpeg could not make the MP2 file"
phonebooks="$XDG_CONFIG_HOME/VeskKordanel/Phonebooks"
mkdir -p "$phonebooks"
printf 'profile,Server,Protocol,Encoder\r\nEcho test,127.0.0.1:5042,rtp,G722\r\nStudio Barcelona Outside Broadcast Van Two,127.0.0.1:5004,rtp,G722\r\n' \
  >"$phonebooks/local.csv"

# A text file and a play list of the bed, handed over by second starts.
printf 'Jingle, bed, interview\n' >"$work/Running order.txt"
printf '[size]\nsize=1\n\n[item_0]\nname=recordings/bed.wav\n' >"$work/Morning.lpl"
play_file_is() { grep -qxF "Play=$1" "$settings"; }

# The settings of one look; the update check stays on this machine, a newer version is known.
write_settings() {
  cat >"$settings" <<EOF
[Network]
UpdateBaseURL=https://127.0.0.1:9/

[Options]
DefaultRecordingFolder=$recordings
ThemeStyle=$1
LanguageSet=$2

[Stations]
laststation=Studio Barcelona Outside Broadcast Van Two
lastphonebook=local.csv

[Files]
Play=$recordings/Morning Show Oslo Live_(001) with the long interview.wav
Record=Recording_Morning_Show

[Update%20check]
lastversion=9.0.0
lastdownload=https://www.example.org/vesk
lasthistory=9.0.0 Many fixes
EOF
}

# A visible window of the program other than the main window (a dialog or a menu): its id.
other_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$first" 2>/dev/null || true); do
    [ "$w" = "$main" ] || { echo "$w"; return 0; }
  done
  return 1
}
has_other() { other_of >/dev/null; }
no_other() { ! has_other; }

focus_main() { xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" 2>/dev/null || true; }

# Saves a screenshot of the screen as looks-<look>-<name>.png.
shot() { sleep 0.6; import -window root "$shots/looks-$look-$1.png"; }

# Opens a menu of the main window (x of its title) and types keys in it; waits for a window.
from_menu() {
  local x=$1 try; shift
  for try in 1 2 3; do
    focus_main
    xdotool mousemove --window "$main" "$x" 10 click 1
    local end=$(( $(date +%s) + 3 ))
    until has_other || [ "$(date +%s)" -ge "$end" ]; do sleep 0.1; done
    has_other && break
  done
  has_other || fail "$look: the menu at $x did not open"
  sleep 0.3
  xdotool key "$@"
  sleep 0.5
  wait_until has_other || fail "$look: the menu entry ($*) opened nothing"
}

# Closes the window in front with Escape and waits until only the main window is left.
close_other() {
  local w
  w=$(other_of) || return 0
  # A click into the window's margin gives it the keyboard (there is no window manager).
  xdotool mousemove --window "$w" 2 2 click 1
  sleep 0.2
  xdotool key Escape
  wait_until no_other || fail "$look: Escape did not close the window ($1)"
}

# Pixels of a part of the live screen: the count and the bounding box (width x height) of the
# pixels a test picks ("red", "light" or the "face" against the dark background), around the centre of a button of the live screen.
measure() {
  local what=$1 button=$2 half=$3 cx cy
  read -r cx cy <<<"$(sed -n "s/.*$button at \([0-9]*\) \([0-9]*\).*/\1 \2/p" "$log" | tail -1)"
  [ -n "$cx" ] || fail "$look: the live screen did not report $button"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  convert "$shots/looks-$look-live-screen.png" -crop "$((2 * half))x$((2 * half))+$((X + cx - half))+$((Y + cy - half))" \
    +repage -depth 8 txt:- | awk -v what="$what" -F'[(),: ]+' '
    NR > 1 {
      x = $1; y = $2; r = $3; g = $4; b = $5
      if (what == "red") hit = r > 150 && g < 90 && b < 90
      else if (what == "light") hit = r > 200 && g > 200 && b > 200
      else hit = r + g + b > 150  # the button face and its picture against the dark background
      if (!hit) next
      n++
      if (minx == "" || x < minx) minx = x; if (x > maxx) maxx = x
      if (miny == "" || y < miny) miny = y; if (y > maxy) maxy = y
    }
    END { if (n == 0) print 0, 0, 0; else print n, maxx - minx + 1, maxy - miny + 1 }'
}

# The centre of a live screen button in the main window, as the screen logged it.
button_centre() { sed -n "s/.*$1 at \([0-9]*\) \([0-9]*\).*/\1 \2/p" "$log" | tail -1; }

# Fails when the window $2 overlaps one of the live screen's four big buttons (their half sizes
# as the measures above take them).
clear_of_buttons() {
  local what=$1 w=$2 b half cx cy
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local mx=$X my=$Y
  eval "$(xdotool getwindowgeometry --shell "$w")"
  for b in RecordButton:26 PlayButton:37 MicButton:37 ConnectButton:26; do
    half=${b#*:}
    read -r cx cy <<<"$(button_centre "${b%:*}")"
    [ -n "$cx" ] || fail "$look: the live screen did not report ${b%:*}"
    cx=$((mx + cx)); cy=$((my + cy))
    if [ $((X)) -lt $((cx + half)) ] && [ $((X + WIDTH)) -gt $((cx - half)) ] &&
      [ $((Y)) -lt $((cy + half)) ] && [ $((Y + HEIGHT)) -gt $((cy - half)) ]; then
      fail "$look: $what ($X,$Y ${WIDTH}x$HEIGHT) covers ${b%:*} at $cx,$cy"
    fi
  done
}

# The recording Record makes ("Files/Record" is Recording_Morning_Show).
made_recording() { ls "$recordings"/Recording_Morning_Show_*.wav >/dev/null 2>&1; }
no_recording() { ! made_recording; }

run_look() {
  look=$1
  write_settings "$2" "$3"
  log=$work/$look.log
  e2e_start_program "$log"
  wait_log() { grep -q "RecordButton at" "$log"; }
  wait_until wait_log || fail "$look: the live screen did not report its buttons"
  # The newer version found earlier is offered at start.
  wait_until has_other || fail "$look: the update dialog did not open at start"
  shot update
  close_other update
  focus_main
  xdotool mousemove --window "$main" 300 470
  shot live-screen
  record[$look]=$(measure red RecordButton 26)
  mic[$look]=$(measure light MicButton 37)
  face[$look]=$(measure face MicButton 37)
  echo "$look: Record red pixels, width, height: ${record[$look]}; microphone picture: ${mic[$look]}; its face: ${face[$look]}"

  # File: open for playing (Qt's file dialog), the name dialog, the URL dialog, the station editor.
  from_menu 20 Down Return
  shot file-dialog
  close_other file-dialog
  from_menu 20 Down Down Return
  shot name
  close_other name
  from_menu 20 Down Down Down Right Down Return
  shot url
  close_other url
  from_menu 20 Down Down Down Down Return
  shot station-editor
  close_other station-editor

  # Tools, from the bottom: About, keyboard commands, settings, audio devices, station chooser.
  from_menu 62 Up Return
  shot about
  close_other about
  from_menu 62 Up Up Up Up Return
  sleep 1.5
  shot audio-devices
  close_other audio-devices
  from_menu 62 Up Up Up Up Up Return
  shot chooser
  close_other chooser
  from_menu 62 Up Up Up Return
  local tab
  # A click into the dialog's margin gives it the keyboard; Ctrl+Tab then goes through the tabs.
  xdotool mousemove --window "$(other_of)" 2 2 click 1
  sleep 0.2
  for tab in 1 2 3 4 5; do
    shot "settings-$tab"
    xdotool key ctrl+Tab
  done
  close_other settings
  # Tools, from the top: the player, the editor, the FTP upload.
  from_menu 62 Down Return
  shot player
  close_other player
  from_menu 62 Down Down Down Return
  shot upload
  close_other upload
  from_menu 62 Down Down Return
  shot editor
  local w
  w=$(other_of)
  # "Done" is the first button of the editor's tool bar.
  xdotool mousemove --window "$w" 30 20 click 1
  wait_until no_other || fail "$look: Done did not close the editor"

  # A second start hands over an MP2 file: the import question.
  "$program" "$work/Jingle.mp2" 2>/dev/null || fail "$look: the second start failed"
  wait_until has_other || fail "$look: the import dialog did not open"
  shot import
  close_other import

  # A second start hands over a station link the program refuses: the box says why, nothing is
  # stored.
  "$program" "vesk://s9?Protocol=99" 2>/dev/null || fail "$look: the second start with a link failed"
  wait_until has_other || fail "$look: the refused station link showed nothing"
  shot refused-link
  close_other refused-link
  ! grep -q "s9" "$phonebooks/URI.csv" 2>/dev/null || fail "$look: the refused link was stored"

  # A second start hands over a file that does not exist: a box says so and why, beside the live
  # screen's buttons, not over them; nothing is asked.
  local file_title=File recording_title=Recording w
  [ "$look" = german-dark ] && file_title=Datei recording_title=Aufnahme
  "$program" "$work/No such take.wav" 2>/dev/null || fail "$look: the second start with a missing file failed"
  wait_until has_window "$file_title" || fail "$look: the missing file was dropped without a word"
  shot missing-file
  clear_of_buttons "the box for the missing file" "$(window_of "$file_title")"
  close_other missing-file

  # A file of a kind the program does not take: the same box says which files it takes, and no
  # question with nothing to choose opens.
  "$program" "$work/Running order.txt" 2>/dev/null || fail "$look: the second start with a text file failed"
  wait_until has_window "$file_title" || fail "$look: the text file was not told"
  shot other-kind
  clear_of_buttons "the box for the text file" "$(window_of "$file_title")"
  close_other other-kind

  # A play list becomes the play file, as "Play from..." makes it, without a question.
  "$program" "$work/Morning.lpl" 2>/dev/null || fail "$look: the second start with a play list failed"
  wait_until play_file_is "$work/Morning.lpl" || fail "$look: the play list did not become the play file"
  no_other || fail "$look: a window opened for the play list"
  shot play-list

  # Record with the microphone off: the box says nothing is recorded; Record again removes the
  # empty file and the box says so. Neither covers the buttons, and the microphone stays off.
  focus_main
  read -r cx cy <<<"$(button_centre RecordButton)"
  xdotool mousemove --window "$main" "$cx" "$cy" click 1
  wait_until has_window "$recording_title" || fail "$look: Record with the microphone off said nothing"
  wait_until made_recording || fail "$look: Record made no file"
  w=$(window_of "$recording_title")
  shot record-mic-off
  clear_of_buttons "the box for Record with the microphone off" "$w"
  xdotool mousemove --window "$main" "$cx" "$cy" click 1
  wait_until no_recording || fail "$look: the empty recording was not removed"
  wait_until has_window "$recording_title" || fail "$look: the removed recording was not told"
  shot record-removed
  clear_of_buttons "the box for the removed recording" "$(window_of "$recording_title")"
  close_other record-removed

  # The keyboard commands last: the dialog takes every key, so the program is ended with it open.
  from_menu 62 Up Up Return
  shot keyboard-commands
  kill -TERM "$first"
  wait "$first" 2>/dev/null || true
}

declare -A record mic face
export QT_LOGGING_RULES="vesk.instance.info=true;vesk.livescreen.info=true"
run_look dark 1 31
run_look light 0 31
run_look german-dark 1 42

# The looks change colours only: the pictures of the live screen's buttons keep their size.
same() {
  local n1 w1 h1 n2 w2 h2
  read -r n1 w1 h1 <<<"$2"
  read -r n2 w2 h2 <<<"$3"
  [ "$n2" -gt 0 ] || fail "$1: nothing found in the light look"
  [ "$w1" -ge $((w2 - 2)) ] && [ "$w1" -le $((w2 + 2)) ] && [ "$h1" -ge $((h2 - 2)) ] && [ "$h1" -le $((h2 + 2)) ] ||
    fail "$1: $w1 x $h1 pixels in the dark look, $w2 x $h2 in the light look"
  awk -v a="$n1" -v b="$n2" 'BEGIN { exit !(a >= b * 0.8 && a <= b * 1.25) }' ||
    fail "$1: $n1 pixels in the dark look, $n2 in the light look"
}
same "the Record button's red" "${record[dark]}" "${record[light]}"
same "the microphone picture" "${mic[dark]}" "${mic[light]}"
same "the microphone button's face" "${face[dark]}" "${face[light]}"
same "the Record button's red (German)" "${record[german-dark]}" "${record[light]}"
echo "looks end to end: ok, screenshots in $shots/looks-*.png"
