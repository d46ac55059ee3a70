# GRAPHELO: the welcome page, the choice of a text.
pupille_active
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
