/*
 * Reads, saves, imports and exports the teacher's dictation texts as one source cut into blocks,
 * each opened by a "==" title line. decoupeBlocs and assembleBlocs are inverses on a source that
 * ends with a line end, so each path in and out goes through them. litReferentiel loads the choice
 * sets and allowed words that an import is checked against. Saving and importing both run
 * controleMaitre on the assembled source first, and they write or return texts only when it
 * reports no fault.
 */
#include "depotmaitre.h"

#include "compilation.h"
#include "fichierlignes.h"
#include "textesmaitre.h"

#include <QStringDecoder>

namespace textes {

QList<BlocTexte> decoupeBlocs(const QString &source)
{
    QList<BlocTexte> blocs;
    QStringList lignes = source.split(QLatin1Char('\n'));
    // Drops the empty piece after the final line end: "== a\nx\n" gives the lines "== a" and "x",
    // and source() adds the "\n" back, so the bytes survive a round trip.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (const QString &l : std::as_const(lignes)) {
        if (l.startsWith(QLatin1String("=="))) {
            // The title line stays as the block's first line so that source() writes it back.
            // Lines before any title never enter a block.
            blocs.append({l.mid(2).trimmed(), {l}});
        } else if (!blocs.isEmpty()) {
            blocs.last().lignes.append(l);
        }
    }
    return blocs;
}

QString assembleBlocs(const QList<BlocTexte> &blocs)
{
    QString s;
    for (const BlocTexte &b : blocs)
        s += b.source();
    return s;
}

Referentiel litReferentiel()
{
    Referentiel r;
    QByteArray octets;
    // A nonzero result is the system error number; the sets stay empty and the message makes ok()
    // false.
    if (int err = cadre::litContenu(kFichierEnsemblesInstalle, octets)) {
        r.message = QStringLiteral("Le fichier « %1 » (les ensembles de choix) n'a pas pu être lu (erreur %2).")
                        .arg(kFichierEnsemblesInstalle).arg(err);
        return r;
    }
    QList<Erreur> erreurs;
    r.ensembles = litEnsembles(QString::fromUtf8(octets), kFichierEnsemblesInstalle, erreurs);
    if (!erreurs.isEmpty())
        r.message = QStringLiteral("Le fichier « %1 » est abîmé : %2").arg(kFichierEnsemblesInstalle, erreurs.first().texte());
    // The allowed words file is optional: when it cannot be read the list stays empty and no
    // message is set. Lines starting with '%' are comments.
    if (cadre::litContenu(kFichierMotsAdmisInstalle, octets) == 0)
        for (const QString &l : QString::fromUtf8(octets).split(QLatin1Char('\n'))) {
            const QString m = l.trimmed();
            if (!m.isEmpty() && !m.startsWith(QLatin1Char('%')))
                r.motsAdmis.append(m);
        }
    return r;
}

DicteesMaitre litDicteesMaitre()
{
    DicteesMaitre d;
    const cadre::Lecture l = cadre::litLignes(graphelo::kFichierSourcesMaitre);
    d.erreur = l.erreur;
    // A missing file is the normal state before any save, so it gets no message, though erreur
    // still carries its number.
    if (l.erreur && l.erreur != cadre::erreur::FichierIntrouvable)
        d.message = QStringLiteral("Les textes du maître (« %1 ») n'ont pas pu être lus (erreur %2).")
                        .arg(graphelo::kFichierSourcesMaitre).arg(l.erreur);
    if (l.ok())
        d.blocs = decoupeBlocs(l.valeurs.join(QLatin1Char('\n')));
    return d;
}

int enregistreDicteesMaitre(const QList<BlocTexte> &blocs, const Ensembles &ensembles, QString &message)
{
    const QString source = assembleBlocs(blocs);
    QStringList valeurs;
    // The titles file starts with the section name and the number of texts, then one title per
    // text.
    QStringList titres{graphelo::kSectionMaitre, QString::number(blocs.size())};
    // An empty list skips the check and still writes the three files, which then hold no text.
    if (!blocs.isEmpty()) {
        const ControleMaitre c = controleMaitre(source, ensembles, {}, {false, false});
        if (!c.ok()) {
            // At most five messages are shown.
            message = QStringLiteral("Les textes ne sont pas enregistrés :\n") + c.messages().mid(0, 5).join(QLatin1Char('\n'));
            return cadre::erreur::ErreurES;
        }
        valeurs = c.valeurs;
        for (const Texte &t : c.textes)
            titres.append(valeurFichier(t.titre).valeur);
    }
    QStringList lignes = source.split(QLatin1Char('\n'));
    // For an empty list the source is "", which splits to one empty piece, so nothing is left to
    // write.
    lignes.removeLast(); // the source ends with a line end
    int err = cadre::ecritLignes(graphelo::kFichierSourcesMaitre, lignes);
    // The files are written in order, and a failure stops the later writes, leaving any file
    // already written in place.
    if (!err)
        err = cadre::ecritTout(graphelo::kFichierTextesMaitre, valeurs);
    if (!err)
        err = cadre::ecritTout(graphelo::kFichierTitresMaitre, titres);
    if (err)
        message = cadre::texteErreurEcriture(err);
    return err;
}


Import litImport(const QByteArray &octets, const QList<BlocTexte> &existants, const Referentiel &r, OutilsControle outils)
{
    Import im;
    // The size is bounded before any decoding.
    if (octets.size() > kTailleImportMax) {
        im.messages.append(QStringLiteral("Le fichier est trop grand (plus de %1 Ko) pour être un fichier de textes.").arg(kTailleImportMax / 1024));
        return im;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texte = utf8.decode(octets);
    if (utf8.hasError()) {
        im.messages.append(QStringLiteral("Le fichier n'est pas un texte en UTF-8 : ce n'est pas un fichier de textes exporté."));
        return im;
    }
    // Carriage returns are removed so that a file with CRLF line ends reads the same as one with
    // LF.
    texte.remove(QLatin1Char('\r'));
    const ControleMaitre c = controleMaitre(texte, r.ensembles, r.motsAdmis, outils);
    for (const Remarque &rq : c.remarques)
        if (!rq.avertissement)
            im.messages.append(QStringLiteral("ligne %1 : %2").arg(rq.ligne).arg(rq.message));
    im.blocs = decoupeBlocs(texte);
    for (const BlocTexte &b : std::as_const(im.blocs))
        for (const BlocTexte &e : existants)
            if (e.titre == b.titre)
                im.messages.append(QStringLiteral("Un texte « %1 » existe déjà : renommez-le ou supprimez-le avant l'import.").arg(b.titre));
    if (existants.size() + im.blocs.size() > graphelo::kMaxTextes)
        im.messages.append(QStringLiteral("%1 textes en tout : %2 au plus.").arg(existants.size() + im.blocs.size()).arg(graphelo::kMaxTextes));
    // Any fault drops every block, so ok() is false and nothing partial is added.
    if (!im.messages.isEmpty())
        im.blocs.clear();
    return im;
}

QByteArray exporte(const QList<BlocTexte> &blocs) { return assembleBlocs(blocs).toUtf8(); }
}
