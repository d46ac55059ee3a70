// Drawing of the play page's picture boxes: the cabinet with its drawers
// and key numbers, the operator panel, the current number box, the
// penalty bar and the explosion. Positions are in twips.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

namespace bahutex {

class Partie;
class Toile;

// Draws a drawer picture at drawer d's cell; a missing picture is
// replaced by a plain block of the given colour.
void dessineTiroir(Toile &bahut, int d, const QImage &img, const QColor &substitut);
// The 24 closed drawers.
void dessineTiroirsFermes(Toile &bahut, const QImage &tiroir);
// The key number of drawer d, on its drawer.
void ecritCle(Toile &bahut, int d, int cle);
// The 24 key numbers.
void AfficheNbre(Toile &bahut, const Partie &p);
// The operator panel.
void AfficheOp(Toile &picOp, const Partie &p);
// The current number box.
void dessineNombre(Toile &picNdep, int n);
// The penalty bar showing the given points.
void dessinePenalites(Toile &pic, int points);
// Yellow circles flooding the cabinet from the bomb's drawer.
void dessineExplosion(Toile &bahut, QPoint centre);

inline const QColor kJaune{0xFF, 0xFF, 0x00};
inline const QColor kRouge{0xFF, 0x00, 0x00};
inline const QColor kBleu{0x00, 0x00, 0xFF};
inline const QColor kVert{0x00, 0x80, 0x00};
inline const QColor kGris{0xC0, 0xC0, 0xC0};
inline const QColor kNoir{0x00, 0x00, 0x00};
inline const QColor kBrun{0x80, 0x40, 0x00};
}
