/*
 * Builds the information page: a read-only text box on the design grid and a RETOUR button, then
 * fits the whole page to the screen. Closing goes only through that button, because closeEvent
 * turns away closes that come from the window system.
 */
#include "coquilleinfos.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace cadre {

PageInfos::PageInfos(const QString &texte, QWidget *parent) : QWidget(parent)
{
    const ParametresProgramme &p = coquille::parametres();
    setObjectName(QStringLiteral("Infos"));
    setWindowTitle(p.titreInfos.isEmpty() ? p.nomProgramme + QStringLiteral(" - Informations") : p.titreInfos);
    coquille::fondDePage(this);
    // No window-control box: "RETOUR" closes the page.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *boite = new QPlainTextEdit(this);
    boite->setObjectName(QStringLiteral("txtInfos"));
    echelle::place(boite, 0, 0, 9615, 5775);
    boite->setReadOnly(true);
    boite->setFrameShape(QFrame::NoFrame);
    boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    couleurs(boite, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0xFF));
    echelle::police(boite, QStringLiteral("MS Sans Serif"), p.pointsInfos, true);
    // Lines are kept with CR LF in the program; the box shows one line each.
    QString lignes = texte.isEmpty() ? p.texteInfos : texte;
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    boite->setPlainText(lignes);

    auto *retour = controles::bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("RETOUR"), 8280, 5760, 1335, 735);
    connect(retour, &QPushButton::clicked, this, &PageInfos::cmdRetour_Click);

    // Runs after both children are placed. With 1, when the screen differs from the design grid,
    // the box's and the button's fonts are scaled along with their places.
    echelle::redimensionne(this, 1);
}

void PageInfos::cmdRetour_Click() { close(); }

void PageInfos::closeEvent(QCloseEvent *e)
{
    // No close box: "RETOUR" closes the page.
    if (e->spontaneous())
        e->ignore();
    else
        QWidget::closeEvent(e);
}
}
