/*
 * Draws a push button whose caption wraps: the style draws the button without its text, then the
 * text is drawn word-wrapped and centred in the button's content area.
 */
#include "boutonmultiligne.h"

#include "echelle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace lanceur {

void BoutonMultiligne::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString texte = opt.text;
    // With no text, the style draws only the button's frame and background.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    // Two pixels on each side keep wrapped words off the frame.
    const QRect zone = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(zone, int(Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic), texte);
}

BoutonMultiligne *boutonMultiligne(QWidget *parent, const QString &nom, const QString &texte, int gauche,
                                   int haut, int largeur, int hauteur)
{
    auto *b = new BoutonMultiligne(texte, parent);
    b->setObjectName(nom);
    // Its caption wraps: the reading-friendly display fits it so.
    b->setProperty("cadre_multiligne", true);
    cadre::echelle::place(b, gauche, haut, largeur, hauteur);
    return b;
}
}
