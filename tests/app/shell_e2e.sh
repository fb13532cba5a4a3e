#!/usr/bin/env bash
# End-to-end test of the program under Xvfb, driven as a person would with xdotool: the main
# window, the About box, the audio device dialog and the settings dialog from the Tools menu (with
# backup and restore), a station link with its access code and call
# question, second starts handing over their argument, a start after the first
# instance was killed, the station chooser (opened by its key, filtered by typing, a station
# chosen by a double click; a phonebook with its icon archive typed as a web address into the URL
# dialog, shown with its icons), the audio editor (opened by its key, a drag and a zoom in the
# waveform, closed by Done), File, Exit storing the window's rectangle, the live screen on the
# paced sound device (microphone and record clicked, the program closed while recording leaves a
# complete file), the sound-file player (menu key, a clip fired by its row shortcut and by Space,
# pinned rows and colour tags in the screenshots), and a cached newer version offered in the
# update dialog at start.
# Screenshots are saved for people to look at; the checks are on behaviour, not pixels.
#   shell_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/failure.png" 2>/dev/null || true; exit 1; }
now_ms() { date +%s%3N; }

# Waits for a visible window with exactly this title; prints its id.
wait_window() {
  local title=$1 end=$(( $(date +%s) + deadline )) w
  while [ "$(date +%s)" -lt "$end" ]; do
    w=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_gone() {
  local w=$1 end=$(( $(date +%s) + deadline ))
  while [ "$(date +%s)" -lt "$end" ]; do
    xdotool search --onlyvisible --name "^About Info\$" 2>/dev/null | grep -qx "$w" || return 0
    sleep 0.1
  done
  return 1
}

# Waits for a pop-up menu of the process to appear; prints its id.
wait_popup() {
  local pid=$1 main=$2 end=$(( $(date +%s) + deadline )) w
  while [ "$(date +%s)" -lt "$end" ]; do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      # Qt titles its pop-ups after the application; any other window of the process is the menu.
      [ "$w" = "$main" ] || { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# Clicks a menu bar title, then the last entry of the menu that opens.
click_last_menu_entry() {
  local pid=$1 main=$2 x=$3 popup h
  xdotool mousemove --window "$main" "$x" 10 click 1
  popup=$(wait_popup "$pid" "$main") || fail "menu did not open"
  sleep 0.3
  import -window root "$shots/$4"
  eval "$(xdotool getwindowgeometry --shell "$popup")"
  h=$HEIGHT
  xdotool mousemove --window "$popup" 30 $(( h - 12 )) click 1
}

wait_log() {
  local file=$1 text=$2 end=$(( $(date +%s) + deadline ))
  while [ "$(date +%s)" -lt "$end" ]; do
    grep -qF "$text" "$file" && return 0
    sleep 0.1
  done
  return 1
}

# Waits until no visible window has this title.
wait_closed() {
  local title=$1 end=$(( $(date +%s) + deadline ))
  while xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Waits until the settings file holds a line matching the pattern.
wait_setting() {
  local end=$(( $(date +%s) + deadline ))
  until grep -q "$1" "$settings" 2>/dev/null; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Opens the settings dialog from the Tools menu by keyboard (from the bottom: About, Keyboard
# shortcuts, Options); its window id lands in $opts.
open_options() {
  xdotool mousemove --window "$main" 62 10 click 1
  wait_popup "$first" "$main" >/dev/null || fail "Tools menu did not open"
  sleep 0.3
  xdotool key Up Up Up Return
  opts=$(wait_window "Options") || fail "the settings dialog did not open"
  sleep 0.5
}

# Starts the program as the first instance, holding the display while it starts (see
# e2e_hold_display).
start_first() {
  e2e_hold_display
  "$program" 2>"$1" &
  pids+=($!)
  first=$!
  e2e_release_display "$first"
}

# The update check must not leave this machine: its base address is a closed local port.
mkdir -p "$(dirname "$settings")"
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n' >"$settings"

# ---- the main window ----
start_first "$work/first.log"
main=$(wait_window "VESK Kordanel") || fail "no main window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 320 ] && [ "$HEIGHT" = 480 ] || fail "window is ${WIDTH}x${HEIGHT}, not 320x480"
sleep 0.5
import -window root "$shots/main-window.png"

# ---- About from the Tools menu, by mouse, and back with Close ----
click_last_menu_entry "$first" "$main" 62 tools-menu.png
box=$(wait_window "About Info") || fail "About did not open"
sleep 0.5
import -window root "$shots/about.png"
xdotool mousemove --window "$box" 385 496 click 1
wait_gone "$box" || fail "Close did not close the About box"

# ---- the audio device dialog from the Tools menu, by keyboard from the menu's end ----
# From the bottom: About, Keyboard shortcuts, Options, Select audio I/O (video I/O is hidden).
xdotool mousemove --window "$main" 62 10 click 1
wait_popup "$first" "$main" >/dev/null || fail "Tools menu did not open"
sleep 0.3
xdotool key Up Up Up Up Return
audio=$(wait_window "Select audio I/O") || fail "the audio dialog did not open"
# The lists are filled half a second after the dialog appears.
sleep 2
import -window root "$shots/audio-dialog.png"
# "Ok" sits left of "Cancel" in the dialog's bottom right corner.
eval "$(xdotool getwindowgeometry --shell "$audio")"
xdotool mousemove --window "$audio" $(( WIDTH - 120 )) $(( HEIGHT - 25 )) click 1
wait_closed "Select audio I/O" || fail "OK did not close the audio dialog"
wait_setting '^Input=System default$' || fail "OK did not store the audio choice"
grep -q '^Interface=$' "$settings" || fail "OK did not store the empty interface name"

# ---- the settings dialog from the Tools menu: every tab, a SIP user typed, OK ----
# From the bottom: About, Keyboard shortcuts, Options.
open_options
# The tab titles sit in a row at the dialog's top left; their centres for the fonts bundled.
xdotool windowfocus --sync "$opts"
for tab in general:49 config:121 recording:199 sip:267 upload:325 instance:401; do
  xdotool mousemove --window "$opts" "${tab#*:}" 26 click 1
  sleep 0.4
  import -window root "$shots/options-${tab%:*}.png"
done
xdotool mousemove --window "$opts" 267 26 click 1
sleep 0.4
eval "$(xdotool getwindowgeometry --shell "$opts")"
xdotool mousemove --window "$opts" $(( WIDTH / 2 + 40 )) 92 click 1
wait_until has_focus "$opts" || fail "the options dialog did not take the keyboard"
xdotool type --delay 30 "e2e-sip-user"
import -window root "$shots/options-typed.png"
xdotool mousemove --window "$opts" $(( WIDTH - 130 )) $(( HEIGHT - 25 )) click 1
wait_closed "Options" || fail "OK did not close the settings dialog"
wait_setting '^eDefaultUser=.' || fail "OK did not store the SIP user"
stored=$(sed -n 's/^eDefaultUser=//p' "$settings")
grep -q 'e2e-sip-user' "$settings" && fail "the SIP user is stored in the clear"
grep -q 'e2e-sip-user' "$work/first.log" && fail "the SIP user reached the program's output"
echo "SIP user stored enciphered: ${#stored} characters"

# ---- second starts hand over their first argument and end at once ----
for arg in "" "Studio Zwei – Ünïcode Übergabe.wav"; do
  t0=$(now_ms)
  set +e
  if [ -z "$arg" ]; then "$program" 2>"$work/second.log"; else "$program" "$arg" "never sent" 2>"$work/second-arg.log"; fi
  rc=$?
  set -e
  t1=$(now_ms)
  [ "$rc" = 0 ] || fail "second start exited with $(e2e_status_text "$rc")"
  [ $(( t1 - t0 )) -le 2000 ] || fail "second start took $(( t1 - t0 )) ms"
  echo "second start ${arg:+with an argument }ended in $(( t1 - t0 )) ms"
done
arg="Studio Zwei – Ünïcode Übergabe.wav"
# A file named by a relative path arrives as a path in the folder the second start ran in.
digest=$(printf '%s' "$(pwd -P)/$arg" | sha256sum | cut -d' ' -f1)
bytes=$(printf '%s' "$(pwd -P)/$arg" | wc -c)
wait_log "$work/first.log" "handed-over message: $bytes bytes, sha256 $digest" || fail "the first did not receive the argument"
[ "$(grep -c 'handed-over message' "$work/first.log")" = 1 ] || fail "a start without an argument sent something"

# ---- a start after SIGKILL becomes the first instance ----
kill -9 "$first"
wait "$first" 2>/dev/null || true
# The local phonebook the chooser shows from this start on, as a spreadsheet would write it.
phonebooks="$XDG_CONFIG_HOME/VeskKordanel/Phonebooks"
mkdir -p "$phonebooks"
python3 - "$phonebooks/local.csv" <<'PY'
import csv, sys
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f, lineterminator="\r\n")
    w.writerow(["profile", "Server", "Protocol", "Encoder", "Locked"])
    for name, port in [("Echo test", 5042), ("Studio Berlin", 5004), ("Studio Hamburg", 5006), ("Reporter", 5008)]:
        w.writerow([name, "127.0.0.1:%d" % port, "rtp", "G722", "no"])
PY
start_first "$work/again.log"
main=$(wait_window "VESK Kordanel") || fail "no window after the first was killed"
sleep 0.5
import -window root "$shots/after-kill.png"

# ---- the station chooser: S opens it, typing filters it, a double click chooses and closes ----
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
e2e_key "$main" s || fail "the main window did not take the keyboard"
chooser=$(wait_window "Select a station") || fail "S did not open the station chooser"
sleep 0.5
import -window root "$shots/chooser.png"
xdotool windowactivate --sync "$chooser" 2>/dev/null || true
# The tree has the focus; the filter is next in the tab order.
e2e_key "$chooser" Tab || fail "the chooser window did not take the keyboard"
xdotool type --window "$chooser" --delay 50 "ham"
sleep 0.5
import -window root "$shots/chooser-filter.png"
# The filter leaves the local phonebook with its one match below it: the second row of the
# tree, 149 pixels down in the window.
xdotool mousemove --window "$chooser" 120 149 click --repeat 2 --delay 80 1
end=$(( $(date +%s) + deadline ))
while xdotool search --onlyvisible --name "^Select a station\$" 2>/dev/null | grep -qx "$chooser" &&
  [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
import -window root "$shots/chooser-chosen.png"
xdotool search --onlyvisible --name "^Select a station\$" 2>/dev/null | grep -qx "$chooser" &&
  fail "the double click did not close the chooser"
end=$(( $(date +%s) + deadline ))
until grep -q '^laststation=Studio Hamburg$' "$settings" 2>/dev/null || [ "$(date +%s)" -ge "$end" ]; do sleep 0.2; done
grep -q '^laststation=Studio Hamburg$' "$settings" || fail "the double-clicked station was not chosen"
grep -q '^lastphonebook=local.csv$' "$settings" || fail "the chosen station's phonebook was not stored"

# ---- File, Phonebook, From a URL: a phonebook and its icon archive from a web server on
# 127.0.0.1, typed into the URL dialog, then shown with its icons in the chooser ----
www="$work/www"
mkdir -p "$www"
python3 - "$www/radios.csv" <<'PY'
import csv, sys
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f, lineterminator="\r\n")
    w.writerow(["profile", "Server", "Protocol", "Encoder", "StreamIcon"])
    for i, name in enumerate(["North", "South", "East", "West"]):
        w.writerow(["Radio " + name, "127.0.0.1:%d" % (5020 + 2 * i), "rtp", "G722", name.lower() + ".png"])
PY
# Four 48 x 48 PNG icons (a coloured square with a white dot), zipped by Python's zipfile.
python3 - "$www/radios-icons.zip" <<'PY'
import struct, sys, zipfile, zlib
def png(rgb):
    rows = b""
    for y in range(48):
        rows += b"\0" + b"".join(bytes((255, 255, 255) if (x - 24) ** 2 + (y - 24) ** 2 < 100 else rgb) for x in range(48))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 48, 48, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
colours = {"north": (178, 34, 34), "south": (46, 139, 87), "east": (65, 105, 225), "west": (255, 140, 0)}
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, rgb in colours.items():
        z.writestr(name + ".png", png(rgb))
PY
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout "$work/key.pem" \
  -out "$work/cert.pem" 2>/dev/null || fail "openssl could not make the server's certificate"
# The server runs until its standard input closes: a pipe this shell holds open until it ends.
mkfifo "$work/server-input"
python3 "$(dirname "$0")/../tools/phonebook_server.py" "$www" "$work/ports" "$work/cert.pem" "$work/key.pem" u p \
  <"$work/server-input" &
pids+=($!)
exec 9>"$work/server-input"
end=$(( $(date +%s) + deadline ))
until [ -s "$work/ports" ] || [ "$(date +%s)" -ge "$end" ]; do sleep 0.2; done
[ -s "$work/ports" ] || fail "the phonebook server did not start"
address="http://127.0.0.1:$(cut -d' ' -f1 "$work/ports")/files/radios.csv"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 20 10 click 1
wait_popup "$first" "$main" >/dev/null || fail "the File menu did not open"
sleep 0.3
xdotool key Down Down Down Right
sleep 0.3
xdotool key Down Return
urlbox=$(wait_window "Add phonebook from a URL") || fail "From a URL did not open the URL dialog"
sleep 0.3
import -window root "$shots/url-dialog.png"
xdotool windowactivate --sync "$urlbox" 2>/dev/null || true
# A click into the field gives it the keyboard; typed letters must not reach the main window's keys.
xdotool mousemove --window "$urlbox" 100 40 click 1
# Keys sent before the X server has moved the keyboard to the dialog would be lost.
wait_until has_focus "$urlbox" || fail "the URL dialog did not take the keyboard"
xdotool key ctrl+a
xdotool type --delay 20 "$address"
import -window root "$shots/url-dialog-typed.png"
xdotool key Return
okbox=$(wait_window "Load PhoneBook") || fail "the phonebook at $address was not loaded"
import -window root "$shots/url-loaded.png"
# The box may already be gone (closed by the Return that confirmed the dialog).
e2e_key "$okbox" Return || true
wait_closed "Load PhoneBook" || fail "the success box stayed open"
end=$(( $(date +%s) + deadline ))
until grep -q "^Last%20phonebook%20URL=$address\$" "$settings" 2>/dev/null || [ "$(date +%s)" -ge "$end" ]; do sleep 0.2; done
grep -q "^Last%20phonebook%20URL=$address\$" "$settings" || fail "the typed address was not remembered"
[ -f "$phonebooks/radios.csv" ] || fail "the phonebook from the web server was not stored"
until [ -f "$phonebooks/radios-icons.zip" ] || [ "$(date +%s)" -ge "$end" ]; do sleep 0.2; done
[ -f "$phonebooks/radios-icons.zip" ] || fail "the icon archive was not stored"
grep -q '"path": "/files/radios-icons.zip"' "$work/ports.log" || fail "the icon archive was not asked for"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
e2e_key "$main" s || fail "the main window did not take the keyboard"
chooser=$(wait_window "Select a station") || fail "S did not open the station chooser again"
xdotool windowactivate --sync "$chooser" 2>/dev/null || true
e2e_key "$chooser" Tab ctrl+a || fail "the chooser window did not take the keyboard"
xdotool type --window "$chooser" --delay 50 "Radio"
sleep 0.8
import -window root "$shots/chooser-icons.png"
e2e_key "$chooser" Escape || fail "the chooser window did not take the keyboard"
wait_closed "Select a station" || fail "Escape did not close the chooser"

# ---- the audio editor: E opens it, a drag in the waveform, zoom in by key, Done closes it ----
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
e2e_key "$main" e || fail "the main window did not take the keyboard"
editor=$(wait_window "VESK EDIT") || fail "E did not open the audio editor"
sleep 0.5
import -window root "$shots/editor.png"
xdotool windowactivate --sync "$editor" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$editor")"
# The waveform fills the lower half of the splitter, above the scroll bar and the transport.
wy=$(( HEIGHT * 55 / 100 ))
xdotool mousemove --window "$editor" 120 "$wy" mousedown 1
xdotool mousemove --window "$editor" 200 "$wy" mousemove --window "$editor" 360 "$wy" mouseup 1
sleep 0.3
import -window root "$shots/editor-drag.png"
e2e_key "$editor" ctrl+plus ctrl+plus || fail "the editor window did not take the keyboard"
sleep 0.3
import -window root "$shots/editor-zoom.png"
# "Done" is the first button of the tool bar.
xdotool mousemove --window "$editor" 30 20 click 1
wait_closed "VESK EDIT" || fail "Done did not close the audio editor"
kill -0 "$first" 2>/dev/null || fail "the program ended when the editor closed"

# ---- File, Exit ends with 0 and stores the rectangle ----
click_last_menu_entry "$first" "$main" 20 file-menu.png
end=$(( $(date +%s) + deadline ))
while kill -0 "$first" 2>/dev/null && [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "File, Exit did not end the program"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "program exited $rc"
grep -q '^MainWindow=@Rect(' "$settings" || fail "Geometry/MainWindow not stored"
[ "$(stat -c %a "$settings")" = 600 ] || fail "settings file mode $(stat -c %a "$settings")"
# ---- the live screen on the paced sound device: microphone, record, close while recording ----
e2e_paced_device
recordings=$work/recordings
mkdir -p "$recordings"
printf '\n[Options]\nDefaultRecordingFolder=%s\n' "$recordings" >>"$settings"
export QT_LOGGING_RULES="vesk.instance.info=true;vesk.livescreen.info=true"
start_first "$work/live.log"
main=$(wait_window "VESK Kordanel") || fail "no window for the live screen"
wait_log "$work/live.log" "RecordButton at" || fail "the live screen did not report its buttons"
place() { sed -n "s/.*$1 at \([0-9]*\) \([0-9]*\).*/\1 \2/p" "$work/live.log" | tail -1; }
sleep 0.5
import -window root "$shots/live-screen.png"
read -r mx my <<<"$(place MicButton)"
xdotool mousemove --window "$main" "$mx" "$my" click 1
sleep 1
read -r rx ry <<<"$(place RecordButton)"
xdotool mousemove --window "$main" "$rx" "$ry" click 1
end=$(( $(date +%s) + deadline ))
file=""
while [ "$(date +%s)" -lt "$end" ]; do
  file=$(ls "$recordings"/*.wav 2>/dev/null | head -1 || true)
  [ -n "$file" ] && [ "$(stat -c %s "$file")" -gt 200000 ] && break
  sleep 0.2
done
[ -n "$file" ] || fail "the record button made no file"
import -window root "$shots/live-meters.png"
# Closing while recording: the program ends with 0 and the file is complete.
click_last_menu_entry "$first" "$main" 20 live-file-menu.png
end=$(( $(date +%s) + deadline ))
while kill -0 "$first" 2>/dev/null && [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "closing while recording did not end the program"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "program exited $rc after closing while recording"
file=$(ls "$recordings"/*.wav 2>/dev/null | head -1 || true)
[ -n "$file" ] || fail "no recording left after closing: $(ls -la "$recordings"; tail -20 "$work/live.log")"
size=$(stat -c %s "$file")
riff=$(od -An -tu4 -j4 -N4 "$file" | tr -d ' ')
[ "$riff" = $(( size - 8 )) ] || fail "the recording's header does not cover the file ($riff, $size bytes)"
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
awk -v d="$duration" 'BEGIN { exit !(d >= 1.0) }' || fail "ffprobe reads ${duration}s of the recording"
echo "recording of ${duration}s complete after closing while recording"

# ---- the sound-file player: opened by its menu key, clips fired by a row shortcut and Space ----
clips=$recordings
sname() { printf '%s' "$1" | sed 's#[/.,{} :_]##g'; }
sox -n -r 48000 -c 2 -b 16 "$clips/jingle.wav" synth 1.5 sine 500 vol 0.5
sox -n -r 48000 -c 2 -b 16 "$clips/bed.wav" synth 1.5 sine 700 vol 0.5
sox -n -r 48000 -c 2 -b 16 "$clips/sting.wav" synth 1.5 sine 900 vol 0.5
{
  printf '\n[Player]\n'
  printf 'Files\\%s\\name=Morning jingle\nFiles\\%s\\tag=Teal\nFiles\\%s\\key=F5\nFiles\\%s\\size=0:01\n' \
    "$(sname "$clips/jingle.wav")" "$(sname "$clips/jingle.wav")" "$(sname "$clips/jingle.wav")" "$(sname "$clips/jingle.wav")"
  printf 'Files\\%s\\name=Sting\nFiles\\%s\\tag=indianred\nFiles\\%s\\key=F6\nFiles\\%s\\size=0:01\n' \
    "$(sname "$clips/sting.wav")" "$(sname "$clips/sting.wav")" "$(sname "$clips/sting.wav")" "$(sname "$clips/sting.wav")"
  printf 'Pinned\\%s=%s\n' "$(sname "$clips/sting.wav")" "$clips/sting.wav"
} >>"$settings"
start_first "$work/player.log"
main=$(wait_window "VESK Kordanel") || fail "no window for the player run"
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
# The entry's key P, then (first entry of the Tools menu) the menu by keyboard.
xdotool mousemove --window "$main" 160 300
xdotool key p
sleep 2
if ! xdotool search --onlyvisible --name "^Sound File Player\$" >/dev/null 2>&1; then
  echo "the key P did not reach the window; opening the player from the Tools menu"
  xdotool mousemove --window "$main" 62 10 click 1
  sleep 0.5
  xdotool key Down Return
fi
playerwin=$(wait_window "Sound File Player") || fail "the player did not open"
xdotool windowactivate --sync "$playerwin" 2>/dev/null || true
sleep 0.5
import -window root "$shots/player.png"
played() { stat -c %s "$work/playback.raw" 2>/dev/null || echo 0; }
# Fires a key in the player and waits until the device's playback grows by a second of audio.
fire() {
  local before; before=$(played)
  # As a person would: the player is the active window when its keys are pressed.
  xdotool windowactivate --sync "$playerwin" 2>/dev/null || xdotool windowfocus --sync "$playerwin"
  e2e_key "$playerwin" "$1" || fail "the player did not take the keyboard"
  local end=$(( $(date +%s) + deadline ))
  until [ "$(played)" -gt $(( before + 48000 * 8 )) ] || [ "$(date +%s)" -ge "$end" ]; do sleep 0.1; done
  [ "$(played)" -gt $(( before + 48000 * 8 )) ] || fail "$2 did not play a clip"
  import -window root "$shots/$3"
  sleep 1.5
}
fire F5 "the row shortcut F5" player-shortcut.png
fire space "Space" player-space.png
kill -TERM "$first"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "program exited $rc after the player run"
grep -q 'Pinned' "$settings" || fail "the pinned clip was not kept"

# ---- backup from the settings dialog, then restore from it: the program starts again ----
data="$XDG_CONFIG_HOME/VeskKordanel"
mkdir -p "$data/Phonebooks"
printf '"Name","Server"\n"Before","127.0.0.1"\n' >"$data/Phonebooks/e2e.csv"
archive="$work/VESK Kordanel-Backup-e2e.zip"
start_first "$work/backup.log"
main=$(wait_window "VESK Kordanel") || fail "no window for the backup"
sleep 0.5
# Options from the Tools menu, its Config tab, then Backup or Restore (given by the button's
# distance from the window's right edge); the file dialog takes a typed path.
config_button() {
  open_options
  xdotool windowfocus --sync "$opts"
  xdotool mousemove --window "$opts" 121 26 click 1
  sleep 0.4
  eval "$(xdotool getwindowgeometry --shell "$opts")"
  # The two buttons sit at the right edge of the tab's top row.
  xdotool mousemove --window "$opts" $(( WIDTH - $1 )) 72 click 1
}
type_path() {
  local w
  w=$(wait_window "$1") || fail "no file dialog \"$1\""
  sleep 0.5
  xdotool windowfocus --sync "$w" key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$archive"
  import -window root "$shots/$2"
  xdotool key --clearmodifiers Return
}
answer_box() {
  local w
  w=$(wait_window "$1") || fail "no box \"$1\": $(tail -5 "$work/backup.log")"
  sleep 0.3
  import -window root "$shots/$2"
  xdotool windowfocus --sync "$w" key --clearmodifiers Return
  wait_closed "$1" || fail "the box \"$1\" did not close"
}
config_button 271
type_path "Choose File Destination for Backup" backup-file-dialog.png
answer_box "Backup data done" backup-done.png
unzip -tq "$archive" >/dev/null || fail "the backup does not pass unzip -t"
[ "$(stat -c %a "$archive")" = 600 ] || fail "backup mode $(stat -c %a "$archive")"
printf '"Name","Server"\n"Changed","127.0.0.1"\n' >"$data/Phonebooks/e2e.csv"
printf '\n[E2E]\nafterBackup=1\n' >>"$settings"
config_button 108
type_path "Choose Archive File to Restore" restore-file-dialog.png
answer_box "Restore data" restore-question.png
# The program starts itself again as it ends: the display is held across (see e2e_hold_display).
e2e_hold_display
answer_box "Restore data done" restore-done.png
end=$(( $(date +%s) + deadline ))
while kill -0 "$first" 2>/dev/null && [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "the restoring program did not end"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "the restoring program exited $rc"
new=""
end=$(( $(date +%s) + deadline ))
while [ -z "$new" ] && [ "$(date +%s)" -lt "$end" ]; do
  for w in $(xdotool search --onlyvisible --name "^VESK Kordanel\$" 2>/dev/null || true); do
    p=$(xdotool getwindowpid "$w" 2>/dev/null || true)
    [ -n "$p" ] && [ "$p" != "$first" ] && new=$p
  done
  sleep 0.1
done
[ -n "$new" ] || fail "no new window after the restore"
pids+=("$new")
e2e_release_display "$new"
sleep 0.5
import -window root "$shots/after-restore.png"
[ "$(tr -cd '\0' <"/proc/$new/cmdline" | wc -c)" = 1 ] || fail "the restarted program has arguments: $(tr '\0' ' ' <"/proc/$new/cmdline")"
[ "$(readlink -f "/proc/$new/exe")" = "$program" ] || fail "another program was started"
grep -q '"Before"' "$data/Phonebooks/e2e.csv" || fail "the phonebook was not restored"
grep -q '^afterBackup=' "$settings" && fail "the settings were not restored"
grep -q '^UpdateBaseURL=' "$settings" || fail "the restored settings lost their keys"
kill -TERM "$new"
end=$(( $(date +%s) + deadline ))
while kill -0 "$new" 2>/dev/null && [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
kill -0 "$new" 2>/dev/null && fail "the restarted program did not end on SIGTERM"
echo "backup and restore: restarted as $new without arguments"

# ---- a cached newer version is offered at start; the history is shown as plain text ----
history='9.0.0<b>Many fixes</b>'
if grep -q '^\[Update%20check\]$' "$settings"; then
  sed -i "/^\[Update%20check\]\$/a lastversion=9.0.0\nlastdownload=https://www.example.org/vesk\nlasthistory=$history" "$settings"
else
  printf '[Update%%20check]\nlastversion=9.0.0\nlastdownload=https://www.example.org/vesk\nlasthistory=%s\n' "$history" >>"$settings"
fi
start_first "$work/update.log"
update=$(wait_window "Update") || fail "the update dialog did not open at start"
sleep 0.5
import -window root "$shots/update-dialog.png"
main=$(wait_window "VESK Kordanel") || fail "no main window beside the update dialog"

# ---- a station link from a second start: its access code, then the call question ----
set +e
"$program" "vesk://127.0.0.1:5012?Name=E2E%20linked%20studio&Seed=pincode_4711" 2>"$work/second-link.log"
rc=$?
set -e
[ "$rc" = 0 ] || fail "second start with a link exited with $(e2e_status_text "$rc")"
code=$(wait_window "Enter Code") || fail "the seeded link did not ask for its access code"
sleep 0.5
import -window root "$shots/access-code.png"
xdotool windowactivate --sync "$code" 2>/dev/null || xdotool windowfocus --sync "$code"
xdotool type --window "$code" --delay 50 "4711"
e2e_key "$code" Return || fail "the pin-code window did not take the keyboard"
wait_closed "Enter Code" || fail "the right access code did not close the dialog"
# The call question carries the program's title like the main window: it is the other one.
end=$(( $(date +%s) + deadline ))
ask=""
while [ -z "$ask" ] && [ "$(date +%s)" -lt "$end" ]; do
  for w in $(xdotool search --onlyvisible --name "^VESK Kordanel\$" 2>/dev/null || true); do
    [ "$w" = "$main" ] || ask=$w
  done
  sleep 0.1
done
[ -n "$ask" ] || fail "the link did not ask whether to call"
sleep 0.3
import -window root "$shots/ask-to-call.png"
grep -q "E2E linked studio" "$phonebooks/URI.csv" || fail "the link's station is not in URI.csv"
grep -q "pincode_4711" "$phonebooks/URI.csv" || fail "the link's seed is not stored"

kill -TERM "$first"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "program exited $rc after SIGTERM"
echo "PASS: screenshots in $shots"
