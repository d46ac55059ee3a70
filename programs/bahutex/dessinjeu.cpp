/*
 * Draws the play page's pictures onto Toile surfaces from the state of a Partie, all positions in
 * twips. Drawer cells come from origineTiroir and key places from placeCle. The functions that own
 * a whole box (operators, current number, penalties) start with efface, so they can be called
 * again after every change of the game.
 */
#include "dessinjeu.h"

#include "echelle.h"
#include "images.h"
#include "jeu.h"
#include "texte.h"
#include "toile.h"

#include <QFontMetrics>

namespace bahutex {

void dessineTiroir(Toile &bahut, int d, const QImage &img, const QColor &substitut)
{
    const QPoint o = origineTiroir(d);
    if (img.isNull()) {
        // The substitute block spans 30..930 by 30..720 twips from the cell origin, inside the 960
        // x 750 cell.
        bahut.rectanglePlein(o + QPoint(30, 30), o + QPoint(930, 720), substitut);
        return;
    }
    bahut.image(o, img);
}

void dessineTiroirsFermes(Toile &bahut, const QImage &tiroir)
{
    for (int d = 1; d <= kTiroirs; ++d)
        dessineTiroir(bahut, d, tiroir, kBrun);
}

void ecritCle(Toile &bahut, int d, int cle)
{
    bahut.texte(placeCle(d), cadre::texteSigne(cle), policeDessin(QStringLiteral("Arial"), 18), kJaune);
}

void AfficheNbre(Toile &bahut, const Partie &p)
{
    for (int d = 1; d <= kTiroirs; ++d)
        ecritCle(bahut, d, p.cles[d]);
}

void AfficheOp(Toile &picOp, const Partie &p)
{
    picOp.efface();
    const QFont titre = policeDessin(QStringLiteral("MS Sans Serif"), 12);
    picOp.texte(QPoint(600, 100), QStringLiteral("OPERATEURS  A  UTILISER"), titre, kBleu);
    // The underline's y is 100 plus the title font's height converted to twips, so it sits just
    // under the title whatever the font's size.
    const int ligneSuivante = 100 + int(cadre::echelle::enTwips(QFontMetrics(titre).height()));
    picOp.texte(QPoint(600, ligneSuivante), QString(24, QLatin1Char('=')), titre, kBleu);

    const QFont policeSlots = policeDessin(QStringLiteral("MS Sans Serif"), 14);
    // Left column: slots 1..5 (additions, multiplication) at x 1000 and y 500 + 300 s, e.g. slot 1
    // at 800. A slot whose value is 0 is not offered and is skipped.
    for (int s = 1; s <= 5; ++s)
        if (p.operandes[s].valeur != 0)
            picOp.texte(QPoint(1000, 500 + 300 * s), p.operandes[s].texte, policeSlots, kVert);
    for (int s = 6; s <= 10; ++s) {
        // Right column: slots 6..10 at x 2800 on the same rows as s - 5; the division slot is
        // drawn only while ligneDivision is set.
        if (s == 10 && !p.ligneDivision)
            continue;
        if (p.operandes[s].valeur != 0)
            picOp.texte(QPoint(2800, 500 + 300 * (s - 5)), p.operandes[s].texte, policeSlots, kVert);
    }
}

void dessineNombre(Toile &picNdep, int n)
{
    picNdep.efface();
    picNdep.texte(QPoint(0, 0), texteNombre(n), policeDessin(QStringLiteral("Arial"), 30), kRouge, true);
}

void dessinePenalites(Toile &pic, int points)
{
    pic.efface();
    pic.texte(QPoint(0, 0), QStringLiteral("Pénalités"), policeDessin(QStringLiteral("MS Sans Serif"), 8.25),
              kNoir);
    pic.ligne(QPoint(300, 500), QPoint(3900, 500), kNoir);
    // 13 ticks, 300 twips apart from x 300 to 3900, marking the 12 points of a full bar.
    for (int i = 0; i <= 12; ++i)
        pic.ligne(QPoint(300 + 300 * i, 300), QPoint(300 + 300 * i, 500), kNoir);
    pic.rectanglePlein(QPoint(300, 505), QPoint(4200, 800), kGris);
    // 300 twips of red per point, capped at 12: 5 points fill x 300..1800.
    if (points > 0)
        pic.rectanglePlein(QPoint(300, 505), QPoint(300 + 300 * qMin(points, 12), 800), kRouge);
}

void dessineExplosion(Toile &bahut, QPoint centre)
{
    // About 1200 circles, radius 1 to 5996 in steps of 5.
    for (int r = 1; r <= 5996; r += 5)
        bahut.cercle(centre, r, kJaune);
}
}
