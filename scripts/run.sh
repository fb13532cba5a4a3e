#!/usr/bin/env bash
# Installs what the program needs, builds the release build and starts the program. Arguments
# are handed to the program (a station link or a file; a running program receives it instead).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
bash scripts/build.sh release
exec build-release/bin/vesk-kordanel "$@"
