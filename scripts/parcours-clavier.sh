#!/bin/sh
# A pupil's walk through the suite with the keyboard alone, under Xvfb and
# openbox: xdotool sends key events only (never a mouse event). The pupil
# ANNE (code abc) has the reading-friendly display. From the launcher's
# identification to each program's end-of-work frame; a screenshot of
# every step in the output folder.
#   scripts/parcours-clavier.sh [build folder] [output folder]
# Exit 77 (skipped) when Xvfb, openbox, xdotool or import is missing.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$racine/build}" && pwd)
sortie=${2:-$(mktemp -d /tmp/parcours-clavier.XXXXXX)}
mkdir -p "$sortie"
for outil in Xvfb openbox xdotool import; do
    command -v $outil >/dev/null 2>&1 || { echo "$outil absent : parcours sauté"; exit 77; }
done

classe=$(mktemp -d /tmp/parcours-classe.XXXXXX)
cmake --install "$build" --prefix "$classe" >/dev/null
cd "$classe"
printf 'ANNE\r\nabc\r\n' > listelv.res
: > ANNE.res
printf 'ANNE\r\n1\r\n1\r\n1\r\n' > affichage.gen
# No voice in the walk-through: the read-aloud is off.
printf 'tremplin\r\n0\r\ngraphelo\r\n0\r\nlexo\r\n0\r\nprestix\r\n0\r\ndebit\r\n140\r\n' > parole.gen

# The first free display from :90.
ecran=90
while [ -e /tmp/.X11-unix/X$ecran ] || [ -e /tmp/.X$ecran-lock ]; do ecran=$((ecran + 1)); done
export DISPLAY=:$ecran
# The programs draw on that X server, whatever the test run asked of Qt.
export QT_QPA_PLATFORM=xcb
Xvfb :$ecran -screen 0 1280x960x24 >"$sortie/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
openbox >"$sortie/openbox.log" 2>&1 &
wm=$!
sleep 3
programmes=""
fin() {
    for p in $programmes; do kill "$p" 2>/dev/null || true; done
    kill $wm $xvfb 2>/dev/null || true
    rm -rf "$classe"
}
trap fin EXIT

etape=0
echec() { echo "ECHEC : $*" | tee -a "$sortie/parcours.txt"; capture echec; exit 1; }
capture() {
    etape=$((etape + 1))
    import -window root "$sortie/$(printf %02d $etape)-$1.png"
}
# Waits for a visible window whose title holds $1 (40 s), and lets it draw.
attend() {
    i=0
    until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        i=$((i + 1))
        [ $i -le 160 ] || echec "pas de fenêtre « $1 »"
        sleep 0.25
    done
    sleep 1.5
    # A window that the window manager left inactive is activated by a
    # request to it (no input event); said in the log.
    f=$(xdotool search --onlyvisible --name "$1" | tail -1)
    if [ "$(xdotool getactivewindow 2>/dev/null || true)" != "$f" ]; then
        note "fenêtre « $1 » inactive à l'ouverture : activée"
        xdotool windowactivate --sync "$f" >/dev/null 2>&1 || true
        sleep 0.5
    fi
}
touches() { for t in "$@"; do xdotool key --delay 120 "$t"; sleep 0.3; done; }
ecrit() { xdotool type --delay 120 "$1"; sleep 0.3; }
note() { echo "$*" | tee -a "$sortie/parcours.txt"; }
# Starts a program of the class folder, as the launcher does.
lance() {
    "./$1" >>"$sortie/programmes.log" 2>&1 &
    programmes="$programmes $!"
}

# The launcher: greeting, identification from the list, the code, the
# choice page (its first program has the focus).
lance tremplin
attend "Accueil"
capture accueil
touches space
attend "Identification"
touches shift+Tab Return
ecrit abc
touches Return
attend "Choix du travail"
capture choix
note "lanceur : identification et choix au clavier"

# BAHUTEX (slot 13 of the catalogue: twelve Tabs from GRAPHELO): the
# welcome page, the presentation, a game with one answer, given up from the
# keyboard (Tab to "Abandon", Space), its results and the end-of-work frame,
# whose second button goes back to the launcher's choice page.
touches Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
capture choix-bahutex
touches Return
attend "Bahutex - 1 - Accueil"
capture bahutex-accueil
touches Return
attend "Bahutex - 2"
capture bahutex-presentation
touches space
attend "bahutex - 3"
ecrit 5
touches Return
capture bahutex-jeu
touches Tab
capture bahutex-abandon
touches space
attend "BAHUTEX - R"
capture bahutex-resultats
touches Tab
capture bahutex-fin
touches space
attend "Choix du travail"
note "bahutex : accueil, présentation, partie, abandon, résultats, fin de travail au clavier"

# PRESTIX (slot 14): the grid by the arrows, Enter (the focus goes on to
# "Opération OK"), Space,
# a series started, one answer, ABANDON by Tab and its question answered
# "Oui" (Tab from "Non", the default), back on the grid.
touches Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
touches Return
attend "PRESTIX - 1 - Accueil"
capture prestix-accueil
touches Return
attend "PRESTIX - 2"
touches Right Down
capture prestix-grille
touches Return
capture prestix-choix
touches space
attend "PRESTIX - 3"
sleep 2
ecrit 7
touches Return
capture prestix-serie
touches Tab
capture prestix-abandon
touches space
sleep 1
capture prestix-question
touches Tab space
attend "PRESTIX - 2"
capture prestix-retour
note "prestix : grille, série, abandon au clavier"

# The rest starts each program as the launcher does; the one on screen is
# ended by its window's process number.
ferme() {
    p=$(xdotool search --onlyvisible --name "$1" getwindowpid 2>/dev/null | head -1)
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
    sleep 1
}
ferme "PRESTIX"
printf 'ANNE\r\nabc\r\n0\r\n' > "$(ls -d postes/*/ | head -1)elvactif.res"

# LEXO: the theme list (Enter on the first theme), "THEME CHOISI" (Enter),
# the presentation, Tab to "Clique ici pour continuer." and Space.
lance lexo
attend "LEXO 1 - Accueil"
capture lexo-accueil
touches Return
sleep 1
capture lexo-themes
touches Return
attend "THEME CHOISI"
touches Return
attend "LEXO 2"
capture lexo-presentation
touches Tab
capture lexo-suite
touches space
sleep 1
capture lexo-question
note "lexo : thème choisi, présentation au clavier"
ferme "LEXO"

# GRAPHELO: the welcome page, the choice of a text.
lance graphelo
attend "GRAPHELOTES - 1 - Accueil"
capture graphelo-accueil
touches Return
attend "GRAPHELOTES - 2"
capture graphelo-choix
# Level 1 (Enter), its first text (Enter), the confirmation (Enter).
touches Return
sleep 1
capture graphelo-textes
touches Return
sleep 1
capture graphelo-texte
touches Return
sleep 3
capture graphelo-suite
if xdotool search --onlyvisible --name "GRAPHELOTES - 3" >/dev/null 2>&1; then
    note "graphelo : niveau, texte et page de travail atteints au clavier"
else
    echec "graphelo : page de travail pas atteinte par Entrée (voir la capture graphelo-suite)"
fi
ferme "GRAPHELOTES"
note "parcours terminé"
