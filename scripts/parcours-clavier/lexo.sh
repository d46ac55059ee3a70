# LEXO: the theme list (Enter on the first theme), "THEME CHOISI" (Enter),
# the presentation, Tab to "Clique ici pour continuer." and Space.
pupille_active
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
