#!/usr/bin/env bash
# End-to-end test of the FTP upload under Xvfb, driven with xdotool: the program records from
# the paced sound device (Space, "r"); after a restart with that recording as the play file,
# Tools -> "FTP" opens the upload dialog, WAVE is the stored codec and Send puts the file on a
# vsftpd on 127.0.0.1, where it must match the local recording. The server address, folder and
# the enciphered account are written into the settings file beforehand, the cipher keyed by a
# known installation identifier. Needs root (makes the test user "veskupload", as the upload
# tests do). Screenshots go to the given folder.
#   upload_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() {
  echo "FAIL: $*"
  import -window root "$shots/upload-failure.png" 2>/dev/null || true
  [ -f "$work/vsftpd.log" ] && tail -20 "$work/vsftpd.log"
  exit 1
}

[ "$(id -u)" = 0 ] || { echo "SKIP: needs root to make the test user"; exit 0; }
for tool in /usr/sbin/vsftpd setpriv sox python3; do
  command -v "$tool" >/dev/null || fail "missing $tool"
done

user=veskupload
password=Mk7-upload-marker
home=/home/$user
id -u "$user" >/dev/null 2>&1 || useradd -m -d "$home" -s /bin/bash "$user"
echo "$user:$password" | chpasswd

# The folder on the server, below the user's home, removed at the end.
folder=e2e-upload-$$
rm -rf "${home:?}/$folder"
mkdir -p "$home/$folder"
chown "$user" "$home/$folder"
cleanup_all() {
  local status=$?
  rm -rf "${home:?}/$folder"
  e2e_cleanup "$status"
}
trap cleanup_all EXIT

# ---- vsftpd on 127.0.0.1 ----
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
mkdir -p "$work/empty"
cat >"$work/vsftpd.conf" <<EOF
listen=YES
listen_address=127.0.0.1
listen_port=$port
pasv_address=127.0.0.1
background=NO
seccomp_sandbox=NO
local_enable=YES
write_enable=YES
anonymous_enable=NO
local_umask=022
secure_chroot_dir=$work/empty
xferlog_enable=YES
vsftpd_log_file=$work/vsftpd.log
log_ftp_protocol=YES
connect_from_port_20=NO
idle_session_timeout=120
data_connection_timeout=60
EOF
setpriv --pdeathsig KILL /usr/sbin/vsftpd "$work/vsftpd.conf" >"$work/vsftpd.out" 2>&1 &
pids+=($!)
server_up() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
wait_until server_up || fail "vsftpd did not start"

# ---- settings: the recording folder, the server and its account, enciphered ----
e2e_paced_device
recordings=$work/recordings
data="$XDG_CONFIG_HOME/VeskKordanel"
mkdir -p "$recordings" "$(dirname "$settings")" "$data"
# A known installation identifier keys the stored credentials.
python3 -c 'import sys; open(sys.argv[1], "wb").write(bytes(range(101, 117)))' "$data/installation.id"
chmod 600 "$data/installation.id"
# The settings dialog's cipher: a version byte, a random byte and the CRC-16 (CCITT) of the
# plain text, each chained with the Base64 text of the identifier; then Base64.
encipher() {
  python3 - "$1" "$data/installation.id" <<'EOF'
import base64, os, sys
data = sys.argv[1].encode()
key = base64.b64encode(open(sys.argv[2], "rb").read())[:24]
c = 0xFFFF
for b in data:
    c ^= b << 8
    for _ in range(8):
        c = ((c << 1) ^ 0x1021) & 0xFFFF if c & 0x8000 else (c << 1) & 0xFFFF
out = bytearray(4 + len(data))
out[0] = 1
out[1] = os.urandom(1)[0] ^ key[0]
out[2] = key[1] ^ out[1] ^ (c & 0xFF)
out[3] = (c >> 8) ^ key[2] ^ out[2]
start = len(data) % len(key)
for i, b in enumerate(data):
    out[4 + i] = key[(start + i) % len(key)] ^ b ^ out[3 + i]
print(base64.b64encode(bytes(out)).decode())
EOF
}
euser=$(encipher "$user")
epassword=$(encipher "$password")
write_settings() {
  cat >"$settings" <<EOF
[Network]
UpdateBaseURL=https://127.0.0.1:9/

[Options]
DefaultRecordingFolder=$recordings

[Upload]
FTP\\On=true
FTP\\URL=ftp://127.0.0.1:$port
FTP\\Directory=$folder
FTP\\User=$euser
FTP\\Password=$epassword
FTP\\codec=10
$1
EOF
}
write_settings ""


