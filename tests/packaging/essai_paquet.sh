#!/bin/sh
# Builds the Debian package with CPack and checks it as a school's
# administrator would: lintian --pedantic, appstreamcli, desktop-file-validate,
# its contents; then installs it into a scratch root with dpkg, starts its
# launcher offscreen on a new class folder, reads Qt's French texts, runs
# the results command and purges it, leaving only the class folder.
# Run as root on a machine where it can be done safely (package absent, no
# /etc/tremplin, nothing else to install), the same is done with a real
# `apt-get install` of the package, purged afterwards (TREMPLIN_ESSAI_APT=0
# leaves that part out).
# Arguments: cpack command, build folder, scratch folder.
set -eu
cpack=$1
construction=$2
essai=$3
rm -rf "$essai"
mkdir -p "$essai"
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
export XDG_RUNTIME_DIR="$essai"

(cd "$construction" && "$cpack" -G DEB -B "$essai/paquets" >"$essai/cpack.log" 2>&1) \
    || { cat "$essai/cpack.log" >&2; echec "cpack"; }
deb=$(ls "$essai"/paquets/tremplin_*.deb)
[ -f "$deb" ] || echec "pas de paquet"

# Debian's policy and the software centres' checks: any error, warning or
# pedantic remark fails (the overrides that remain say why).
lintian --pedantic --fail-on error,warning,pedantic "$deb" > "$essai/lintian.txt" 2>&1 \
    || { cat "$essai/lintian.txt" >&2; echec "lintian"; }
outils="$essai/outils"
dpkg-deb -x "$deb" "$outils"
for m in "$outils"/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --strict --no-net "$m" > "$essai/appstream.txt" 2>&1 \
        || { cat "$essai/appstream.txt" >&2; echec "appstreamcli validate $m"; }
done
desktop-file-validate "$outils/usr/share/applications/tremplin.desktop" || echec "desktop-file-validate"

# What the package holds, where Debian puts it.
dpkg-deb --contents "$deb" | awk '{ print $6 ($7 ? " " $7 " " $8 : "") }' > "$essai/contenu.txt"
for f in tremplin bahutex prestix lexo graphelo tremplin-resultats tremplin-resultats-pdf; do
    grep -qx "./usr/libexec/tremplin/$f" "$essai/contenu.txt" || echec "programme $f absent"
    elf="$outils/usr/libexec/tremplin/$f"
    if readelf -S "$elf" | grep -q '\.symtab'; then echec "$f non dépouillé"; fi
    readelf -h "$elf" | grep -q 'Type: *DYN' || echec "$f n'est pas un exécutable indépendant de sa position"
    readelf -l "$elf" | grep -q GNU_RELRO && readelf -d "$elf" | grep -q 'BIND_NOW\|FLAGS.*NOW' \
        || echec "$f sans relocations en lecture seule liées au démarrage"
done
for f in ./usr/share/tremplin/tiroir.bmp ./usr/share/tremplin/classe-modele/systeme.gen \
    ./usr/share/tremplin/classe-modele/elvactif.res ./usr/share/tremplin/classe-modele/depart.fic \
    ./usr/share/tremplin/classe-modele/systeme.prx ./etc/tremplin/classe ./etc/tremplin/poste \
    ./usr/share/applications/tremplin.desktop ./usr/share/icons/hicolor/scalable/apps/tremplin.svg \
    ./usr/share/icons/hicolor/48x48/apps/tremplin.png ./usr/share/man/man1/tremplin.1.gz \
    ./usr/share/man/man1/tremplin-resultats.1.gz ./usr/share/doc/tremplin/copyright \
    ./usr/share/doc/tremplin/changelog.gz \
    "./usr/bin/tremplin -> ../libexec/tremplin/tremplin" \
    "./usr/bin/tremplin-resultats -> ../libexec/tremplin/tremplin-resultats"; do
    grep -qxF "$f" "$essai/contenu.txt" || echec "$f absent du paquet"
done
ls "$outils"/usr/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || echec "description AppStream absente"
autres=$(grep -v -e '^\./$' -e '^\./usr/' -e '^\./etc/$' -e '^\./etc/tremplin/' "$essai/contenu.txt" || true)
[ -z "$autres" ] || echec "fichiers hors de /usr et /etc/tremplin : $autres"
if grep -q "^\./usr/libexec/tremplin/.*\." "$essai/contenu.txt"; then
    echec "fichiers de données parmi les programmes : $(grep '^\./usr/libexec/tremplin/.*\.' "$essai/contenu.txt")"
fi
[ "$(dpkg-deb -I "$deb" conffiles)" = "$(printf '/etc/tremplin/classe\n/etc/tremplin/poste')" ] || echec "conffiles"
grep -v '^#' "$outils/etc/tremplin/classe" "$outils/etc/tremplin/poste" | grep -q . && echec "réglages non vides"
dpkg-deb -f "$deb" Depends | grep -q "qt6-translations-l10n" || echec "dépendances : $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Description | grep -q "élèves" || echec "description"

