#!/bin/sh
# Measures the suite and writes BENCHMARKS.md: the data layer and report
# building (Google Benchmark), then each built program against a floor
# window, on a virtual screen with a window manager (see benchmarks/).
# Not part of the tests. Options through the environment:
#   MESURES_ECRAN=97    X display number used for the virtual screen
#   MESURES_ESSAIS=11   start-up runs per program
#   MESURES_TOURS=30    rounds of each program's main loop for the memory
#   MESURES_PASSAGES=7  rounds of page switches
#   MESURES_LENT=1      0: no slow-machine run
# The slow-machine run puts the programs (and the floor) in a control group
# limited to one core at a quarter of its speed: cgroup v2 (cpu.max,
# cpuset.cpus) or, on a hybrid hierarchy, the v1 cpu and cpuset
# controllers (cpu.cfs_quota_us); it needs root.
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
ecran=${MESURES_ECRAN:-97}
essais=${MESURES_ESSAIS:-11}
tours=${MESURES_TOURS:-30}
passages=${MESURES_PASSAGES:-7}
lent=${MESURES_LENT:-1}
build="$racine/build-mesures"
inst="$build/installation"

. "$racine/scripts/paquets.sh"
installe_paquets cmake g++ make qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev xvfb openbox xdotool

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
groupes=""
fin() {
    if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
    for g in $groupes; do rmdir "$(dirname "$g")" 2>/dev/null || true; done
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
    --sortie "$racine/BENCHMARKS.md" --bench "$build/donnees.json" --essais "$essais" --tours "$tours" \
    --passages "$passages" || statut=$?

# The slow machine: one core, a quarter of its time (25 ms every 100 ms).
statut=${statut:-0}
[ "$lent" = 1 ] || exit "$statut"
nom="tremplin-mesures-$$"
if [ -f /sys/fs/cgroup/cgroup.controllers ]; then
    echo "+cpu +cpuset" > /sys/fs/cgroup/cgroup.subtree_control
    mkdir "/sys/fs/cgroup/$nom"
    groupes="/sys/fs/cgroup/$nom/cgroup.procs"
    echo "25000 100000" > "/sys/fs/cgroup/$nom/cpu.max"
    echo 0 > "/sys/fs/cgroup/$nom/cpuset.cpus"
    methode="cgroup v2 : \`cpu.max\` = 25000 100000, \`cpuset.cpus\` = 0"
elif [ -f /sys/fs/cgroup/cpu/cpu.cfs_quota_us ] && [ -f /sys/fs/cgroup/cpuset/cpuset.cpus ]; then
    mkdir "/sys/fs/cgroup/cpu/$nom" "/sys/fs/cgroup/cpuset/$nom"
    groupes="/sys/fs/cgroup/cpu/$nom/cgroup.procs /sys/fs/cgroup/cpuset/$nom/cgroup.procs"
    echo 100000 > "/sys/fs/cgroup/cpu/$nom/cpu.cfs_period_us"
    echo 25000 > "/sys/fs/cgroup/cpu/$nom/cpu.cfs_quota_us"
    echo 0 > "/sys/fs/cgroup/cpuset/$nom/cpuset.cpus"
    cat /sys/fs/cgroup/cpuset/cpuset.mems > "/sys/fs/cgroup/cpuset/$nom/cpuset.mems"
    methode="cgroup v1 (hiérarchie mixte, ni \`cpu.max\` ni systemd ici) : \`cpu.cfs_quota_us\` = 25000 sur \`cpu.cfs_period_us\` = 100000, \`cpuset.cpus\` = 0"
else
    echo "ni cgroup v2 ni contrôleurs cpu et cpuset v1 : pas de mesure sur machine lente" >&2
    exit "$statut"
fi
"$build/benchmarks/mesures" --installation "$inst" --table "$racine/benchmarks/programmes.txt" \
    --sortie "$build/lent.md" --essais "$essais" --tours 0 --passages "$passages" \
    --groupes "$(echo $groupes | tr ' ' ',')" || true
{
    echo
    sed -n '1p' "$build/lent.md"
    echo
    echo "Limite : $methode."
    sed '1d' "$build/lent.md"
} >> "$racine/BENCHMARKS.md"
exit "$statut"
