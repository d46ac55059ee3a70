/*
 * Implements the helpers shared by the section builders: padding and number text, 1-based access
 * to the characters of a result string, and reading data files value by value. Every failed check
 * goes through arrete(), which throws ArretSection, so a caller gets the exception and never an
 * error code.
 */
#include "sections_outils.h"

#include "code1252.h"
#include "lecteurs.h"
#include "texte.h"

namespace resultats::detail {

void arrete(int erreur, const QString &fichier)
{
    // Only "file not found" and "path not found" count as FichierAbsent. Every other error number,
    // including the section's own kAppelIncorrect and kHorsLimites, counts as Interrompue.
    const EchecSection e = (erreur == cadre::erreur::FichierIntrouvable
                            || erreur == cadre::erreur::CheminIntrouvable)
        ? EchecSection::FichierAbsent
        : EchecSection::Interrompue;
    throw ArretSection{e, erreur, fichier};
}

QString nombreEcrit(const QString &r, int debut) { return r.mid(debut, kLongueurNombre); }

QString R(int n, QChar c) { return QString(qMax(n, 0), c); }

QString NUM(long long x) { return cadre::texteSigne(x); }

QString colonne(const QString &titre, int largeur)
{
    // This check runs first so that the padding count below is never negative.
    if (titre.size() > largeur)
        arrete(kAppelIncorrect);
    return titre + QString(largeur - titre.size(), QLatin1Char(' '));
}

QString converti(const QString &titre)
{
    return cadre::ascii_ansi_copie(titre, cadre::TableAccents::Lanceur);
}

QChar car(const QString &r, int i)
{
    return (i >= 1 && i <= r.size()) ? r.at(i - 1) : QChar();
}

int code(const QString &r, int i)
{
    return (i >= 1 && i <= r.size()) ? cadre::code1252(r.at(i - 1)) : -1;
}

bool est(const QString &r, int i, char lettre) { return code(r, i) == lettre; }

int valeur0(const QString &r, int i)
{
    // Unlike car() and code(), this function does not accept a position out of range.
    if (i < 1 || i > r.size())
        arrete(kAppelIncorrect);
    return cadre::valeurDe(r.at(i - 1));
}

int valeur1(const QString &r, int i) { return valeur0(r, i) + 1; }

// Characters worth 1 and 23 give 123. Both positions must exist, or the section stops.
int paire(const QString &r, int i) { return valeur0(r, i) * 100 + valeur0(r, i + 1); }

FichierDonnees::FichierDonnees(const QString &nom) : m_nom(nom), m_lecteur(nom)
{
    if (m_lecteur.erreur())
        arrete(m_lecteur.erreur(), m_nom);
}

QString FichierDonnees::lit()
{
    QString v;
    if (!m_lecteur.lit(v))
        arrete(m_lecteur.erreur(), m_nom);
    return v;
}

int FichierDonnees::litEntier()
{
    int v = 0;
    if (!m_lecteur.litEntier(v))
        arrete(m_lecteur.erreur(), m_nom);
    return v;
}

void FichierDonnees::saute(int n)
{
    // Each skipped value is a full read, so skipping past the end stops the section just as lit()
    // would.
    for (int i = 0; i < n; ++i)
        lit();
}

QString titre(const QStringList &titres, int i)
{
    if (i < 1 || i > titres.size())
        arrete(kHorsLimites);
    return titres.at(i - 1);
}
}
