/*
 * Loads the game's bitmaps through cadre::classe::cheminLecture and composes the closed cabinet
 * from them. A missing picture gives a null pixmap that callers draw around, while its name is
 * gathered in a list so that signaleImagesManquantes can name every missing file in one message.
 * Drawer positions are kept in twips and converted to pixels only when drawn.
 */
#include "images.h"

#include "classe.h"
#include "dessin.h"
#include "echelle.h"
#include "jeu.h"
#include "fichierlignes.h"
#include "imagetitre.h"
#include "plateforme.h"

#include <QFileInfo>
#include <QPainter>

namespace bahutex {

QPixmap chargeImage(const QString &nom, QStringList *manquantes)
{
    QPixmap image;
    const QString chemin = cadre::classe::cheminLecture(nom);
    // Load only an existing regular file; otherwise the pixmap stays null.
    if (QFileInfo(chemin).isFile())
        image.load(chemin);
    // Each name is recorded once, even when the same picture is asked for several times.
    if (image.isNull() && manquantes && !manquantes->contains(nom))
        manquantes->append(nom);
    return image;
}

void signaleImagesManquantes(const QStringList &manquantes)
{
    if (manquantes.isEmpty())
        return;
    // Names are quoted and joined by commas, e.g. "a.bmp", "b.bmp"; a single name takes the
    // singular sentence.
    const QString noms = QLatin1Char('"') + manquantes.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    const QString texte = manquantes.size() == 1
        ? QStringLiteral("Le fichier d'image %1 est absent ou abîmé : le dessin sera incomplet. Préviens ton maître.")
        : QStringLiteral("Les fichiers d'images %1 sont absents ou abîmés : le dessin sera incomplet. "
                         "Préviens ton maître.");
    cadre::plateforme::messages().montre(texte.arg(noms), QStringLiteral("IMAGE ABSENTE"), cadre::Boutons::OK);
}

QPoint origineTiroir(int d)
{
    const Emplacement e = emplacement(d);
    // Column 1 starts at x 507, each column adds 960; row 1 starts at y 775, each row adds 750.
    // Drawer 6 (column 2, row 2) gives (1467, 1525).
    return QPoint(507 + kLargeurCase * (e.colonne - 1), 775 + kHauteurCase * (e.ligne - 1));
}

QImage bahutFerme(QStringList *manquantes)
{
    // Twip sizes converted to pixels; the grey fill shows wherever the background bitmap is
    // missing.
    QImage bahut(cadre::echelle::enPixels(kLargeurBahut), cadre::echelle::enPixels(kHauteurBahut),
                 QImage::Format_RGB32);
    bahut.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&bahut);
    const QPixmap fond = chargeImage(QStringLiteral("bahutex.bmp"), manquantes);
    if (!fond.isNull())
        p.drawPixmap(0, 0, fond);
    const QPixmap tiroir = chargeImage(QStringLiteral("tiroir.bmp"), manquantes);
    if (!tiroir.isNull()) {
        for (int d = 1; d <= 24; ++d) {
            const QPoint o = origineTiroir(d);
            // The cell origin is in twips, so each coordinate is converted before drawing.
            p.drawPixmap(cadre::echelle::enPixels(o.x()), cadre::echelle::enPixels(o.y()), tiroir);
        }
    }
    return bahut;
}

QPixmap imageTitre()
{
    // 78 x 37 design pixels: magenta and green bands above and below the
    // name in yellow letters.
    const QColor magenta(0xFF, 0x00, 0xFF), vert(0x00, 0xFF, 0x00);
    QList<cadre::dessin::Bande> bandes;
    for (int i = 0; i < 3; ++i) {
        // Three 26-pixel bands, 3 high, at y 2 and y 32; the middle band swaps the colours of the
        // two outer ones.
        bandes.append({QRect(i * 26, 2, 26, 3), i == 1 ? vert : magenta});
        bandes.append({QRect(i * 26, 32, 26, 3), i == 1 ? magenta : vert});
    }
    return cadre::dessin::imageTitre(QSize(78, 37), QColor(0x00, 0x00, 0xFF), bandes, QStringLiteral("BAHUTEX"),
                                     QColor(0xFF, 0xFF, 0x00), 24, QRectF(0, 6, 78, 25), 72);
}
}
