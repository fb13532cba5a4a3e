#!/usr/bin/env bash
# End-to-end test of the station editor under Xvfb, driven by mouse as a person would: the
# chooser (opened by its key) and its "New..." button open the editor, a name and a server are
# typed and OK stores the station in the local phonebook; then File, "Add Station..." opens the
# editor from the menu bar by mouse and a second station is added the same way. The first station
# is switched to SIP by keyboard, whose form has more fields: the editor keeps its size while open,
# opens the second time at the size it had (stored at its hide) and leaves that size in the
# settings. With the editor open from the menu (File is greyed while something plays), the live
# screen's Play plays a clip, and the editor's Ok adds and chooses the second station: the clip
# plays on from where it was, every frame of it once on the paced device's playback.
# Screenshots are saved for people to look at; the checks are on behaviour, not pixels.
#   stationeditor_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/station-editor-failure.png" 2>/dev/null || true; exit 1; }

# The local phonebook in the data folder, with one station to start with.
phonebooks="$XDG_CONFIG_HOME/VeskKordanel/Phonebooks"
local_csv="$phonebooks/local.csv"
mkdir -p "$phonebooks" "$(dirname "$settings")"
printf 'profile,Server,Protocol,Encoder,Locked\r\nEcho test,127.0.0.1:5042,rtp,G722,no\r\n' >"$local_csv"
# The paced sound device, so that the audio start brings no error box.
e2e_paced_device
# The clip: 20 s in which every frame names its place in the file (the left channel counts the
# frame's low 14 bits in steps of two, the right channel holds 400 times one more than the upper
# bits). The program plays it at unity level, so each frame on the device's playback names the
# clip frame it came from.
clip=$work/recordings/clip.wav
mkdir -p "$work/recordings"
python3 - "$clip" <<'PY'
import array, sys, wave
frames = 20 * 48000
pcm = array.array("h")
for f in range(frames):
    pcm.append(2 * ((f & 0x3FFF) - 8192))
    pcm.append(400 * (1 + (f >> 14)))
w = wave.open(sys.argv[1], "wb")
w.setnchannels(2)
w.setsampwidth(2)
w.setframerate(48000)
w.writeframes(pcm.tobytes())
w.close()
PY
# The update check must not leave this machine: its base address is a closed local port.
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n\n[Options]\nDefaultRecordingFolder=%s\n\n[Files]\nPlay=%s\n\n[Buttons]\nHPLevel=20\nPlayLevel=0\n' \
  "$work/recordings" "$clip" >"$settings"

