/*
 * Keeps the reading-aloud settings in a name/value file and reads them again on every request, so
 * a teacher's change counts on the next click. The missing-voice message is shown once per run,
 * behind a flag that only oublieMessageSansVoix clears.
 */
#include "lecturehaute.h"

#include "controles.h"
#include "fichierlignes.h"
#include "plateforme.h"
#include "voix.h"

#include <QPushButton>
#include <QShortcut>

namespace cadre::voix {
namespace {
const QString kDebit = QStringLiteral("debit");
bool g_dejaDit = false;
}

Reglages::Reglages() : debit(kDebitNormal)
{
    // Every listed program starts allowed except prestix.
    for (const QString &p : programmesParlants())
        actif.insert(p, p != QStringLiteral("prestix"));
}

const QStringList &programmesParlants()
{
    static const QStringList l{QStringLiteral("tremplin"), QStringLiteral("graphelo"), QStringLiteral("lexo"),
                               QStringLiteral("prestix")};
    return l;
}

Reglages litReglages()
{
    Reglages r;
    const Lecture l = litValeurs(kFichierParole);
    // A value that is not a whole number skips its pair, and a program value other than 0 or 1
    // keeps the default. Unknown names are ignored, as is a last name left without its value.
    for (int i = 0; i + 1 < l.valeurs.size(); i += 2) {
        const QString nom = l.valeurs.at(i).toLower();
        bool ok = false;
        const int v = l.valeurs.at(i + 1).toInt(&ok);
        if (!ok)
            continue;
        if (nom == kDebit)
            r.debit = qBound(kDebitMin, v, kDebitMax);
        else if (r.actif.contains(nom) && (v == 0 || v == 1))
            r.actif[nom] = v == 1;
    }
    return r;
}

int ecritReglages(const Reglages &r)
{
    QStringList valeurs;
    // Every listed program is written in list order, with the pace clamped into range, so reading
    // the file back gives these settings.
    for (const QString &p : programmesParlants())
        valeurs << p << QString::number(r.actifPour(p) ? 1 : 0);
    valeurs << kDebit << QString::number(qBound(kDebitMin, r.debit, kDebitMax));
    return ecritTout(kFichierParole, valeurs);
}

bool ecoute(const QString &programme, const QString &texte)
{
    const Reglages r = litReglages();
    if (!r.actifPour(programme))
        return false;
    if (plateforme::voix().dit(texte, r.debit))
        return true;
    if (!g_dejaDit) {
        g_dejaDit = true;
        plateforme::messages().montre(kMessageSansVoix, kTitreSansVoix, Boutons::OK);
    }
    return false;
}

void arrete() { plateforme::voix().arrete(); }

bool enCours() { return plateforme::voix().enCours(); }

QPushButton *boutonEcouter(QWidget *page, const QString &programme, const QString &nom, int gauche, int haut,
                           int largeur, int hauteur, std::function<QString()> texte, const QKeySequence &touche)
{
    QPushButton *b = controles::bouton(page, nom, kEcouter, gauche, haut, largeur, hauteur);
    QString accessible = kEcouter;
    if (!touche.isEmpty()) {
        auto *raccourci = new QShortcut(touche, page);
        raccourci->setContext(Qt::WidgetWithChildrenShortcut);
        // The key works only while the button is shown and enabled, so turning reading aloud off
        // disables the key too.
        QObject::connect(raccourci, &QShortcut::activated, b, [b]() {
            if (!b->isHidden() && b->isEnabled())
                b->click();
        });
        accessible += QStringLiteral(" (touche %1)").arg(touche.toString(QKeySequence::NativeText));
    }
    b->setAccessibleName(accessible);
    QObject::connect(b, &QPushButton::clicked, b, [programme, texte]() { ecoute(programme, texte()); });
    QObject::connect(b, &QObject::destroyed, []() { arrete(); });
    // Visibility is set once, when the button is built; a later settings change shows only on
    // pages built after it.
    b->setVisible(litReglages().actifPour(programme));
    return b;
}

void oublieMessageSansVoix() { g_dejaDit = false; }
}
