#!/bin/sh
# A pupil's walk through one program with the keyboard alone, under Xvfb
# and openbox: xdotool sends key events only (never a mouse event). The
# pupil ANNE (code abc) has the reading-friendly display. From the
# launcher's identification to the program's end-of-work frame; the steps
# of each program are in parcours-clavier/<program>.sh. A screenshot of
# every step in the output folder.
#   scripts/parcours-clavier.sh program [build folder] [output folder]
# Exit 77 (skipped) when Xvfb, openbox, xdotool or import is missing.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
programme=${1:?programme : bahutex, prestix, lexo ou graphelo}
[ -f "$racine/scripts/parcours-clavier/$programme.sh" ] || { echo "pas de parcours pour « $programme »" >&2; exit 2; }
build=$(cd "${2:-$racine/build}" && pwd)
sortie=${3:-$(mktemp -d /tmp/parcours-clavier.XXXXXX)}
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
# The programs' random draws follow one fixed seed, so that a walk knows
# its game in advance (the answer tools of tests/programs/<program>/).
export TREMPLIN_GRAINE=2412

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
# Waits until no visible window's title holds $1 (40 s).
disparait() {
    i=0
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        i=$((i + 1))
        [ $i -le 160 ] || echec "fenêtre « $1 » toujours ouverte"
        sleep 0.25
    done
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

# A program started directly, as the launcher does, and the one on screen
# ended by its window's process number.
ferme() {
    p=$(xdotool search --onlyvisible --name "$1" getwindowpid 2>/dev/null | head -1)
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
    sleep 1
}
pupille_active() { printf 'ANNE\r\nabc\r\n0\r\n' > "$(ls -d postes/*/ | head -1)elvactif.res"; }

. "$racine/scripts/parcours-clavier/$programme.sh"
note "parcours de $programme terminé"
