#!/bin/sh
# Installs what is missing (Debian packages), builds the suite and lays out
# a ready installation folder in ./installation.
#   ./scripts/preparer.sh             the programs, their data and the tests
#   ./scripts/preparer.sh sans-tests  the programs and their data only
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
tests=ON
[ "${1:-}" = sans-tests ] && tests=OFF

# Build tools, Qt (with SVG for the class pictures) and its French
# translations, the fonts the pages use, the speller and the conjugator
# that the dictation compiler runs at build time, the French voice of
# the read-aloud (libespeak-ng); for the tests, the PDF
# text reader, the network rig's SSH server and sshfs, and the package test's tools (dpkg-dev makes the package,
# lintian, appstream and desktop-file-utils check it), and the X server,
# window manager, key sender and screenshot tool of the keyboard walk.
. "$racine/scripts/paquets.sh"
installe_paquets cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-translations-l10n \
    fonts-liberation fonts-dejavu-core hunspell hunspell-fr verbiste \
    pkg-config libespeak-ng-dev espeak-ng-data
if [ $tests = ON ]; then
    installe_paquets dpkg-dev poppler-utils sshfs openssh-server lintian appstream desktop-file-utils \
        xvfb openbox xdotool imagemagick
fi

cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release -DTREMPLIN_TESTS=$tests >/dev/null
cmake --build "$racine/build" -j"$(nproc)"
cmake --install "$racine/build" --prefix "$racine/installation" >/dev/null
echo "Installation prête dans $racine/installation"
