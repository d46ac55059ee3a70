#!/bin/sh
# Installs what is missing (Debian packages), builds the suite and lays out
# a ready installation folder in ./installation.
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)

. "$racine/scripts/paquets.sh"
installe_paquets cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation fonts-dejavu-core hunspell hunspell-fr dpkg-dev pkg-config libespeak-ng-dev espeak-ng-data fonts-opendyslexic

cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build" -j"$(nproc)"
cmake --install "$racine/build" --prefix "$racine/installation" >/dev/null
echo "Installation prête dans $racine/installation"
