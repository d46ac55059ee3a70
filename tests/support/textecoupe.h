// The texts of a page that do not hold in their control: a label whose
// text runs past its box, a button whose caption is wider than the button,
// a list whose widest row is wider than its view. Measured here on their
// own, as the control draws them, after the page has been painted once (a
// text fitted as it is painted is measured in its fitted font).
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace tests {

// The controls drawn over a label (built after it) hide what lies below
// their top edge.
inline int hauteurVisible(const QLabel *l)
{
    int hauteur = l->height();
    bool apres = false;
    for (const QObject *o : l->parentWidget()->children()) {
        apres = apres || o == l;
        const auto *w = qobject_cast<const QWidget *>(o);
        if (apres && w && w != l && !w->isWindow() && w->isVisibleTo(l->parentWidget())
            && w->geometry().intersects(l->geometry()) && w->y() > l->y())
            hauteur = qMin(hauteur, w->y() - l->y());
    }
    return hauteur;
}

inline bool etiquetteCoupee(const QLabel *l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull() || l->inherits("cadre::echelle::EtiquetteTitre"))
        return false;
    QRect place = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    place.setBottom(qMin(place.bottom(), hauteurVisible(l) - 1 - l->margin()));
    QSize s;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(l->font());
        doc.setHtml(l->text());
        if (l->wordWrap())
            doc.setTextWidth(place.width());
        s = QSize(qCeil(doc.idealWidth()) - 1, qCeil(doc.size().height()) - 1);
    } else {
        const int drapeaux = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        s = QFontMetrics(l->font()).boundingRect(QRect(0, 0, place.width(), 100000), drapeaux, l->text()).size();
    }
    return s.width() > place.width() || s.height() > place.height();
}

inline bool boutonCoupe(const QAbstractButton *b)
{
    if (b->text().isEmpty())
        return false;
    if (qobject_cast<const QRadioButton *>(b) || qobject_cast<const QCheckBox *>(b))
        return b->sizeHint().width() > b->width() + 1;
    const QFontMetrics m(b->font());
    QSize s = m.size(Qt::TextShowMnemonic, b->text());
    if (b->property("cadre_multiligne").toBool())
        s = m.boundingRect(QRect(0, 0, b->width() - 4, 100000), Qt::AlignCenter | Qt::TextWordWrap, b->text()).size();
    const int icone = b->icon().isNull() ? 0 : b->iconSize().width();
    return s.width() + icone + 4 > b->width() || s.height() > b->height();
}

inline bool listeCoupee(const QAbstractItemView *v)
{
    const QAbstractItemModel *m = v->model();
    if (!m)
        return false;
    const QFontMetrics fm(v->font());
    for (int i = 0; i < m->rowCount(v->rootIndex()); ++i) {
        if (fm.horizontalAdvance(m->index(i, 0, v->rootIndex()).data().toString()) > v->viewport()->width())
            return true;
    }
    return false;
}

// Paints the page (so that texts fitted as they are painted are fitted),
// then names each shown control whose text does not hold.
inline QStringList textesCoupes(QWidget *page)
{
    page->grab();
    page->grab();
    QStringList coupes;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(page) || w->width() <= 0 || w->height() <= 0)
            continue;
        bool coupe = false;
        QString texte;
        if (auto *l = qobject_cast<QLabel *>(w))
            coupe = etiquetteCoupee(l), texte = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            coupe = boutonCoupe(b), texte = b->text();
        else if (auto *v = qobject_cast<QAbstractItemView *>(w))
            coupe = listeCoupee(v);
        if (coupe)
            coupes << QStringLiteral("%1 « %2 » (%3x%4, %5 pt)")
                          .arg(w->objectName(), texte.left(40))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(w->font().pointSizeF());
    }
    return coupes;
}
}
