// Choice of the section by the program name line.
#include "sections.h"

#include "sections_outils.h"

namespace resultats {
namespace {

using Constructeur = void (*)(QString &, const QString &);

struct Entree {
    const char *nom;
    Constructeur construit;
};

// Maps each program name line to the function that writes its section. The lookup scans in order
// and takes the first exact, case-sensitive match, so "LEXO" never matches "LEXO-MAITRE".
const Entree kSections[] = {
    {"BAHUTEX", detail::sectionBahutex},   {"GRAPHELO", detail::sectionGraphelo},
    {"PRESTIX", detail::sectionPrestix},   {"LEXO", detail::sectionLexo},
    {"LEXO-MAITRE", detail::sectionLexoMaitre},
    {"MYSTRA", detail::sectionMystra},     {"ENIGLO", detail::sectionEniglo},
    {"ZORB", detail::sectionZorb},         {"TIVU", detail::sectionTivu},
    {"CHIFRALO", detail::sectionChifralo}, {"TESSEL", detail::sectionTessel},
    {"FABRO", detail::sectionFabro},       {"VORTILLE", detail::sectionVortille},
    {"KIPO", detail::sectionKipo},         {"ENOZ", detail::sectionEnoz},
    {"INDA", detail::sectionInda},         {"MOZA", detail::sectionMoza},
    {"GRAPHELO-MAITRE", detail::sectionGrapheloMaitre},
};

Constructeur constructeur(const QString &nomProg)
{
    for (const Entree &e : kSections) {
        if (nomProg == QLatin1String(e.nom))
            return e.construit;
    }
    return nullptr;
}
}

bool sectionConnue(const QString &nomProg) { return constructeur(nomProg) != nullptr; }

Section construitSection(const QString &nomProg, const QString &chaine)
{
    Section s;
    const Constructeur c = constructeur(nomProg);
    // An unknown program gives an empty text with echec Aucun, so ok() is true.
    if (!c)
        return s;
    // Builders stop by throwing ArretSection. The failure kind, error and file are copied from it,
    // and the text written before the throw stays in s.texte.
    try {
        c(s.texte, chaine);
    } catch (const detail::ArretSection &a) {
        s.echec = a.echec;
        s.erreur = a.erreur;
        s.fichier = a.fichier;
    }
    return s;
}

QString AjouteSection(const QString &nomProg, const QString &chaine)
{
    // The failure kind and error are dropped; only the text built is returned.
    return construitSection(nomProg, chaine).texte;
}
}
