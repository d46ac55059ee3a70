// The controls of a page that a screen reader could not name: a text box,
// a list, a combo box or a spin box without an accessible name, a button
// with neither caption nor accessible name.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace tests {

inline QStringList controlesSansNom(const QWidget *page)
{
    QStringList sansNom;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(page) || !w->accessibleName().isEmpty())
            continue;
        // A spin box's or combo box's own line edit is named by its owner.
        if (qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
            || qobject_cast<const QComboBox *>(w->parentWidget()))
            continue;
        const auto *b = qobject_cast<const QAbstractButton *>(w);
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
            || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
            || (b && b->text().isEmpty()))
            sansNom << w->objectName();
    }
    return sansNom;
}
}
