/*
 * Loads and saves the whole of "operatio.prx" as a FichierOperations, and reads and writes the
 * work mode held as item 3 of "systeme.prx". litOperations reads the values through Lecteur, which
 * stops at the first bad value and keeps a French reason. Operations read before that point are
 * kept. An optional settings block after the marker gives each operation its ReglageSurMesure.
 * ecritOperations writes the same layout back. offre turns the mode, and whether an operation is
 * selected, into which of the grid and the custom operation is offered.
 */
#include "fichiersurmesure.h"

#include "lecteurs.h"
#include "fichierlignes.h"

#include <QFileInfo>

namespace prestix {
namespace {
// Reads values one after another and says in French where the file fails.
class Lecteur {
public:
    explicit Lecteur(const QStringList &valeurs) : m_valeurs(valeurs) {}
    bool fin() const { return m_pos >= m_valeurs.size(); }
    // Past the end it yields an empty string and does not advance.
    QString suivante() { return fin() ? QString() : m_valeurs.at(m_pos++); }
    // Peeks without consuming. The pointer points into m_valeurs and is valid while this Lecteur
    // lives.
    const QString *regarde() const { return fin() ? nullptr : &m_valeurs.at(m_pos); }
    bool lit(QString &v, const QString &quoi)
    {
        if (fin())
            return echec(QStringLiteral("il s'arrête avant %1").arg(quoi));
        v = suivante();
        return true;
    }
    // The range is inclusive. The reason quotes at most 20 characters of the value.
    bool entier(int &n, int min, int max, const QString &quoi)
    {
        QString v;
        if (!lit(v, quoi))
            return false;
        bool ok = false;
        n = v.trimmed().toInt(&ok);
        if (!ok || n < min || n > max)
            return echec(QStringLiteral("%1 (%2) n'est pas un nombre de %3 à %4").arg(quoi, v.left(20)).arg(min).arg(max));
        return true;
    }
    bool echec(const QString &raison)
    {
        m_raison = raison;
        return false;
    }
    QString raison() const { return m_raison; }

private:
    QStringList m_valeurs;
    qsizetype m_pos = 0;
    QString m_raison;
};

bool litOperation(Lecteur &l, int numero, OperationSurMesure &op)
{
    const QString quoi = QStringLiteral("de l'opération %1").arg(numero);
    int calculs = 0;
    // The time must be 1 to 999 and the count 0 to kCalculsMaximum. Unlike litChoisie, a value out
    // of range stops the whole read.
    if (!l.lit(op.nom, QStringLiteral("le titre ") + quoi)
        || !l.entier(op.secondes, 1, 999, QStringLiteral("le temps ") + quoi)
        || !l.entier(calculs, 0, kCalculsMaximum, QStringLiteral("le nombre de calculs ") + quoi))
        return false;
    for (int k = 0; k < calculs; ++k) {
        Calcul c;
        QString reponse;
        // Both values of a calculation are read before it is judged, so a skipped calculation
        // keeps the next ones aligned.
        if (!l.lit(c.texte, QStringLiteral("le calcul %1 ").arg(k + 1) + quoi)
            || !l.lit(reponse, QStringLiteral("la réponse du calcul %1 ").arg(k + 1) + quoi))
            return false;
        // As the pupil's side does: a calculation whose answer is not a
        // number is left out.
        const std::optional<ReponseLue> lue = VirgPoint(reponse);
        if (!lue || lue->tropPrecise || c.texte.isEmpty())
            continue;
        c.reponse = lue->valeur;
        op.calculs.append(c);
    }
    return true;
}
} // namespace

LectureOperations litOperations(FichierOperations &f)
{
    f = {};
    LectureOperations r;
    int err = 0;
    const QString chemin = cadre::lecteurs::chemin(kFichierOperations, &err);
    // The size is checked before loading. When chemin itself fails, the check is skipped and
    // litValeurs reports the error.
    if (!err && QFileInfo(chemin).size() > kTailleMaximumFichier) {
        r.erreur = cadre::erreur::ErreurES;
        r.avis = QStringLiteral("Le fichier « operatio.prx » est trop grand (plus de 4 Mo) pour être lu.");
        return r;
    }
    const cadre::Lecture lu = cadre::litValeurs(kFichierOperations);
    r.erreur = lu.erreur;
    if (!lu.ok()) {
        // A missing file gives no notice: erreur says FichierIntrouvable but avis stays empty.
        if (lu.erreur != cadre::erreur::FichierIntrouvable)
            r.avis = QStringLiteral("Le fichier « operatio.prx » n'a pas pu être lu (erreur %1).").arg(lu.erreur);
        return r;
    }
    Lecteur l(lu.valeurs);
    int nombre = 0, choisie = 0;
    // The selection is bounded by the count just read; for example, 3 operations allow 0 to 3.
    bool entier = l.entier(nombre, 0, kOperationsMaximum, QStringLiteral("le nombre d'opérations"))
                  && l.entier(choisie, 0, nombre, QStringLiteral("le numéro de l'opération choisie"));
    // Stops at the first operation that fails; the earlier ones are already appended.
    for (int i = 1; entier && i <= nombre; ++i) {
        OperationEnregistree e;
        entier = litOperation(l, i, e.operation);
        if (entier)
            f.operations.append(e);
    }
    if (entier) {
        f.choisie = choisie;
        // The settings, when the file has them; one that does not read is
        // dropped (the operation stays, as one written by hand).
        if (const QString *m = l.regarde(); m && *m == kMarqueReglages) {
            l.suivante();
            for (OperationEnregistree &e : f.operations) {
                ReglageSurMesure reglage;
                if (!l.fin() && litReglage(l.suivante(), reglage))
                    e.reglage = reglage;
            }
        }
    } else {
        // On damage f.choisie keeps the value f = {} gave it, and the reason comes from the
        // Lecteur.
        r.avis = QStringLiteral("Le fichier « operatio.prx » est abîmé : %1. Les %2 opération(s) lue(s) avant sont "
                                "gardées ; aucune n'est choisie.")
                     .arg(l.raison())
                     .arg(f.operations.size());
    }
    return r;
}

int ecritOperations(const FichierOperations &f)
{
    QStringList v{QString::number(f.operations.size()),
                  QString::number(f.choisie >= 1 && f.choisie <= f.operations.size() ? f.choisie : 0)};
    bool reglages = false;
    for (const OperationEnregistree &e : f.operations) {
        v << e.operation.nom << QString::number(e.operation.secondes) << QString::number(e.operation.calculs.size());
        for (const Calcul &c : e.operation.calculs)
            v << c.texte << PoinVirg(c.reponse).replace(QLatin1Char(','), QLatin1Char('.'));
        reglages = reglages || e.reglage.has_value();
    }
    // The marker block is written only if some operation has settings. A "-" holds the place of
    // each operation without settings, keeping one value per operation.
    if (reglages) {
        v << kMarqueReglages;
        for (const OperationEnregistree &e : f.operations)
            v << (e.reglage ? texteReglage(*e.reglage) : QStringLiteral("-"));
    }
    return cadre::ecritTout(kFichierOperations, v);
}

ModeTravail litModeTravail()
{
    const cadre::Lecture l = cadre::litValeurs(kFichierSysteme);
    bool ok = false;
    // Index 2 is item 3. A failed read leaves no values, giving Absent. Only 1 to 3 are cast to
    // ModeTravail.
    const int n = l.valeurs.value(2).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 3 ? ModeTravail(n) : ModeTravail::Absent;
}

int ecritModeTravail(ModeTravail mode)
{
    return cadre::reecrit(kFichierSysteme, [mode](const QStringList &valeurs) {
        QStringList nouvelles = valeurs;
        // Pads the missing items: an empty version text, a record of 0, then the mode slot. For
        // example, a file holding only the version becomes version, 0, mode.
        if (nouvelles.isEmpty())
            nouvelles << QString();
        if (nouvelles.size() < 2)
            nouvelles << QStringLiteral("0");
        if (nouvelles.size() < 3)
            nouvelles << QString();
        nouvelles[2] = QString::number(int(mode));
        return nouvelles;
    });
}

Offre offre(ModeTravail mode, bool operationChoisie)
{
    // Without a selected operation only the grid is offered, whatever the mode.
    if (!operationChoisie)
        return Offre::Grille;
    switch (mode) {
    case ModeTravail::ToutesPretes:
        return Offre::Grille;
    case ModeTravail::ChoixEleve:
        return Offre::GrilleEtSurMesure;
    // With no mode written, a selected operation is offered alone.
    case ModeTravail::Absent:
    case ModeTravail::SurMesure:
        return Offre::SurMesureSeule;
    }
    // Reached only for a value outside the listed cases.
    return Offre::Grille;
}
}
