// Pictures of the drawer game, loaded by file name from the program's
// folder, and the cabinet drawn from them.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace bahutex {

// Size in twips of the cabinet picture box and of a drawer cell.
constexpr int kLargeurBahut = 4815;
constexpr int kHauteurBahut = 5895;
constexpr int kLargeurCase = 960;
constexpr int kHauteurCase = 750;

// Loads a picture of the program's folder. A missing or unreadable file
// gives a null pixmap (the caller draws without it) and its name is added
// to *manquantes.
QPixmap chargeImage(const QString &nom, QStringList *manquantes = nullptr);
// Tells the pupil, in one message naming them, which pictures are missing.
void signaleImagesManquantes(const QStringList &manquantes);

// Top-left corner, in twips, of the cell of drawer d (1..24).
QPoint origineTiroir(int d);

// The cabinet with its 24 closed drawers, at its design size (one pixel
// per 15 twips): "bahutex.bmp" with "tiroir.bmp" drawn at each cell.
QImage bahutFerme(QStringList *manquantes = nullptr);

// The title picture of the welcome page: "BAHUTEX" in yellow capitals on
// blue between two thin stripes.
QPixmap imageTitre();
}
