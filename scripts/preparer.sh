#!/bin/sh
# Installs what is missing (Debian packages), builds the suite and lays out
# a ready installation folder in ./installation.
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)

paquets="cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation fonts-dejavu-core hunspell hunspell-fr dpkg-dev"
manquants=""
for p in $paquets; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
done
if [ -n "$manquants" ]; then
    echo "Installation des paquets :$manquants"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Ces paquets manquent ; relancez la commande en tant que root (sudo)." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $manquants </dev/null
fi

cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build" -j"$(nproc)"
cmake --install "$racine/build" --prefix "$racine/installation" >/dev/null
echo "Installation prête dans $racine/installation"
