#!/bin/sh
# Configures a build folder as ./scripts/lancer.sh does (TREMPLIN_TESTS=OFF)
# and checks that its targets hold the programs and the data but no test.
# Arguments: cmake command, source folder, scratch build folder.
set -eu
cmake=$1
sources=$2
dossier=$3
rm -rf "$dossier"
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
"$cmake" -S "$sources" -B "$dossier" -DCMAKE_BUILD_TYPE=Release -DTREMPLIN_TESTS=OFF > "$dossier.log" 2>&1 \
    || { cat "$dossier.log" >&2; echec "configuration"; }
"$cmake" --build "$dossier" --target help > "$dossier.cibles" 2>&1 || echec "liste des cibles"
for cible in tremplin bahutex graphelo prestix lexo tremplin-resultats lexo_donnees_installees; do
    grep -q "^\.\.\. $cible\$" "$dossier.cibles" || echec "cible $cible absente"
done
if grep -E '^\.\.\. (tst_|.*_tst_|fuzz_|testsupport)' "$dossier.cibles"; then
    echec "des tests sont compilés par lancer.sh"
fi
[ ! -d "$dossier/tests" ] || echec "dossier des tests préparé"
rm -rf "$dossier" "$dossier.log" "$dossier.cibles"
echo "lancer.sh : aucun test compilé"
