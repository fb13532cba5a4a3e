#!/usr/bin/env bash
# End-to-end test of provisioning under Xvfb: the program fetches its configuration object from
# Python's http.server over HTTPS on 127.0.0.1 at start-up, then the Config tab's "Reload remote
# configuration" button, pressed by mouse, fetches the changed object and the tab shows the stamp.
# The test's own certificate is trusted only inside a private mount namespace (its folder bound
# over /etc/ssl/certs), so the program runs unchanged and nothing on the machine is touched.
# Screenshots are saved for people to look at; the checks are on behaviour, not pixels.
#   config_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/config-failure.png" 2>/dev/null || true; exit 1; }

if ! unshare -m true 2>/dev/null; then
  echo "SKIP: no private mount namespace here (needs root)"
  exit 77
fi

stored() { grep -qF "$1" "$settings" 2>/dev/null; }

# ---- the local HTTPS server with its certificate ----
mkdir -p "$work/www" "$work/certs" "$(dirname "$settings")"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
  -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
cp "$work/cert.pem" "$work/certs/e2e.pem"
openssl rehash "$work/certs" >/dev/null 2>&1 || fail "openssl rehash failed"
printf '{"sip_srv":"sip.start.example"}' >"$work/www/config.json"
# The server runs until its standard input closes: a pipe that this script holds open.
mkfifo "$work/hold"
python3 "$(dirname "$0")/../tools/phonebook_server.py" "$work/www" "$work/ports" "$work/cert.pem" \
  "$work/key.pem" user password <"$work/hold" &
pids+=($!)
exec 9>"$work/hold"
wait_until test -f "$work/ports" || fail "the web server did not start"
https_port=$(cut -d' ' -f2 "$work/ports")

# The update check must not leave this machine: its base address is a closed local port.
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n[Options]\nConfigURL=https://127.0.0.1:%s/files/config.json\n' \
  "$https_port" >"$settings"

# ---- start: the object arrives over HTTPS ----
unshare -m sh -c 'mount --bind "$1" /etc/ssl/certs && shift && exec "$@"' sh "$work/certs" "$program" \
  2>"$work/program.log" &
pids+=($!)
first=$!
wait_until has_window "VESK Kordanel" || fail "no main window: $(tail -5 "$work/program.log")"
main=$(window_of "VESK Kordanel")
wait_until stored "DefaultSipServer=sip.start.example" || fail "the start-up object was not applied: $(tail -5 "$work/program.log")"
wait_until stored "ConfigLoaded=" || fail "no stamp after the start-up object"
first_stamp=$(sed -n 's/^ConfigLoaded=//p' "$settings")

# ---- Tools, Options, the Config tab, "Reload remote configuration" ----
printf '{"sip_srv":"sip.reloaded.example"}' >"$work/www/config.json"
xdotool mousemove --window "$main" 62 10 click 1
wait_until has_popup || fail "the Tools menu did not open"
sleep 0.3
xdotool key Up Up Up Return
wait_until has_window "Options" || fail "the settings dialog did not open"
opts=$(window_of "Options")
sleep 0.5
xdotool windowfocus --sync "$opts"
xdotool mousemove --window "$opts" 121 26 click 1
sleep 0.5
import -window root "$shots/config-tab.png"
# "Reload remote configuration" sits at the right of the tab, under the phonebook account.
xdotool mousemove --window "$opts" 392 411 click 1
wait_until stored "DefaultSipServer=sip.reloaded.example" || fail "the reload did not apply the changed object"
sleep 0.5
import -window root "$shots/config-reloaded.png"
requests=$(grep -c '"/files/config.json"' "$work/ports.log")
[ "$requests" = 2 ] || fail "the server saw $requests configuration requests, not 2"
grep '"/files/config.json"' "$work/ports.log" | grep -q '"User-Agent": "VESK Kordanel(_' ||
  fail "the configuration was fetched without the program's User-Agent"

kill -TERM "$first"
set +e; wait "$first"; rc=$?; set -e
[ "$rc" = 0 ] || fail "program exited $rc"
echo "start-up stamp: $first_stamp"