start_first() {
  e2e_hold_display
  "$program" >"$work/$1.out" 2>"$work/$1.log" &
  pids+=($!)
  first=$!
  e2e_release_display "$first"
  wait_until has_window "VESK Kordanel" || fail "no main window"
  main=$(window_of "VESK Kordanel")
  sleep 1
}
stop_first() {
  kill -TERM "$first"
  set +e; wait "$first"; rc=$?; set -e
  [ "$rc" = 0 ] || fail "program exited $rc"
}

# ---- a recording from the paced device ----
recording() { ls "$recordings"/*.wav 2>/dev/null | head -1; }
recording_grows() {
  local f
  f=$(recording)
  [ -n "$f" ] && [ "$(stat -c %s "$f")" -gt 400000 ]
}
start_first record
xdotool windowfocus --sync "$main"
sleep 0.3
xdotool key space
sleep 1
xdotool key r
wait_until recording_grows || fail "Space and r made no recording"
stop_first
take=$(recording)
echo "recorded $(basename "$take"): $(stat -c %s "$take") bytes"

# ---- restart with the recording as the play file, Tools -> FTP, Send ----
write_settings "
[Files]
Play=$take"
start_first upload
import -window root "$shots/upload-main-window.png"
xdotool mousemove --window "$main" 62 10 click 1
sleep 0.5
import -window root "$shots/upload-tools-menu.png"
# Sound file player, audio editor, then (past the separator) FTP.
xdotool key Down Down Down Return
# More than one window of the process carries the title; the dialog is the one centred on
# the screen, away from the main window's corner.
dialog_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$first" --name '^FTP$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$X" -gt 0 ] && { dialog=$w; return 0; }
  done
  return 1
}
wait_until dialog_window || fail "Tools -> FTP opened no dialog"
sleep 1
import -window root "$shots/upload-dialog.png"

remote="$home/$folder/$(basename "$take")"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# Send is the rightmost button at the bottom.
xdotool windowfocus --sync "$dialog"
xdotool mousemove --window "$dialog" $(( WIDTH - 40 )) $(( HEIGHT - 25 ))
sleep 0.3
xdotool click 1
sleep 1
import -window root "$shots/upload-sending.png"
# vsftpd logs the upload once the file is complete.
sent() { grep -q "OK UPLOAD.*$(basename "$take")" "$work/vsftpd.log" 2>/dev/null; }
deadline=120
wait_until sent || fail "no finished upload of $(basename "$take") in vsftpd's log: $(ls -l "$home/$folder")"
[ -f "$remote" ] || fail "$remote is missing"
sleep 1
import -window root "$shots/upload-sent.png"
# The WAVE render writes its own header: the samples must arrive unchanged.
samples() { sox "$1" -t raw - | sha256sum; }
local_sum=$(samples "$take")
remote_sum=$(samples "$remote")
soxi "$take" "$remote" | grep -E "Channels|Sample Rate|Precision|Duration" || true
[ "$local_sum" = "$remote_sum" ] || fail "the samples on the server differ from the recording's"
echo "uploaded: $(stat -c %s "$remote") bytes (recording $(stat -c %s "$take")), samples sha256 ${remote_sum%% *}"
grep -q "$password" "$settings" "$work/upload.out" "$work/upload.log" && fail "the password appears in clear text"
stop_first
echo "PASS: screenshots in $shots"
