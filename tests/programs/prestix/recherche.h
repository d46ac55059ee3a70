// Finding the controls, pages and menu items of PRESTIX's pages by their
// object names, for its page tests.
#pragma once

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace tests {

template <typename T> T *trouve(QWidget *page, const QString &nom)
{
    T *w = page->findChild<T *>(nom);
    if (!w)
        qFatal("no %s", qPrintable(nom));
    return w;
}

// The shown top-level page of that name, or nullptr.
inline QWidget *pageVisible(const QString &nom)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nom && w->isVisible())
            return w;
    return nullptr;
}

inline QAction *action(QWidget *page, const QString &nom)
{
    for (QAction *a : page->findChildren<QAction *>())
        if (a->objectName() == nom)
            return a;
    return nullptr;
}
}
