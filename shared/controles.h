// Builders of the standard controls, placed on the design grid in twips
// and named after their design names so tests find them with findChild.
#pragma once

#include <QColor>
#include <QString>

class QWidget;
class QLabel;
class QPushButton;
class QLineEdit;
class QListWidget;
class QGroupBox;
class QFrame;
class QDialog;
class QBoxLayout;

namespace cadre::controles {

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, int gauche, int haut,
                  int largeur, int hauteur);
QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, int gauche, int haut,
                    int largeur, int hauteur);
QLineEdit *zoneTexte(QWidget *parent, const QString &nom, int gauche, int haut, int largeur, int hauteur);
QListWidget *liste(QWidget *parent, const QString &nom, int gauche, int haut, int largeur, int hauteur);
QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &titre, int gauche, int haut,
                 int largeur, int hauteur);
// A filled rectangle shape.
QFrame *rectangle(QWidget *parent, const QString &nom, const QColor &couleur, int gauche, int haut,
                  int largeur, int hauteur);
// A label with a border (fixed single).
void bordure(QLabel *l);
// The closing row of a teacher's settings dialog: "OK" (the default
// button, `cmdOk`) and "Annuler" (`cmdAnnuler`, which rejects the dialog),
// on the right of a row added to `colonne`. Returns the OK button.
QPushButton *rangeeOkAnnuler(QDialog *d, QBoxLayout *colonne);
}
