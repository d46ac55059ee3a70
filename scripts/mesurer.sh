#!/bin/sh
# Measures the suite and writes BENCHMARKS.md: the data layer and report
# building (Google Benchmark), then each built program against a floor
# window, on a virtual screen with a window manager (see benchmarks/).
# Not part of the tests. Options through the environment:
#   MESURES_ECRAN=97    X display number used for the virtual screen
#   MESURES_ESSAIS=11   start-up runs per program
#   MESURES_TOURS=30    rounds of each program's main loop for the memory
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
ecran=${MESURES_ECRAN:-97}
essais=${MESURES_ESSAIS:-11}
tours=${MESURES_TOURS:-30}
build="$racine/build-mesures"
inst="$build/installation"

. "$racine/scripts/paquets.sh"
installe_paquets cmake g++ make qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core libbenchmark-dev libx11-dev xvfb openbox xdotool

lanceur=""
command -v ccache >/dev/null 2>&1 && lanceur="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTREMPLIN_MESURES=ON $lanceur >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -rf "$inst"
cmake --install "$build" --prefix "$inst" >/dev/null
cp "$build/benchmarks/plancher-fenetre" "$build/benchmarks/plancher-console" "$inst/"

# A class of 40 pupils who have each played the drawer game; the active
# pupil is the first one, at level 1.
crlf() { printf '%s\r\n' "$@"; }
: > "$inst/listelv.res"
i=1
while [ $i -le 40 ]; do
    crlf "ELEVE$i" "code$i" >> "$inst/listelv.res"
    crlf "RESULT£" "BAHUTEX" "A" | iconv -f UTF-8 -t WINDOWS-1252 > "$inst/ELEVE$i.res"
    i=$((i + 1))
done
crlf "ELEVE1" "code1" "0" > "$inst/elvactif.res"

# The virtual screen and its window manager, ended on the way out.
Xvfb ":$ecran" -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
runtime=""
fin() {
    if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
    if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
    kill "$xvfb" 2>/dev/null || true
}
trap fin EXIT INT TERM
export DISPLAY=":$ecran"
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime"
n=0
until xdpyinfo >/dev/null 2>&1 || xdotool getmouselocation >/dev/null 2>&1; do
    n=$((n + 1))
    [ $n -gt 50 ] && { echo "Xvfb ne démarre pas sur :$ecran" >&2; exit 1; }
    sleep 0.1
done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

"$build/benchmarks/bench-donnees" --benchmark_out="$build/donnees.json" --benchmark_out_format=json \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
"$build/benchmarks/mesures" --installation "$inst" --table "$racine/benchmarks/programmes.txt" \
    --sortie "$racine/BENCHMARKS.md" --bench "$build/donnees.json" --essais "$essais" --tours "$tours"
