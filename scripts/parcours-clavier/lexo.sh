# LEXO (slot 2 of the catalogue: one Tab from GRAPHELO), chosen on the
# launcher's choice page; the theme list (Enter on the go button, then on
# the first theme), a violet word explained (Tab, Space), then the eight
# steps of the first theme, each answered with keys only, to the
# end-of-work frame, whose second button goes back to the choice page.
# The pupil knows the theme: its answers are read from its source
# (data/lexo/NAME.theme, the first theme of titres.txt). What the program
# draws at random (the order of the groups in 5/8, the line of 7/8, the
# letters of 8/8) is found by trying, as a pupil would, until the step's
# closing box shows.
nom_theme=$(sed -n 's/^\([a-z0-9_-]*\): .*/\1/p' "$racine/data/lexo/titres.txt" | head -1)
source_theme="$racine/data/lexo/$nom_theme.theme"
[ -f "$source_theme" ] || echec "thème « $nom_theme » introuvable"
# The lines "key: text" of a section (jeu2 ... jeu8; "" before jeu2).
section() {
    awk -v s="$1" -v cle="$2" '
        /^jeu[2-8][[:space:]]*$/ { jeu = $1; next }
        jeu == s && index($0, cle ": ") == 1 { print substr($0, length(cle) + 3) }' "$source_theme"
}
# The word of a gap "{form=word}" or "{word}", or its form.
mot_du_trou() { sed 's/.*{\([^}]*\)}.*/\1/; s/.*=//'; }
forme_du_trou() { sed 's/.*{\([^}]*\)}.*/\1/; s/=.*//'; }
# A key, then a short wait; true once a window holding $2 shows.
essai() {
    xdotool key "$1"
    sleep 0.25
    xdotool search --onlyvisible --name "$2" >/dev/null 2>&1
}
# The keys tried in turn, round after round (at most $2 rounds), until a
# window holding $1 shows.
essaie_jusqua() {
    titre=$1 tours=$2
    shift 2
    tour=0
    while [ $tour -lt "$tours" ]; do
        for k in "$@"; do
            essai "$k" "$titre" && return 0
        done
        tour=$((tour + 1))
    done
    echec "pas de fenêtre « $titre » après $tours tours de $*"
}
fin_etape() {
    attend "$1"
    capture "$2"
    touches Return
}

# A French keyboard from here: é, è, à, ç are keys of their own (typed
# through a remapped key, an accented letter may reach the program as
# another one).
setxkbmap fr || echec "pas de clavier français (setxkbmap fr)"
touches Tab
capture choix-lexo
touches Return
attend "LEXO 1 - Accueil"
capture lexo-accueil
touches Return
sleep 1
capture lexo-themes
touches Home Return
attend "THEME CHOISI"
touches Return

# 1/8: Tab to the first violet word, Space shows its explanation; back to
# "Clique ici pour continuer." (Shift+Tab), Enter; each question answered
# on its first choice, "SUITE" by Space.
attend "LEXO 2"
capture lexo-1-presentation
touches Tab space
capture lexo-1-mot-violet
touches shift+Tab Return
section "" mot | while IFS= read -r _; do
    touches Return space
done
fin_etape "Fin de la présentation des mots" lexo-1-fin

# 2/8: the missing word typed in the list (it goes to that row), Enter,
# then Space on "Pour continuer, clique ici.".
attend "LEXO 3"
capture lexo-2-mots
section jeu2 phrase | mot_du_trou | while IFS= read -r mot; do
    ecrit "$mot"
    touches Return space
done
fin_etape "Fin de retrouver les mots" lexo-2-fin

# 3/8: the letters after the first one typed (spaces, hyphens and
# apostrophes are written by the program), Enter.
attend "LEXO 4"
capture lexo-3-ecriture
section jeu3 phrase | forme_du_trou | while IFS= read -r forme; do
    ecrit "$(printf '%s' "$forme" | LC_ALL=C.UTF-8 sed 's/^.//' | tr -d " '-")"
    touches Return
done
fin_etape "Fin de l'écriture des mots" lexo-3-fin

# 4/8: the word of each idea typed in the blue list, Enter.
attend "LEXO 5"
capture lexo-4-idees
section jeu4 idee | sed 's/.*= *//' | while IFS= read -r mot; do
    ecrit "$mot"
    touches Return
done
fin_etape "Fin de l'écriture des mots" lexo-4-fin

# 5/8: each group, in the sentence's order, typed in the list, Enter.
attend "LEXO 6"
capture lexo-5-phrases
section jeu5 phrase | tr '/' '\n' | sed 's/^ *//; s/ *$//' | while IFS= read -r groupe; do
    ecrit "$groupe"
    touches Return
done
fin_etape "Fin de l'écriture des mots" lexo-5-fin

# 6/8: "AIDE" by Tab and Space, "RETOUR" by Tab and Enter; each pair
# answered by the arrows from the first answer, and Space.
attend "LEXO 7"
capture lexo-6-paires
touches Tab Tab Tab Tab space
capture lexo-6-aide
touches Tab Return
section jeu6 paire | sed 's/.*= *//' | while IFS= read -r relation; do
    case $relation in
    synonymes) bas="" ;;
    contraires) bas="Down" ;;
    famille) bas="Down Down" ;;
    *) bas="Down Down Down" ;;
    esac
    # shellcheck disable=SC2086
    touches $bas space
done
fin_etape "Fin de l'écriture des mots" lexo-6-fin

# 7/8: Enter on "Pour continuer, clique ici.", then the digits tried in
# turn; Space goes on to the second line (on a number, it answers it).
attend "LEXO 8"
capture lexo-7-ligne
touches Return
capture lexo-7-question
essaie_jusqua "Fin de l" 12 1 2 3 4 5 6 7 8 space
fin_etape "Fin de l'écriture des mots" lexo-7-fin

# 8/8: "Pour voir les mots", "Quand tu auras bien lu" by Enter, then
# letters typed in turn until the results.
attend "LEXO 9"
capture lexo-8-consigne
touches Return
sleep 1
capture lexo-8-grille
touches Return
sleep 1
capture lexo-8-question
# The letters in the order of their use in French.
essaie_jusqua "RESULTATS" 8 e a r i n t o s l u c m d p h g b f v q j x y z k w
attend "RESULTATS"
capture lexo-8-resultats
while xdotool search --onlyvisible --name "RESULTATS" >/dev/null 2>&1; do
    touches Return
    sleep 1
done
capture lexo-fin-de-travail
touches Tab
capture lexo-autre-exercice
touches Return
attend "Choix du travail"
capture lexo-retour-choix
note "lexo : choisi au clavier, les huit étapes d'un thème, fin de travail, retour au choix"