# The clip frames on the device's playback from byte $1 on, in playing order: "<count> <first>
# <last> <breaks>", breaks counting every frame that does not follow the one before.
clip_frames() {
  python3 - "$work/playback.raw" "$1" <<'PY'
import array, sys
raw = open(sys.argv[1], "rb").read()[int(sys.argv[2]):]
s = array.array("i")
s.frombytes(raw[: len(raw) // 8 * 8])
seq = [((s[i + 1] >> 16) // 400 - 1) * 16384 + (s[i] >> 16) // 2 + 8192 for i in range(0, len(s), 2) if s[i + 1] >> 16]
print(len(seq), seq[0] if seq else -1, seq[-1] if seq else -1, sum(1 for a, b in zip(seq, seq[1:]) if b != a + 1))
PY
}
playback_bytes() { stat -c %s "$work/playback.raw" 2>/dev/null || echo 0; }
# More than $2 clip frames on the playback after byte $1.
clip_plays_after() { [ "$(clip_frames "$1" | cut -d' ' -f1)" -gt "$2" ]; }

e2e_start_program "$work/program.log"

# Fills the open editor ($editor): the name, then the server, each field clicked by mouse and its
# text replaced, and presses Ok; waits until the editor is gone and the station is in the local
# phonebook.
fill_editor() {
  local name=$1 server=$2 shot=$3 protocol_steps=${4:-0}
  # With no window manager the program hands the keyboard to the editor only when it takes the
  # first click; keys sent before the X server has moved the focus go to the window behind,
  # which the editor blocks, and are lost. So the first click waits for the focus to arrive.
  xdotool mousemove --window "$editor" "$field_x" "$name_y" click 1
  wait_until has_focus "$editor" || fail "the station editor did not take the keyboard"
  xdotool key --clearmodifiers ctrl+a
  e2e_type "$name"
  # The server by the tab order (name, protocol, server): where its row sits depends on how many
  # fields the station's protocol shows. The editor starts with the current station's server: it
  # is replaced.
  xdotool key --clearmodifiers Tab Tab
  xdotool key --clearmodifiers ctrl+a
  e2e_type "$server"
  if [ "$protocol_steps" -gt 0 ]; then
    # Back to the protocol list (before the server in the tab order), then down the list.
    xdotool key --clearmodifiers shift+Tab
    for _ in $(seq "$protocol_steps"); do xdotool key --clearmodifiers Down; done
  fi
  sleep 0.3
  import -window root "$shots/$shot"
  [ "$(editor_size)" = "$opened_size" ] || fail "the editor went from $opened_size to $(editor_size) while open"
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  xdotool mousemove --window "$editor" "$(( WIDTH - ok_from_right ))" "$(( HEIGHT - 25 ))" click 1
  wait_until no_window "Add a station" || fail "Ok did not close the station editor"
  stored() { grep -qF "\"$name\",$server," "$local_csv" 2>/dev/null; }
  wait_until stored || fail "\"$name\" did not reach the local phonebook: $(cat "$local_csv")"
}
# The editor's size as the X server has it, "WIDTHxHEIGHT".
editor_size() { xdotool getwindowgeometry "$editor" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'; }

# Where the name field and Ok sit in the editor (pixels in the window for the fonts bundled), and
# the live screen's Play button in the main window.
field_x=300
name_y=61
ok_from_right=134
play_x=118
play_y=197

# ---- the chooser's "New..." button ----
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
e2e_key "$main" s || fail "the main window did not take the keyboard"
wait_until has_window "Select a station" || fail "S did not open the station chooser"
chooser=$(window_of "Select a station")
sleep 0.5
xdotool mousemove --window "$chooser" 85 25 click 1
wait_until has_window "Add a station" || fail "New... did not open the station editor"
editor=$(window_of "Add a station")
sleep 0.5
import -window root "$shots/station-editor.png"
opened_size=$(editor_size)
first_size=$opened_size
# RTP, SC-RTP, SIP: two steps down the list.
fill_editor "E2E Studio Nord" "127.0.0.1:5062" station-editor-typed.png 2
grep -F "E2E Studio Nord" "$local_csv" | grep -qF ",nacip," || fail "the first station is not SIP: $(cat "$local_csv")"
has_window "Select a station" || fail "the chooser closed with the station editor"
sleep 0.5
import -window root "$shots/station-editor-chooser-after.png"
# Done closes the chooser.
eval "$(xdotool getwindowgeometry --shell "$chooser")"
xdotool mousemove --window "$chooser" $(( WIDTH - 44 )) $(( HEIGHT - 25 )) click 1
wait_until no_window "Select a station" || fail "Done did not close the chooser"

# ---- File, "Add Station..." by mouse (the fourth entry, second from the bottom) ----
xdotool mousemove --window "$main" 20 10 click 1
wait_until has_popup || fail "the File menu did not open"
popup=$(popup_of)
sleep 0.3
import -window root "$shots/station-editor-file-menu.png"
eval "$(xdotool getwindowgeometry --shell "$popup")"
xdotool mousemove --window "$popup" 40 $(( HEIGHT - 47 )) click 1
wait_until has_window "Add a station" || fail "File, Add Station... did not open the station editor"
editor=$(window_of "Add a station")
sleep 0.5
import -window root "$shots/station-editor-menu.png"
opened_size=$(editor_size)
[ "$opened_size" = "$first_size" ] || fail "the editor opened at $first_size, then at $opened_size"
# ---- while the editor is open, the live screen's Play button plays the clip ----
clip_start=$(playback_bytes)
xdotool mousemove --window "$main" "$play_x" "$play_y" click 1
wait_until clip_plays_after "$clip_start" 24000 || fail "Play did not play the clip: $(clip_frames "$clip_start")"
import -window root "$shots/station-editor-clip-plays.png"
fill_editor "E2E Reporter Süd" "127.0.0.1:5064" station-editor-menu-typed.png

# ---- the clip plays on through the station choice ----
# Whatever the clip had played when Ok chose the station, it goes on: two more seconds of it
# reach the device after the choice, then Play stops it.
chosen_at=$(playback_bytes)
wait_until clip_plays_after "$chosen_at" 96000 || fail "the clip did not play on after the station was chosen: $(clip_frames "$chosen_at")"
import -window root "$shots/station-editor-clip-plays-on.png"
xdotool mousemove --window "$main" "$play_x" "$play_y" click 1
sleep 1
read -r played first_frame last_frame breaks <<<"$(clip_frames "$clip_start")"
echo "clip: $played frames played, $first_frame to $last_frame, $breaks breaks"
[ "$first_frame" = 0 ] || fail "the clip did not start at its first frame: $first_frame"
[ "$breaks" = 0 ] || fail "the clip lost or repeated frames: $breaks breaks in $played frames"
[ "$played" = $(( last_frame + 1 )) ] || fail "the clip played $played frames for 0 to $last_frame"

grep -F "Echo test" "$local_csv" | grep -qF "127.0.0.1:5042" || fail "the station there before was lost: $(cat "$local_csv")"
kill -TERM "$first"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "program exited $rc"
stored=$(sed -n 's/^EditStation=@Rect(\([0-9-]*\) \([0-9-]*\) \([0-9]*\) \([0-9]*\))$/\3x\4/p' "$settings")
[ "$stored" = "$first_size" ] || fail "the settings keep the editor at \"$stored\", it was shown at $first_size"
echo "local phonebook after the editor:"
cat "$local_csv"
echo "PASS: screenshots in $shots"
