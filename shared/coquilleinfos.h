// Information page of an exercise program: the program's read-only text
// and a "RETOUR" button that closes it, shown over the welcome page.
#pragma once

#include <QWidget>

namespace cadre {

class PageInfos : public QWidget {
    Q_OBJECT
public:
    // texte: the text to show; empty for the program's information text.
    explicit PageInfos(const QString &texte = QString(), QWidget *parent = nullptr);
    void cmdRetour_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
};
}
