// Rules of one drawer game, without widgets: key numbers, drawer contents,
// operators, judging of answers, penalties and the clock. The play page
// calls these and draws what they report.
#pragma once

#include <QPoint>
#include <QString>

#include "plateforme_noyau.h"

#include <array>
#include <functional>
#include <optional>

namespace bahutex {

constexpr int kTiroirs = 24;
constexpr int kSlots = 10;
// Largest value the current number may take: results beyond it are not
// offered, so every number of the game keeps to 16 signed bits.
constexpr int kNombreMax = 32767;

// Drawer content codes.
enum Contenu {
    Ouvert = 0,
    // 1..4: clue, the bomb's column; 5..10: clue, the bomb's row + 4
    Vide = 11, // reclosed by a penalty, now empty
    Ccp = 12,
    Dollars = 13,
    Or = 14,
    Diamant = 15,
    Bombe = 20,
};

struct Niveau {
    int bas = 1;          // lowest key number
    int haut = 50;        // one above the highest key number
    bool grandJeu = false; // large operator set
    int penalite = 0;     // penalty points per wrong calculation
    int tempsAlloue = 0;  // seconds
    bool aide = false;    // number shown at the start only, help button offered
};

// Level 0 is the rules walk-through.
Niveau niveau(int n);

// Column 1..4 and row 1..6 of drawer d (1..24).
struct Emplacement {
    int colonne;
    int ligne;
};
Emplacement emplacement(int d);
// Where drawer d's key number is written, in twips (the cell's top-left
// corner is origineTiroir() of images.h).
QPoint placeCle(int d);
// Picture drawn when a drawer with this content opens; empty for code 0.
QString imageContenu(int code);

struct Operande {
    int valeur = 0; // 0: slot not offered
    QString texte;
};

// What a judged answer did, for the page to draw.
struct Issue {
    bool juste = false;
    int tiroirOuvert = 0;  // drawer just opened, 0 if none
    QString image;         // picture of the drawer just opened
    int tiroirReferme = 0; // drawer reclosed by a full penalty bar, 0 if none
    bool penalite = false; // the penalty bar changed
    bool gagne = false;
    bool explosion = false;
    QString message; // new text of the message line
};

class Partie {
public:
    // Every draw of the game comes from `hasard`.
    Partie(int niveauChoisi, cadre::Hasard &hasard);

    // Draws key numbers, contents, bomb, clues and the start number.
    void TirNbresCles();
    // Draws the operand table of the level's set.
    void TirageOp();
    // The ten results reachable from the current number.
    void NPossibles();
    // Starts the clock of the game: penalty, time allowed, counters.
    void jeu(double maintenant);

    // Judges an answer typed in the answer box (digits only; empty = 0).
    Issue juge(const QString &reponse);
    // Opens drawer d: arms the bomb, returns the clue text or the bomb
    // message (empty for a treasure).
    QString ouvreTiroir(int d);
    // Recloses the open drawer with the highest number; returns it (0 if
    // none was open).
    int fermeTiroir();
    // Applies the overflow of the penalty bar; returns the drawer reclosed.
    int Penalites();
    // Help: one penalty point.
    Issue aide();

    // Time display text; updates the remaining time.
    QString temps(double maintenant);

    // Whether the remaining time last displayed is not negative.
    bool dansLeTemps() const { return tempsRestant >= 0; }

    int niveauChoisi;
    Niveau regles;
    std::array<int, kTiroirs + 1> cles{};    // 1..24
    std::array<int, kTiroirs + 1> contenu{}; // 1..24
    int tiroirBombe = 0;
    int colonneBombe = 0;
    int ligneBombe = 0;
    std::array<bool, 501> utilises{};
    int nombre = 0; // current number
    std::array<Operande, kSlots + 1> operandes{};                // 1..10
    std::array<std::optional<int>, kSlots + 1> possibles{};      // 1..10
    bool ligneDivision = false;
    bool montre = true; // the current number box follows the number
    int points = 0;
    int ouverts = 0;
    bool bombeArmee = false;
    QPoint centreBombe;
    double debut = 0;
    int tempsRestant = 0;

private:
    int tireEntre(int bas, int nombreValeurs); // bas + int(nombreValeurs * u)
    int tireSi(int bas, int nombreValeurs, const std::function<bool(int)> &convient);
    int tireCle();
    int tireTiroir(int exclu1, int exclu2);
    // Adds penalty points; a full bar recloses a drawer (message 4).
    void penalise(Issue &issue, int pointsEnPlus);

    cadre::Hasard *m_hasard;
};

// Numbered messages of the message line.
QString messages(int nomess, int penaliteParErreur = 0);
// Text of the current number box ("" when the number does not fit).
QString texteNombre(int n);
// Number formed by the digits of an answer; saturates far above 16 bits.
long long valeurReponse(const QString &reponse);

// Rules walk-through: text of step 0 (page opened) to 6.
QString texteRegle(int etape, const Partie &p);
constexpr int kEtapesRegle = 6;
}
