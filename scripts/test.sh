#!/usr/bin/env bash
# Builds Viandoli (installing what is missing) and runs every test: the unit
# tests on Qt's offscreen platform, the same tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the end-to-end smoke
# tests of the real program under Xvfb. Every ctest call fails when it
# finds no test to run.
set -euo pipefail
cd "$(dirname "$0")/.."

VIANDOLI_CMAKE_FLAGS="-DVIANDOLI_WERROR=ON -DBUILD_TESTING=ON" scripts/setup.sh --tests
jobs=$(nproc)

echo "== code follows .clang-format"
find forms app level levels assets tests tools -name '*.cpp' -o -name '*.h' |
    xargs clang-format --dry-run -Werror

echo "== folders depend one way: app -> levels -> level -> assets -> forms"
layers=(forms assets level levels app)
for ((i = 0; i < ${#layers[@]}; i++)); do
    above=$(IFS='|'; echo "${layers[*]:i+1}")
    [[ -z $above ]] && continue
    if grep -rnE "#include \"($above)/" "${layers[i]}"; then
        echo "${layers[i]}/ must not include from $above"
        exit 1
    fi
done

echo "== unit tests"
(cd build && ctest --output-on-failure --no-tests=error -j "$jobs" -E smoke)

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVIANDOLI_WERROR=ON -DBUILD_TESTING=ON \
    -DVIANDOLI_SANITIZE=ON
(cd build-sanitize &&
 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
 LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp:print_suppressions=0 \
 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
 ctest --output-on-failure --no-tests=error -j "$jobs" -E smoke)

echo "== end-to-end tests"
(cd build && ctest --output-on-failure --no-tests=error -R smoke)
