#!/usr/bin/env bash
# Installs what the tests need (compilers, libraries and the outside peers they start),
# builds the sanitizer build and runs the whole CTest suite, then the engine, signalling and
# engine-owner tests again in an optimised build; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/build.sh test
jobs=$(nproc)
# Many tests wait on a peer, a server or a timer more than they compute: two more at once than
# there are cores keeps the cores busy. Tests that hold real-time pace (label <folder>_rt) or
# drive the program under Xvfb (label app_e2e) run alone, after all others.
par=$((jobs + 2))
status=0
failed=()
# CI shows only the end of the output: every step's failed tests are named again at the end.
# With them go the lines that say why (each failed check and its values, a sanitizer's summary,
# a time-out), read from the step's log before the next step replaces it.
reasons=()
note_failures() {
  local log="$1/Testing/Temporary/LastTestsFailed.log"
  [ -s "$log" ] || return 0
  failed+=("$1: $(cut -d: -f2- "$log" | paste -sd' ')")
  reasons+=("$(failure_lines "$1" "$log" "$1/Testing/Temporary/LastTest.log")")
  return 0
}
# At most 20 lines a test: each failed check and the 6 lines after it (within the test's own
# output), a sanitizer's summary, and the test's time, which shows a time-out; and an end-to-end
# script's failure with 39 lines of what it reports after it (its programs and their logs).
failure_lines() {
  awk -v build="$1" -v names="$2" '
    BEGIN { while ((getline line < names) > 0) { sub(/^[0-9]+:/, "", line); want[line] = 1 } }
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); on = (name in want); shown = 0; after = 0; cap = 20; if (on) print "--- " build ": " name; next }
    !on { next }
    /^<end of output>$/ { after = 0; next }
    /^Test time = / { print "  " $0; next }
    /^FAIL: / { after = 40; cap = shown + 40 }
    shown >= cap { next }
    /: Failure$|SUMMARY: / { if (after < 7) after = 7 }
    after > 0 { print "  " $0; after--; shown++ }
  ' "$3" 2>/dev/null || true
}
# The builds of the later steps go on at the lowest priority while the sanitizer build's tests
# run, so they take only the time those tests leave idle; the real-time tests wait for them.
# The thread hand-over tests run once more under ThreadSanitizer.
has_tsan_tests() { ls tests/*/*_tsan_test.cpp >/dev/null 2>&1; }
build_later() {
  renice -n 19 -p "$BASHPID" >/dev/null
  if has_tsan_tests; then
    bash scripts/build.sh tsan tests_tsan
  fi
  bash scripts/build.sh opt tests_engine tests_signalling tests_control
}
later_log=build-opt-tsan.log
# The builder gets a process group of its own (job control on while it starts), so that an
# interrupted run ends its compilers too, not only the shell that started them.
builder=
stop_builder() {
  # Only while the job runs, as the shell's own job table says: once it has ended, its id (and
  # its group's) may already belong to another process, which kill -0 would not tell apart.
  if [ -n "$builder" ] && jobs -rp | grep -qx "$builder"; then kill -TERM -- "-$builder" 2>/dev/null || true; fi
}
trap stop_builder EXIT
# A signal ends the run through the exit trap (the builder's group is out of the terminal's reach).
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
set -m
build_later </dev/null >"$later_log" 2>&1 &
builder=$!
set +m
(cd build-test && ctest --output-on-failure -LE '_(rt|e2e)$' -j "$par" --timeout 600) || { status=1; note_failures build-test; }
(cd build-test && ctest --output-on-failure -L '_e2e$' --timeout 600) || { status=1; note_failures build-test; }
built_later=1
wait "$builder" || built_later=0
builder=
if [ "$built_later" = 0 ]; then
  tail -n 60 "$later_log"
  status=1
  failed+=("the ThreadSanitizer or optimised build (whole output in $later_log); their tests did not run")
fi
(cd build-test && ctest --output-on-failure -L '_rt$' --timeout 600) || { status=1; note_failures build-test; }
if [ "$built_later" = 1 ]; then
  if has_tsan_tests; then
    (cd build-tsan && ctest --output-on-failure -L tsan -j "$jobs" --timeout 600) || { status=1; note_failures build-tsan; }
  fi
  # The engine, signalling and engine-owner tests once more, optimised and without a sanitizer:
  # some faults show only at that pace (threads that run faster, packets that arrive within one
  # millisecond), and some only with an allocator that hands a freed block out again at once.
  (cd build-opt && ctest --output-on-failure -L "engine|signalling|control" -LE '_(rt|e2e)$' -j "$par" --timeout 600) || { status=1; note_failures build-opt; }
  (cd build-opt && ctest --output-on-failure -L '^(engine|signalling)_rt$' --timeout 600) || { status=1; note_failures build-opt; }
fi
echo "The whole run took $((SECONDS / 60)) min $((SECONDS % 60)) s."
for text in "${reasons[@]}"; do if [ -n "$text" ]; then echo "$text"; fi; done
for line in "${failed[@]}"; do echo "FAILED in $line"; done
exit $status