# essaie ROOT CLASSE: the launcher of the package installed under ROOT
# started offscreen on the new class folder CLASSE, then its results
# command on that class.
essaie() {
    r=$1
    classe=$2
    TREMPLIN_CLASSE="$classe" timeout 60 "$r/usr/bin/tremplin" --essai-demarrage \
        > "$essai/lanceur.txt" 2>"$essai/lanceur.err" \
        || { cat "$essai/lanceur.err" >&2; echec "le lanceur ne démarre pas ($r)"; }
    cat "$essai/lanceur.txt"
    grep -qx "fenetre depart1" "$essai/lanceur.txt" || echec "première page non affichée"
    for entree in "Co&uper" "Cop&ier" "Co&ller" "Tout sélectionner"; do
        grep -q "^menu $entree" "$essai/lanceur.txt" || echec "menu de Qt non traduit : « $entree »"
    done
    for f in systeme.gen elvactif.res depart.fic systeme.prx operatio.prx systeme.mza; do
        cmp -s "$classe/$f" "$r/usr/share/tremplin/classe-modele/$f" || echec "$f non mis en place dans la classe"
    done
    tr -d '\r' < "$classe/depart.fic" | grep -A1 -x bahutex | tail -1 | grep -qx 1 || echec "catalogue"
    printf 'ANNE\r\na1\r\n' > "$classe/listelv.res"
    printf 'RESULT\243\r\nBAHUTEX\r\nC\r\n' > "$classe/ANNE.res"
    (cd "$essai" && TREMPLIN_CLASSE="$classe" "$r/usr/bin/tremplin-resultats" --csv > "$essai/notes.csv") \
        || echec "tremplin-resultats --csv"
    grep -q "^ANNE;BAHUTEX;3;" "$essai/notes.csv" || echec "tableau des résultats"
    rm -f "$essai/anne.pdf"
    (cd "$essai" && TREMPLIN_CLASSE="$classe" "$r/usr/bin/tremplin-resultats" --eleve ANNE --pdf "$essai/anne.pdf" \
        2>"$essai/pdf.err") || { cat "$essai/pdf.err" >&2; echec "tremplin-resultats --pdf"; }
    [ "$(head -c 4 "$essai/anne.pdf")" = "%PDF" ] || echec "PDF des résultats"
    find "$classe" -type f | sort > "$essai/classe-avant.txt"
}
# After a purge, the class folder is left whole.
classe_intacte() {
    find "$1" -type f | sort | cmp -s - "$essai/classe-avant.txt" || echec "dossier de la classe touché par la purge"
}

# Into a scratch root with its own dpkg database (the package has no
# maintainer script, so dpkg needs no chroot).
racine="$essai/racine"
mkdir -p "$racine/var/lib/dpkg/info" "$racine/var/lib/dpkg/updates" "$racine/var/lib/dpkg/triggers"
: > "$racine/var/lib/dpkg/status"
: > "$racine/var/lib/dpkg/available"
dp() { dpkg --root="$racine" --force-not-root --force-depends --log=/dev/null "$@"; }
dp -i "$deb" > "$essai/dpkg.log" 2>&1 || { cat "$essai/dpkg.log" >&2; echec "dpkg -i"; }
dpkg-query --admindir="$racine/var/lib/dpkg" -W -f='${Conffiles}\n' tremplin | grep -q "/etc/tremplin/poste" \
    || echec "réglages non enregistrés comme conffiles"
essaie "$racine" "$essai/classe/cm2"
dp --purge tremplin >> "$essai/dpkg.log" 2>&1 || { cat "$essai/dpkg.log" >&2; echec "dpkg --purge"; }
reste=$(cd "$racine" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg' ! -path './var/lib/dpkg/*')
[ -z "$reste" ] || echec "restes après la purge : $reste"
classe_intacte "$essai/classe/cm2"
echo "installation dans une racine d'essai : vérifiée"

# The real installation, only where it leaves the machine as it found it.
[ "${TREMPLIN_ESSAI_APT:-1}" = 1 ] && [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null && command -v flock >/dev/null \
    || { echo "paquet vérifié (sans installation réelle) : $deb"; exit 0; }
exec 9>/run/lock/tremplin-essai-paquet
flock -w 600 9 || echec "verrou de l'essai d'installation"
if dpkg-query -W -f='${Status}' tremplin 2>/dev/null | grep -q installed || [ -e /etc/tremplin ] || [ -e /usr/libexec/tremplin ]; then
    echo "Tremplin est déjà installé sur cet ordinateur : pas d'installation réelle."
    echo "paquet vérifié : $deb"
    exit 0
fi
apt="apt-get -q -y -o DPkg::Lock::Timeout=300 --no-install-recommends"
$apt -s install "$deb" > "$essai/apt-simulation.txt" 2>&1 || { cat "$essai/apt-simulation.txt" >&2; echec "apt-get -s install"; }
if [ "$(grep -c '^Inst ' "$essai/apt-simulation.txt")" -ne 1 ] || ! grep -q '^Inst tremplin ' "$essai/apt-simulation.txt"; then
    echo "L'installation ajouterait d'autres paquets : pas d'installation réelle."
    echo "paquet vérifié : $deb"
    exit 0
fi
retire() { DEBIAN_FRONTEND=noninteractive $apt purge tremplin > "$essai/apt-purge.txt" 2>&1 </dev/null; }
trap 'retire || true' EXIT INT TERM
DEBIAN_FRONTEND=noninteractive $apt install "$deb" > "$essai/apt.txt" 2>&1 </dev/null \
    || { cat "$essai/apt.txt" >&2; echec "apt-get install"; }
[ -f /etc/tremplin/classe ] && [ -f /etc/tremplin/poste ] || echec "réglages du système absents"
essaie "" "$essai/classe-reelle/cm2"
retire || { cat "$essai/apt-purge.txt" >&2; echec "apt-get purge"; }
trap - EXIT INT TERM
dpkg-query -W -f='${Status}' tremplin 2>/dev/null | grep -q "installed" && echec "paquet encore installé"
for d in /etc/tremplin /usr/libexec/tremplin /usr/share/tremplin /usr/bin/tremplin; do
    [ ! -e "$d" ] || echec "$d reste après la purge"
done
classe_intacte "$essai/classe-reelle/cm2"
echo "installation réelle avec apt et purge : vérifiées"
echo "paquet vérifié : $deb"
