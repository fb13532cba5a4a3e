#!/usr/bin/env bash
# Configures and builds one of the project's build trees.
#   scripts/build.sh release   -> build-release (optimised, what the program runs from)
#   scripts/build.sh test      -> build-test (clang, AddressSanitizer + UBSan, tests and fuzz targets)
#   scripts/build.sh tsan      -> build-tsan (ThreadSanitizer, only tests labelled tsan)
#   scripts/build.sh bench     -> build-bench (optimised benchmarks)
#   scripts/build.sh opt [target...] -> build-opt (optimised, tests, no sanitizer); targets such as
#                                       tests_engine build only those tests
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
shift || true
jobs=$(nproc)
case "$kind" in
  release) cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release ;;
  test)    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_TESTS=ON -DVESK_SANITIZE=address \
             -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 ;;
  tsan)    cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_TESTS=ON -DVESK_SANITIZE=thread \
             -DVESK_ONLY_TSAN=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 ;;
  bench)   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVESK_BENCH=ON ;;
  opt)     cmake -S . -B build-opt -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_TESTS=ON ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
cmake --build "build-$kind" -j "$jobs" ${1:+--target "$@"}
