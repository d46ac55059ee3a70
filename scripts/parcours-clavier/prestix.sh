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
