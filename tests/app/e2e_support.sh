# Shared by the Xvfb end-to-end scripts (sourced): the run on a private Xvfb, a private HOME with
# XDG folders, the settings file's path, clean-up of started programs, and the paced sound device.
# A script calls `e2e_setup "$@"` first; afterwards program, shots, work, pids, settings and
# deadline are set. Helpers for waiting on the program's windows follow at the end.

e2e_setup() {
  if [ "${1:-}" != "--inner" ]; then
    local tool
    for tool in Xvfb xauth xdotool import; do
      command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
    done
    mkdir -p "$2"
    e2e_under_xvfb "$(readlink -f "$1")" "$(readlink -f "$2")"
  fi
  program=$2
  shots=$3
  work=$(mktemp -d)
  pids=()
  trap e2e_cleanup EXIT
  # A command that fails outside any check ends the script (set -e): say which one.
  trap 'e2e_failed_command $? $LINENO "$BASH_COMMAND"' ERR
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
  export XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp LC_ALL=C.UTF-8
  export QT_LOGGING_RULES="vesk.instance.info=true" ASAN_OPTIONS=detect_leaks=0
  unset QT_QPA_PLATFORM QT_PLUGIN_PATH
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  settings="$XDG_CONFIG_HOME/Quarnell/VESK Kordanel.conf"
  deadline=60
}

# Runs this script again ("--inner" with the program and the screenshot folder) on an X server of
# its own, and ends with the script's exit status. Xvfb picks the display number itself, one whose
# sockets it could claim, and writes it to -displayfd once it takes connections, so it never lands
# on a number another server holds, however many runs start at once. (`xvfb-run -a` picks a number
# whose lock file is missing and only then starts a server: two runs at once can pick the same.)
# As under xvfb-run, only clients holding the display's random cookie get in and nothing listens
# on TCP; the cookie's entry names no display number, so it fits whichever the server picks.
e2e_under_xvfb() {
  local display=""
  e2e_xvfb=""
  e2e_x=$(mktemp -d)
  trap 'e2e_stop_xvfb' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  # xauth's list form: any address (ffff), no display number, MIT-MAGIC-COOKIE-1, 16 random bytes
  # (xauth complains about a file that does not exist yet).
  : >"$e2e_x/auth"
  printf 'ffff 0000 0000 0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' \
    "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')" | xauth -q -f "$e2e_x/auth" nmerge -
  mkfifo "$e2e_x/displayfd"
  Xvfb -displayfd 3 -nolisten tcp -auth "$e2e_x/auth" -screen 0 1024x768x24 \
    3>"$e2e_x/displayfd" >/dev/null 2>"$e2e_x/xvfb.log" &
  e2e_xvfb=$!
  # The server closes the pipe without a number when it cannot start.
  read -r -t 60 display <"$e2e_x/displayfd" || true
  if [ -z "$display" ]; then
    echo "FAIL: Xvfb did not start: $(tail -n 5 "$e2e_x/xvfb.log")"
    exit 1
  fi
  local status=0
  DISPLAY=":$display" XAUTHORITY="$e2e_x/auth" bash "$0" --inner "$1" "$2" || status=$?
  exit "$status"
}

e2e_stop_xvfb() {
  local status=$?
  if [ -n "$e2e_xvfb" ]; then
    kill "$e2e_xvfb" 2>/dev/null || true
    wait "$e2e_xvfb" 2>/dev/null || true
  fi
  rm -rf "$e2e_x"
  exit "$status"
}

