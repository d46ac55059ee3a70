// The page of the teacher's themes in a fresh class folder, with the
// helpers its tests share: the shipped sample theme and the file chooser.
#pragma once

#include "fakes.h"
#include "pagethemes.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace tests {

// The sample theme of data/lexo, as its source lines.
inline QStringList jardin()
{
    QFile f(QStringLiteral(LEXO_SOURCES "/jardin.theme"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return lexo::verification::lignesSource(f.readAll());
}

inline QByteArray litFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Atelier {
    Installation inst;
    std::unique_ptr<lanceur::atelier::PageAtelierThemes> page;
    QString fichierChoisi; // what the file chooser answers

    Atelier()
    {
        inst.ecran->taille = QSize(1280, 960);
        page = std::make_unique<lanceur::atelier::PageAtelierThemes>();
        page->definitChoixFichier([this](bool, const QString &) { return fichierChoisi; });
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            qFatal("page never shown");
    }
    template <class W = QWidget>
    W *controle(const QString &nom) const
    {
        return page->findChild<W *>(nom);
    }
    QPlainTextEdit *boite(int etape) const { return controle<QPlainTextEdit>(QStringLiteral("txtEtape_%1").arg(etape + 1)); }
    QString fautes(int etape) const { return controle<QLabel>(QStringLiteral("lblFautes_%1").arg(etape + 1))->text(); }
    void clique(const QString &nom) const { QTest::mouseClick(controle<QPushButton>(nom), Qt::LeftButton); }
    // Shows a tab by a click on it.
    void onglet(int i) const
    {
        QTabBar *barre = controle<QTabWidget>(QStringLiteral("tabEtapes"))->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(i).center());
    }
    // Types lines at the end of a step's box, each ended by Enter.
    void tape(int etape, const QStringList &lignes) const
    {
        onglet(etape);
        QPlainTextEdit *b = boite(etape);
        b->setFocus();
        b->moveCursor(QTextCursor::End);
        for (const QString &l : lignes) {
            ecrit(b, l);
            QTest::keyClick(b, Qt::Key_Return);
        }
    }
    // Types a text key by key; a letter that has no key of its own (é, «)
    // comes as the key event a keyboard layout gives it.
    static void ecrit(QWidget *w, const QString &texte)
    {
        for (QChar c : texte) {
            if (c.unicode() >= 32 && c.unicode() < 127) {
                QTest::keyClick(w, char(c.unicode()));
                continue;
            }
            QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &appui);
            QApplication::sendEvent(w, &relache);
        }
    }
    QString derniereBoite() const { return inst.boites->vues.isEmpty() ? QString() : inst.boites->vues.last().texte; }
};
}
