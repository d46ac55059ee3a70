// The work page's keys: the choice list answered by Enter, the rewrite
// boxes taking their letters one by one and no click.
#include "graphelo3.h"
#include "touches.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace graphelo {

bool Graphelo3::eventFilter(QObject *o, QEvent *e)
{
    if (o == lstQcm && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (cadre::estEntree(k->key())) {
            AnalyseChoix();
            return true;
        }
        // The list framed its first row on taking the keyboard, without
        // choosing it: while no row is chosen, a move key starts above the
        // first row, so that it always chooses the row it lands on (Home
        // on the framed row would otherwise choose nothing).
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (lstQcm->selectedItems().isEmpty())
                lstQcm->setCurrentRow(-1);
            return false;
        default:
            break;
        }
        // Typed characters would move the selection: they are discarded.
        return !k->text().isEmpty() && k->text().at(0).isPrint();
    }
    const int index = m_usages.indexOf(qobject_cast<QLineEdit *>(o));
    if (index >= 0) {
        const bool courante = m_phaseUsage && index == m_courant && index < m_texte.mots.size();
        switch (e->type()) {
        case QEvent::KeyPress:
            return courante ? toucheUsage(static_cast<QKeyEvent *>(e)) : true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A click never moves the caret: letters are always added at
            // the end; another word's box takes no click.
            if (courante)
                m_usages.at(index)->setFocus();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}
}
