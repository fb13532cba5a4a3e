#!/usr/bin/env bash
# Installs what the tests need (compilers, libraries and the outside peers they start),
# builds the sanitizer build and runs the whole CTest suite, then the engine and signalling
# tests again in an optimised build; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/build.sh test
jobs=$(nproc)
# Many tests wait on a peer, a server or a timer more than they compute: two more at once than
# there are cores keeps the cores busy. Tests that hold real-time pace or drive the program
# under Xvfb (labels ending in _rt and _e2e) run alone, after all others.
par=$((jobs + 2))
alone='_(rt|e2e)$'
status=0
failed=()
# CI shows only the end of the output: every step's failed tests are named again at the end.
note_failures() {
  local log="$1/Testing/Temporary/LastTestsFailed.log"
  [ -s "$log" ] && failed+=("$1: $(cut -d: -f2- "$log" | paste -sd' ')")
  return 0
}
(cd build-test && ctest --output-on-failure -LE "$alone" -j "$par" --timeout 600) || { status=1; note_failures build-test; }
(cd build-test && ctest --output-on-failure -L "$alone" --timeout 600) || { status=1; note_failures build-test; }
# The thread hand-over tests run once more under ThreadSanitizer.
if ls tests/*/*_tsan_test.cpp >/dev/null 2>&1; then
  bash scripts/build.sh tsan tests_tsan
  (cd build-tsan && ctest --output-on-failure -L tsan -j "$jobs" --timeout 600) || { status=1; note_failures build-tsan; }
fi
# The engine and signalling tests once more, optimised and without a sanitizer: some faults show
# only at that pace (threads that run faster, packets that arrive within one millisecond).
bash scripts/build.sh opt tests_engine tests_signalling
(cd build-opt && ctest --output-on-failure -L "engine|signalling" -LE "$alone" -j "$par" --timeout 600) || { status=1; note_failures build-opt; }
(cd build-opt && ctest --output-on-failure -L '^(engine|signalling)_rt$' --timeout 600) || { status=1; note_failures build-opt; }
echo "The whole run took $((SECONDS / 60)) min $((SECONDS % 60)) s."
for line in "${failed[@]}"; do echo "FAILED in $line"; done
exit $status
