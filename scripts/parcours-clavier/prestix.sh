# PRESTIX (slot 14: thirteen Tabs from GRAPHELO): the grid by the arrows
# (type 28, "TABLES de soustraction -4 -5 -6 mélangées"), Enter (the focus
# goes on to "Opération OK"), Space; a whole series answered right, each
# answer typed and Enter; the results page, whose second button goes back
# to the launcher's choice page. The answers come from the fixed seed of
# the run, drawn by tests/programs/prestix/reponses_serie.cpp.
reponses="$build/tests/programs/prestix/prestix_reponses"
[ -x "$reponses" ] || echec "prestix : $reponses absent (construire les tests)"
"$reponses" 28 > "$sortie/prestix-reponses.txt" || echec "prestix : réponses de la série"
[ "$(wc -l < "$sortie/prestix-reponses.txt")" -eq 10 ] || echec "prestix : la série n'a pas dix calculs"

touches Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
capture choix-prestix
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
sleep 1
capture prestix-premier-calcul
n=0
while read -r reponse; do
    n=$((n + 1))
    ecrit "$reponse"
    [ $n = 1 ] && capture prestix-reponse
    touches Return
    sleep 0.3
done < "$sortie/prestix-reponses.txt"
attend "PRESTIX - R"
capture prestix-resultats
note "prestix : grille, série entière répondue au clavier, résultats"
touches Tab
capture prestix-fin
touches space
attend "Choix du travail"
capture prestix-retour-choix
note "prestix : fin de travail, retour au choix du lanceur"
