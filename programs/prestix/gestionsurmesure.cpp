/*
 * Carries out the teacher's changes to the in-memory list of custom operations: finding one by
 * title, building one from the form's setting, adding or replacing, renaming, removing and
 * selecting, and the texts that the list and the preview show. The selection `choisie` is a
 * 1-based position in `operations`, so a removal that shifts entries must shift or clear it to
 * keep it on the same operation. Nothing here reads or writes the file.
 */
#include "gestionsurmesure.h"

namespace prestix {

int indexDuTitre(const FichierOperations &f, const QString &titre)
{
    for (int i = 0; i < f.operations.size(); ++i)
        if (f.operations.at(i).operation.nom.compare(titre.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

OperationEnregistree nouvelleOperation(const QString &titre, int secondes, const ReglageSurMesure &r,
                                       cadre::Hasard &source, QString &refus)
{
    OperationEnregistree op;
    refus = refusTitre(titre);
    if (refus.isEmpty())
        refus = refusSecondes(secondes);
    // On a refused title or time the operation comes back empty, with no setting.
    if (!refus.isEmpty())
        return op;
    Tirages t = calculsPossibles(r, source);
    // A refusal from the drawing is passed on, but the operation is still filled in with what was
    // drawn, so the caller must look at `refus` before keeping it.
    refus = t.refus;
    op.operation.nom = titre.trimmed();
    op.operation.secondes = secondes;
    op.operation.calculs = t.calculs;
    op.reglage = r;
    return op;
}

int enregistre(FichierOperations &f, const OperationEnregistree &op)
{
    const int i = indexDuTitre(f, op.operation.nom);
    // An existing title is replaced in place, so its position and the selection that points at it
    // stay valid.
    if (i >= 0) {
        f.operations[i] = op;
        return i;
    }
    f.operations.append(op);
    return int(f.operations.size()) - 1;
}

QString renomme(FichierOperations &f, int index, const QString &titre)
{
    if (index < 0 || index >= f.operations.size())
        return QStringLiteral("Choisissez d'abord l'opération à renommer dans la liste.");
    if (QString refus = refusTitre(titre); !refus.isEmpty())
        return refus;
    const int autre = indexDuTitre(f, titre);
    // Renaming an operation to its own title in another case is allowed, because the match is the
    // same index.
    if (autre >= 0 && autre != index)
        return QStringLiteral("Une autre opération porte déjà le titre « %1 ».").arg(titre.trimmed());
    f.operations[index].operation.nom = titre.trimmed();
    return QString();
}

void supprime(FichierOperations &f, int index)
{
    if (index < 0 || index >= f.operations.size())
        return;
    f.operations.removeAt(index);
    // Example: choisie 3 (index 2); removing index 0 gives 2, and removing index 2 gives 0.
    if (f.choisie == index + 1)
        f.choisie = 0;
    else if (f.choisie > index + 1)
        --f.choisie;
}

void selectionne(FichierOperations &f, int index)
{
    // Any index out of range, -1 included, clears the selection.
    f.choisie = index >= 0 && index < f.operations.size() ? index + 1 : 0;
}

QString libelle(const FichierOperations &f, int index)
{
    // The index must be valid, because at() does no check here.
    const OperationSurMesure &op = f.operations.at(index).operation;
    QString t = QStringLiteral("%1 (%2 s)").arg(op.nom).arg(op.secondes);
    if (f.choisie == index + 1)
        t += QStringLiteral(" (sélectionnée)");
    return t;
}

QStringList apercu(const QList<Calcul> &calculs)
{
    QStringList l;
    // At most kCalculsParSerie calculations, and fewer when the list is shorter.
    for (const Calcul &c : calculs.mid(0, kCalculsParSerie))
        l << c.texte + QStringLiteral(" = ") + PoinVirg(c.reponse);
    return l;
}
}
