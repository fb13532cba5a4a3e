#!/usr/bin/env bash
# Installs what the tests need (compilers, libraries and the outside peers they start),
# builds the sanitizer build and runs the whole CTest suite, then the engine and signalling
# tests again in an optimised build; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/build.sh test
jobs=$(nproc)
status=0
failed=()
# CI shows only the end of the output: every step's failed tests are named again at the end.
note_failures() {
  local log="$1/Testing/Temporary/LastTestsFailed.log"
  [ -s "$log" ] && failed+=("$1: $(cut -d: -f2- "$log" | paste -sd' ')")
  return 0
}
(cd build-test && ctest --output-on-failure -j "$jobs" --timeout 600) || { status=1; note_failures build-test; }
# The thread hand-over tests run once more under ThreadSanitizer.
if ls tests/*/*_tsan_test.cpp >/dev/null 2>&1; then
  bash scripts/build.sh tsan
  (cd build-tsan && ctest --output-on-failure -L tsan -j "$jobs" --timeout 600) || { status=1; note_failures build-tsan; }
fi
# The engine and signalling tests once more, optimised and without a sanitizer: some faults show
# only at that pace (threads that run faster, packets that arrive within one millisecond).
bash scripts/build.sh opt tests_engine tests_signalling
(cd build-opt && ctest --output-on-failure -L "engine|signalling" -j "$jobs" --timeout 600) || { status=1; note_failures build-opt; }
for line in "${failed[@]}"; do echo "FAILED in $line"; done
exit $status
