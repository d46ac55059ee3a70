#!/bin/sh
# Second test command (called by .ci/run after tester.sh): the whole test
# suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and run headless, then each fuzz target run from its committed corpus for
# a bounded time (FUZZ_SECONDES, 30 s each by default; 0 skips the runs).
# Findings in Qt's own code are suppressed (scripts/sanitiseurs/), never the
# project's. Builds in ./build-verif.
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
secondes=${FUZZ_SECONDES:-30}

. "$racine/scripts/paquets.sh"
installe_paquets cmake make clang libclang-rt-14-dev qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-translations-l10n \
    fonts-liberation fonts-dejavu-core hunspell hunspell-fr verbiste pkg-config libespeak-ng-dev espeak-ng-data poppler-utils

lanceur=""
command -v ccache >/dev/null 2>&1 && lanceur="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
drapeaux="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link"
# shellcheck disable=SC2086
cmake -S "$racine" -B "$racine/build-verif" $lanceur \
    -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$drapeaux" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DTREMPLIN_FUZZ=ON >/dev/null
cmake --build "$racine/build-verif" -j"$(nproc)"

supp="$racine/scripts/sanitiseurs"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
export QT_QPA_PLATFORM=offscreen

cd "$racine/build-verif"
# The network rig, the package test and the keyboard walk under Xvfb (labels
# "reseau", "paquet" and "ecran") run
# in the ordinary build only; the other slow tests run here too.
ctest --output-on-failure -j"$(nproc)" -LE 'reseau|paquet|ecran'

[ "$secondes" -gt 0 ] || exit 0
artefacts="$racine/build-verif/fuzz-artefacts"
mkdir -p "$artefacts"
for cible in "$racine"/build-verif/tests/fuzz/fuzz_*; do
    # Only the programs: the build also leaves folders named fuzz_*_autogen.
    [ -f "$cible" ] && [ -x "$cible" ] || continue
    nom=$(basename "$cible" | sed 's/^fuzz_//')
    nouveau="$racine/build-verif/fuzz-corpus/$nom"
    mkdir -p "$nouveau"
    echo "Fuzz $nom : $secondes s"
    # New inputs go to build-verif; the committed corpus is only read.
    "$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="$artefacts/$nom-" "$nouveau" "$racine/tests/fuzz/corpus/$nom"
done
