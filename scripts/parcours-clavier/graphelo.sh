# GRAPHELO (the first program of the choice page: Enter): the first text of
# each level, then of the revisions, worked without a mistake: the reading
# page, the choices (the right row by the arrows, Enter), the pause, the
# erased words typed again (an accented letter taken from the letter aid,
# reached by Tab), the results page; its first button ("Un autre texte")
# starts the welcome page again, the second one after the last text goes
# back to the launcher's choice page. What to type comes from the shipped
# texts, read by tests/programs/graphelo/reponses_texte.cpp.
reponses="$build/tests/programs/graphelo/graphelo_reponses"
[ -x "$reponses" ] || echec "graphelo : $reponses absent (construire les tests)"

# $1 times the key $2.
repete() {
    n=0
    while [ $n -lt "$1" ]; do touches "$2"; n=$((n + 1)); done
}

# One text: level index $1 (0 to 3 the levels, 4 the revisions), its
# first text, from the welcome page to the results page.
texte_graphelo() {
    niveau=$1
    "$reponses" "$niveau" 1 > "$sortie/graphelo-reponses-$niveau.txt" || echec "graphelo : réponses du niveau $niveau"
    touches Return
    attend "GRAPHELOTES - 2"
    touches Home
    repete "$niveau" Down
    touches Return
    capture graphelo-$niveau-textes
    touches Return
    capture graphelo-$niveau-confirmation
    touches Return
    attend "GRAPHELOTES - 3"
    capture graphelo-$niveau-lecture
    touches space
    capture graphelo-$niveau-choix
    phase=2
    while read -r quoi valeur; do
        if [ "$quoi" != choix ] && [ $phase = 2 ]; then
            # The pause: "Clique ici pour continuer" has the keyboard.
            phase=3
            sleep 0.5
            capture graphelo-$niveau-pause
            touches space
            sleep 0.5
            capture graphelo-$niveau-mots
        fi
        case $quoi in
            choix) touches Home; repete $((valeur - 1)) Down; touches Return ;;
            lettres) ecrit "$valeur" ;;
            aide) touches Tab; capture graphelo-$niveau-aide; touches space ;;
            # "OUI" shows 0.7 s; keys typed meanwhile are not taken.
            entree) touches Return; sleep 1 ;;
        esac
    done < "$sortie/graphelo-reponses-$niveau.txt"
    attend "GRAPHELOTES - 4"
    capture graphelo-$niveau-resultats
}

touches Return
attend "GRAPHELOTES - 1 - Accueil"
capture graphelo-accueil
for niveau in 0 1 2 3 4; do
    texte_graphelo $niveau
    [ $niveau = 4 ] && break
    # "Un autre texte": the welcome page again.
    touches space
    disparait "GRAPHELOTES - 4"
    sleep 1
    attend "GRAPHELOTES - 1 - Accueil"
done
note "graphelo : un texte de chaque niveau et une révision, lecture, choix et mots au clavier"
touches Tab
capture graphelo-fin
touches space
attend "Choix du travail"
capture graphelo-retour-choix
note "graphelo : fin de travail, retour au choix du lanceur"
