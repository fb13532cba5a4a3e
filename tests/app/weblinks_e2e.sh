#!/usr/bin/env bash
# End-to-end test of the web-links phonebook under Xvfb, driven as a person would: a station link
# from a second start puts its station there, with a codec this build can send; after a restart
# the chooser shows that phonebook (read back from URI.csv) as "Web links", and its right-click
# menu offers no "Update", since the file is the program's own: the menu's first entry is
# "Remove". Screenshots are saved for people to look at; the checks are on behaviour.
#   weblinks_e2e.sh <program> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/e2e_support.sh"
e2e_setup "$@"

fail() { echo "FAIL: $*"; import -window root "$shots/weblinks-failure.png" 2>/dev/null || true; exit 1; }

phonebooks="$XDG_CONFIG_HOME/VeskKordanel/Phonebooks"
mkdir -p "$(dirname "$settings")"
printf '[Network]\nUpdateBaseURL=https://127.0.0.1:9/\n' >"$settings"
e2e_paced_device

# A visible window of the program other than the given ones.
other_window() {
  local w skip found
  for w in $(xdotool search --onlyvisible --pid "$first" 2>/dev/null || true); do
    found=1
    for skip in "$@"; do [ "$w" = "$skip" ] && found=0; done
    [ "$found" = 1 ] && { echo "$w"; return 0; }
  done
  return 1
}
stop_program() {
  kill -TERM "$first"
  set +e; wait "$first"; local rc=$?; set -e
  [ "$rc" = 0 ] || fail "program exited $rc after SIGTERM"
}

# ---- a station link from a second start goes to the web-links phonebook ----
e2e_start_program "$work/first.log"
"$program" "vesk://127.0.0.1:5014?Name=Linked%20studio" 2>/dev/null || fail "second start with a link failed"
wait_until other_window "$main" >/dev/null || fail "the link did not ask whether to call"
linked() { grep -q "Linked studio" "$phonebooks/URI.csv" 2>/dev/null; }
wait_until linked || fail "the link's station is not in URI.csv"
# The link names no codec: it is stored with one this build can send (AAC-LC), never AAC-HE.
line=$(grep "Linked studio" "$phonebooks/URI.csv")
case "$line" in *,AAC-LC,*) ;; *) fail "the linked station has no sendable codec: $line" ;; esac
import -window root "$shots/weblinks-call-question.png"
stop_program

# ---- after a restart: the chooser, filtered to the linked station ----
e2e_start_program "$work/again.log"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
e2e_key "$main" s || fail "the main window did not take the keyboard"
wait_until has_window "Select a station" || fail "S did not open the station chooser"
chooser=$(window_of "Select a station")
sleep 0.5
xdotool windowactivate --sync "$chooser" 2>/dev/null || true
# The tree has the focus; the filter is next in the tab order.
e2e_key "$chooser" Tab || fail "the chooser window did not take the keyboard"
xdotool type --window "$chooser" --delay 50 "Linked"
sleep 0.5
import -window root "$shots/weblinks-chooser.png"

# The filter leaves the web-links phonebook (first row, 122 pixels down in the window) with the
# linked station below it. Its right-click menu:
xdotool mousemove --window "$chooser" 60 122 click 3
wait_until other_window "$main" "$chooser" >/dev/null || fail "right-click on Web links opened no menu"
menu=$(other_window "$main" "$chooser")
sleep 0.3
import -window root "$shots/weblinks-menu.png"
eval "$(xdotool getwindowgeometry --shell "$menu")"
echo "menu of Web links: ${HEIGHT} pixels high"
# The first entry: "Remove" (with an "Update" above it, this would reload URI.csv as a path and
# end in "Open error").
xdotool mousemove --window "$menu" 30 12 click 1
removed() { ! grep -q "Linked studio" "$phonebooks/URI.csv"; }
wait_until removed || fail "the menu's first entry was not Remove: $(cat "$phonebooks/URI.csv")"
sleep 0.5
no_window "Open error" || fail "an Update was run on the program's own file"
has_window "Select a station" || fail "the chooser closed"
import -window root "$shots/weblinks-removed.png"
[ "$(wc -l <"$phonebooks/URI.csv")" -le 1 ] || fail "URI.csv keeps stations: $(cat "$phonebooks/URI.csv")"
stop_program
echo "weblinks e2e ok"
