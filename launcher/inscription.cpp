/*
 * Applies the registration rules for a new pupil and the code check for a known one. The page
 * passes its own ecris callback, and every file write goes through it; && stops the chain at the
 * first write it reports as not done.
 */
#include "inscription.h"

#include "enregistrements.h"
#include "fichierlignes.h"
#include "inscrits.h"
#include "texte.h"

namespace lanceur {

Inscription::Inscription(bool disquette, const QStringList &connus, const QString &codeActif)
    : m_disquette(disquette), m_connus(connus), m_codeActif(codeActif)
{
}

Refus Inscription::refusNom(const QString &nom) const
{
    // A name already in the list is tested first and empties the box; only then does the shared
    // name rule apply.
    if (m_connus.contains(nom))
        return {QString(), QStringLiteral("Ce nom a déjà été utilisé."), true};
    const QString refus = cadre::refusNomEleve(nom);
    if (!refus.isEmpty())
        return {refus, QStringLiteral("NOM REFUSE")};
    return {};
}

Refus Inscription::refusCode(const QString &code)
{
    const QString refus = cadre::refusCode(code);
    if (!refus.isEmpty())
        return {refus, QStringLiteral("CODE REFUSE")};
    return {};
}

bool Inscription::enregistre(const QString &nom, const QString &code, const Ecriture &ecris) const
{
    const QString zero = QStringLiteral("0");
    if (m_disquette) {
        const QString disque = QStringLiteral("a:");
        // Floppy: the active-pupil file, then the empty results file, both on "a:".
        return ecris([&] { return cadre::SauveEA(disque, nom, code, zero); })
            && ecris([&] { return cadre::creeVide(disque + nom + QStringLiteral(".res")); });
    }
    // A registration stopped after the list was written (its results file
    // could not be made) is finished by the next try without writing the
    // pupil into the list twice.
    const cadre::Inscrits liste = cadre::litInscrits();
    bool dejaInscrit = false;
    // Stops at the first entry whose name and code both match, so a partly finished earlier
    // registration is not appended again.
    for (int i = 0; i < liste.nombre() && !dejaInscrit; ++i)
        dejaInscrit = liste.noms.at(i) == nom && liste.codes.at(i) == code;
    return (dejaInscrit || ecris([&] { return cadre::ajoute(cadre::kFichierListeElv, {nom, code}); }))
        && ecris([&] { return cadre::SauveEA(QString(), nom, m_codeActif, zero); })
        && ecris([&] { return cadre::creeVide(nom + QStringLiteral(".res")); });
}

bool Inscription::codeJuste(const QString &tape, const QString &stocke)
{
    // Only the stored code is converted before the exact, case-sensitive comparison.
    return tape == cadre::ascii_ansi_copie(stocke, cadre::TableAccents::Lanceur);
}
}
