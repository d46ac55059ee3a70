#!/bin/sh
# Builds the programs and their data (not the tests), prepares the
# installation folder, then starts the launcher in it.
set -eu
cd "$(dirname "$0")/.."
./scripts/preparer.sh sans-tests
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Aucun écran graphique : l'installation est prête dans $(pwd)/installation ;" >&2
    echo "lancez ./tremplin depuis ce dossier dans une session graphique." >&2
    exit 1
fi
cd installation
exec ./tremplin
