/*
 * Replaces the application's focus marks with a thick double frame, through a proxy style that
 * draws it instead of the style's focus rectangle. It also draws the frame over focused push
 * buttons, check boxes and option buttons. The install function puts that proxy over whichever
 * style is current.
 */
#include "focusvisible.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace cadre {
namespace {
// The frame, inside the rectangle.
void cadreFocus(QPainter *p, const QRect &r)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(0xFF, 0xFF, 0x00), 2));
    // The black frame sits two pixels further in than the yellow one, so the two rings lie side by
    // side and neither hides the other.
    p->drawRect(r.adjusted(1, 1, -1, -1));
    p->setPen(QPen(QColor(0x00, 0x00, 0x00), 2));
    p->drawRect(r.adjusted(3, 3, -3, -3));
    p->restore();
}

class StyleFocus : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const override
    {
        if (pe == PE_FrameFocusRect)
            cadreFocus(p, opt->rect);
        else
            QProxyStyle::drawPrimitive(pe, opt, p, w);
    }
    // The style draws no focus on these itself, or only a faint one.
    void drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override
    {
        QProxyStyle::drawControl(ce, opt, p, w);
        if ((ce == CE_PushButton || ce == CE_CheckBox || ce == CE_RadioButton) && (opt->state & State_HasFocus))
            cadreFocus(p, opt->rect);
    }
};
} // namespace

void installeFocusVisible()
{
    // A second call keeps the proxy already in place.
    if (dynamic_cast<StyleFocus *>(QApplication::style()))
        return;
    // The proxy is built from the current style's name, so everything else is drawn as that style
    // drew it; QApplication takes ownership of the new style.
    QApplication::setStyle(new StyleFocus(QApplication::style()->name()));
}
}