# Waits until a command succeeds, for up to the deadline.
wait_until() {
  local end=$(( $(date +%s) + deadline ))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# An exit status in words: the signal that ended a program is named.
e2e_status_text() {
  if [ "$1" -gt 128 ] && [ "$1" -lt 192 ]; then
    echo "$1 (signal $(kill -l $(( $1 - 128 )) 2>/dev/null || echo $(( $1 - 128 ))))"
  else
    echo "$1"
  fi
}

e2e_failed_command() {
  # Outside set -e (a step that takes a status itself) a failing command is no failure.
  [[ $- == *e* ]] || return 0
  echo "FAIL: line $2: \"$3\" exited with $(e2e_status_text "$1")"
}

# After a failure: what became of each program the script started (still running, or its exit
# status with the signal that ended it) and the end of every log in the work folder (the
# programs' standard error), so that a run that failed on a busy machine says why.
e2e_report() {
  local p status f
  for p in "${pids[@]}"; do
    if kill -0 "$p" 2>/dev/null; then
      echo "process $p runs: $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | cut -c1-160)"
    else
      status=0
      wait "$p" 2>/dev/null || status=$?
      # 127: a process this shell did not start, or whose status it took already.
      [ "$status" = 127 ] && echo "process $p has ended" || echo "process $p ended with $(e2e_status_text "$status")"
    fi
  done
  for f in "$work"/*.log; do
    [ -s "$f" ] || continue
    echo "---- the end of $(basename "$f"):"
    tail -n 25 "$f"
  done
}

# The exit trap; a script's own trap passes on the exit status it found ($1).
e2e_cleanup() {
  local status=${1:-$?} p
  trap - ERR
  set +e
  [ "$status" = 0 ] || e2e_report
  [ -z "${holder:-}" ] || kill "$holder" 2>/dev/null
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}

# Makes the paced sound device ALSA's default: it captures a 1000 Hz tone at -12 dBFS and plays
# into $work/playback.raw.
e2e_paced_device() {
  local plugin paced
  plugin=$(readlink -f "$(dirname "$program")/../lib/libasound_module_pcm_veskpaced.so")
  [ -f "$plugin" ] || fail "the paced sound device plug-in is missing ($plugin)"
  paced=" {
  type veskpaced
  frequency 1000
  level -12
  file \"$work/playback.raw\"
}"
  printf 'pcm_type.veskpaced { lib "%s" }\npcm.vesk_paced%s\npcm.!default%s\n' "$plugin" "$paced" "$paced" >"$work/asound.conf"
  export ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$work/asound.conf"
}

# Types a text into the window that has the keyboard, through the XTEST extension as a person at
# the keyboard would. A character that the keyboard map lacks (such as "ü" on the US map) gets a
# free key of its own for the rest of the run. xdotool's "type" instead binds such a character
# for the moment of the press and takes the binding back at once, and a program that reads the
# press later than that, as on a busy machine, finds a key without a symbol and drops it.
e2e_type() {
  python3 - "$1" <<'PY'
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
xt = ctypes.CDLL("libXtst.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x.XKeycodeToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.restype = ctypes.c_ulong
d = ctypes.c_void_p(x.XOpenDisplay(None))
if not d:
    sys.exit("no X display")

def keysym(ch):
    c = ord(ch)
    return c if 0x20 <= c <= 0x7E or 0xA0 <= c <= 0xFF else 0x01000000 + c

def free_keycode():
    lo, hi, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    x.XDisplayKeycodes(d, ctypes.byref(lo), ctypes.byref(hi))
    n = hi.value - lo.value + 1
    m = x.XGetKeyboardMapping(d, ctypes.c_ubyte(lo.value), n, ctypes.byref(per))
    for i in range(n - 1, -1, -1):
        if all(m[i * per.value + j] == 0 for j in range(per.value)):
            return lo.value + i
    sys.exit("no free key for a character")

shift = x.XKeysymToKeycode(d, x.XStringToKeysym(b"Shift_L"))
def tap(code, shifted):
    if shifted:
        xt.XTestFakeKeyEvent(d, shift, 1, 0)
    xt.XTestFakeKeyEvent(d, code, 1, 0)
    xt.XTestFakeKeyEvent(d, code, 0, 0)
    if shifted:
        xt.XTestFakeKeyEvent(d, shift, 0, 0)
    x.XSync(d, 0)
    time.sleep(0.03)

for ch in sys.argv[1]:
    sym = keysym(ch)
    code = x.XKeysymToKeycode(d, ctypes.c_ulong(sym))
    if code == 0:
        code = free_keycode()
        both = (ctypes.c_ulong * 2)(sym, sym)
        x.XChangeKeyboardMapping(d, code, 2, both, 1)
        x.XSync(d, 0)
    tap(code, x.XKeycodeToKeysym(d, code, 0) != sym)
PY
}

# Presses keys in a window of the program through XTEST, as a keyboard would, once the window has
# the keyboard. xdotool's "key --window" decides per event: XTEST while the window has the
# keyboard, otherwise an event posted to the window, which the server's key state never sees. A
# key that opens or closes a window (S opens the chooser, Escape closes it) then has its press go
# through XTEST and, when the other window has taken the keyboard first, as on a busy machine, its
# release posted: the server keeps the key down, repeats it into the other window and drops the
# next real press of that key ("E2E Studio" arrives as "E2E tudio"). False when the window does
# not take the keyboard.
e2e_key() {
  local w=$1
  shift
  if ! has_focus "$w"; then
    timeout 10 xdotool windowfocus --sync "$w" 2>/dev/null || return 1
    wait_until has_focus "$w" || return 1
  fi
  xdotool key "$@"
}

# The id of a visible window of the program ($first) with exactly this title.
window_of() { xdotool search --all --onlyvisible --pid "$first" --name "^$1\$" 2>/dev/null | head -1 || true; }
has_window() { [ -n "$(window_of "$1")" ]; }
# True when the X server sends the keyboard to this window.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
no_window() { [ -z "$(window_of "$1")" ]; }
# A pop-up menu: a visible window of the program other than the main window ($main) and the
# editor ($editor, when one is open).
popup_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$first" 2>/dev/null || true); do
    [ "$w" = "$main" ] || [ "$w" = "${editor:-}" ] || { echo "$w"; return 0; }
  done
  return 1
}
has_popup() { popup_of >/dev/null; }

# An X server resets when its last client leaves, and a program that connects during the reset
# cannot (Qt aborts it): on a busy machine a start right after the previous program ended runs
# into it. While a program starts, a small client of the script's own holds the display: it
# connects once the server takes connections again (trying until then), and the server cannot
# reset under the starting program. e2e_release_display lets go once the program has a window or
# has ended. Between runs the server still resets, so each program meets a fresh display.
e2e_hold_display() {
  rm -f "$work/display-held"
  python3 - "$work/display-held" <<'PY' &
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
while not x.XOpenDisplay(None):
    time.sleep(0.05)
open(sys.argv[1], "w").write("held\n")
while True:
    time.sleep(3600)
PY
  holder=$!
  wait_until test -s "$work/display-held" || fail "the X display took no connections"
}

# True when the program $1 shows a window or has ended.
e2e_shows_or_ended() {
  ! kill -0 "$1" 2>/dev/null || [ -n "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)" ]
}

e2e_release_display() {
  wait_until e2e_shows_or_ended "$1" || true
  kill "$holder" 2>/dev/null || true
  wait "$holder" 2>/dev/null || true
}

# Starts the program (stderr to the given log) and waits for its main window: $first, $main.
e2e_start_program() {
  e2e_hold_display
  "$program" 2>"$1" &
  pids+=($!)
  first=$!
  e2e_release_display "$first"
  wait_until has_window "VESK Kordanel" || fail "no main window: $(tail -n 25 "$1" 2>/dev/null)"
  main=$(window_of "VESK Kordanel")
  sleep 1
}

# Opens the audio editor with its menu key E and waits for it: $editor.
e2e_open_editor() {
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  e2e_key "$main" e || fail "the main window did not take the keyboard"
  wait_until has_window "VESK EDIT" || fail "E did not open the audio editor"
  editor=$(window_of "VESK EDIT")
  sleep 1
  xdotool windowactivate --sync "$editor" 2>/dev/null || true
}
