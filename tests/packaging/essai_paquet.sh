#!/bin/sh
# Builds the Debian package with CPack, checks what it holds, unpacks it into
# a scratch root and starts the unpacked launcher offscreen on a new class
# folder. Arguments: cpack command, build folder, scratch folder.
set -eu
cpack=$1
construction=$2
essai=$3
rm -rf "$essai"
mkdir -p "$essai"
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

(cd "$construction" && "$cpack" -G DEB -B "$essai/paquets" >"$essai/cpack.log" 2>&1) \
    || { cat "$essai/cpack.log" >&2; echec "cpack"; }
deb=$(ls "$essai"/paquets/tremplin_*.deb)
[ -f "$deb" ] || echec "pas de paquet"

dpkg-deb --contents "$deb" > "$essai/contenu.txt"
for f in ./opt/tremplin/tremplin ./opt/tremplin/bahutex ./opt/tremplin/prestix ./opt/tremplin/lexo \
    ./opt/tremplin/graphelo ./opt/tremplin/tremplin-resultats ./opt/tremplin/tremplin-resultats-pdf \
    ./opt/tremplin/tiroir.bmp \
    ./opt/tremplin/classe-modele/systeme.gen ./opt/tremplin/classe-modele/elvactif.res \
    ./opt/tremplin/classe-modele/depart.fic ./opt/tremplin/classe-modele/systeme.prx \
    ./usr/share/applications/tremplin.desktop ./usr/share/icons/hicolor/scalable/apps/tremplin.svg \
    ./usr/share/icons/hicolor/48x48/apps/tremplin.png ./usr/share/icons/hicolor/256x256/apps/tremplin.png \
    ./usr/share/man/man1/tremplin-resultats.1.gz ./usr/share/man/fr/man1/tremplin-resultats.1.gz; do
    grep -q " $f\$" "$essai/contenu.txt" || echec "$f absent du paquet"
done
grep -q " ./usr/bin/tremplin -> /opt/tremplin/tremplin\$" "$essai/contenu.txt" || echec "lien /usr/bin/tremplin"
grep -q " ./usr/bin/tremplin-resultats -> /opt/tremplin/tremplin-resultats\$" "$essai/contenu.txt" \
    || echec "lien /usr/bin/tremplin-resultats"
# Nothing outside /opt/tremplin and /usr.
autres=$(awk '{print $6}' "$essai/contenu.txt" | grep -v -e '^\./$' -e '^\./opt/' -e '^\./usr/' || true)
[ -z "$autres" ] || echec "fichiers hors de /opt et /usr : $autres"
# The class's own files are only in the model folder.
if grep -q " ./opt/tremplin/systeme.gen\$" "$essai/contenu.txt"; then echec "systeme.gen hors du modèle"; fi

# Dependencies found by dpkg-shlibdeps, French description.
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6.*qt6-qpa-plugins\|qt6-qpa-plugins.*libqt6widgets6" || echec "dépendances : $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Description | grep -q "élèves" || echec "description"

# Unpacked into a scratch root: menu entry, then the launcher on a new class.
racine="$essai/racine"
dpkg -x "$deb" "$racine"
grep -q "^Categories=Education;" "$racine/usr/share/applications/tremplin.desktop" || echec "catégorie du menu"
grep -q "^Exec=/opt/tremplin/tremplin\$" "$racine/usr/share/applications/tremplin.desktop" || echec "Exec du menu"
gzip -dc "$racine/usr/share/man/man1/tremplin-resultats.1.gz" | grep -q "^\.SH NOM" || echec "page de manuel"
classe="$essai/classe/cm2"
TREMPLIN_CLASSE="$classe" XDG_RUNTIME_DIR="$essai" timeout 60 \
    "$racine/opt/tremplin/tremplin" --essai-demarrage > "$essai/lanceur.txt" 2>"$essai/lanceur.err" \
    || { cat "$essai/lanceur.err" >&2; echec "le lanceur ne démarre pas"; }
cat "$essai/lanceur.txt"
grep -q "^fenetre depart1$" "$essai/lanceur.txt" || echec "première page non affichée"
for f in systeme.gen elvactif.res depart.fic systeme.prx operatio.prx systeme.mza; do
    cmp -s "$classe/$f" "$racine/opt/tremplin/classe-modele/$f" || echec "$f non mis en place dans la classe"
done
# The catalogue marks present the programs the package holds.
tr -d '\r' < "$classe/depart.fic" | grep -A1 -x bahutex | tail -1 | grep -qx 1 || echec "catalogue"
# The results command of the package on that class, from elsewhere: the
# table from the console program, the PDF from the one beside it.
printf 'ANNE\r\na1\r\n' > "$classe/listelv.res"
printf 'RESULT\243\r\nBAHUTEX\r\nC\r\n' > "$classe/ANNE.res"
(cd "$essai" && TREMPLIN_CLASSE="$classe" "$racine/opt/tremplin/tremplin-resultats" --csv > "$essai/notes.csv") \
    || echec "tremplin-resultats --csv"
grep -q "^ANNE;BAHUTEX;3;" "$essai/notes.csv" || echec "tableau des résultats"
(cd "$essai" && TREMPLIN_CLASSE="$classe" XDG_RUNTIME_DIR="$essai" \
    "$racine/opt/tremplin/tremplin-resultats" --eleve ANNE --pdf "$essai/anne.pdf" 2>"$essai/pdf.err") \
    || { cat "$essai/pdf.err" >&2; echec "tremplin-resultats --pdf"; }
[ "$(head -c 4 "$essai/anne.pdf")" = "%PDF" ] || echec "PDF des résultats"
echo "paquet vérifié : $deb"
