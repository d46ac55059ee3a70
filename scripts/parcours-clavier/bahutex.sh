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
