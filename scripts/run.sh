#!/usr/bin/env bash
# Installs what the program needs, builds the release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
bash scripts/build.sh release
if [ -x build-release/bin/vesk-kordanel ]; then
  exec build-release/bin/vesk-kordanel "$@"
fi
echo
echo "VESK Kordanel: the application window is not part of this build yet."
echo "Built so far (build-release): the libraries of the audio engine and codecs, SIP and"
echo "streaming, the engine owner with its sound devices, recording files and play lists, and the"
echo "first dialogs. They are exercised by the test suite: bash scripts/test.sh"
if [ -x build-release/bin/vesk-tables ]; then
  echo "Running build-release/bin/vesk-tables, which prints the engine's codec and protocol tables:"
  echo
  exec build-release/bin/vesk-tables "$@"
fi
