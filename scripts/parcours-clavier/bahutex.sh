# BAHUTEX (slot 13 of the catalogue: twelve Tabs from GRAPHELO): the
# welcome page, the presentation ("Pour  jouer, clique ici. " has the
# keyboard for a new pupil), a whole game of level 1 won by typing each
# number and Enter, its results and the end-of-work frame, whose second
# button goes back to the launcher's choice page. The numbers come from the
# fixed seed of the run: tests/programs/bahutex/reponses_partie.cpp sets up
# the same game and plays it without ever opening the bomb's drawer.
reponses="$build/tests/programs/bahutex/bahutex_reponses"
[ -x "$reponses" ] || echec "bahutex : $reponses absent (construire les tests)"
"$reponses" 1 > "$sortie/bahutex-reponses.txt" || echec "bahutex : réponses de la partie"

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
capture bahutex-jeu
n=0
while read -r nombre; do
    n=$((n + 1))
    ecrit "$nombre"
    touches Return
    [ $n = 6 ] && capture bahutex-partie
done < "$sortie/bahutex-reponses.txt"
note "bahutex : $n calculs tapés"
attend "BAHUTEX - R"
capture bahutex-resultats
touches Tab
capture bahutex-fin
touches space
attend "Choix du travail"
capture bahutex-retour-choix
note "bahutex : accueil, présentation, partie gagnée, résultats, fin de travail au clavier"
