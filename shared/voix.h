// The French voice of the programs: Debian's espeak-ng library, called
// directly (offline, no speech service to start). Reading aloud goes to the
// sound output through the library's own playback thread; the same voice
// and settings can also fill a buffer of samples (tests, recordings).
#pragma once

#include "plateforme.h"

#include <QList>
#include <QString>

namespace cadre::voix {

// Words per minute: the library's limits, and a pace for young readers.
constexpr int kDebitMin = 80;
constexpr int kDebitMax = 300;
constexpr int kDebitNormal = 140;

// The text as the voice reads it: the French quotes, the non-breaking
// spaces and the line ends become plain spaces and pauses, runs of dots
// (gaps of a text) are dropped.
QString texteADire(const QString &texte);

class MoteurEspeak : public Voix {
public:
    ~MoteurEspeak() override;
    bool dit(const QString &texte, int motsParMinute) override;
    void arrete() override;
    bool enCours() override;

private:
    bool m_pret = false;
    bool m_essaye = false;
};

// Samples of the French voice reading a text, 16-bit mono.
struct Enregistrement {
    QList<qint16> echantillons;
    int frequence = 0;        // samples per second; 0: no French voice
    QString raison;           // why nothing was made, in French
    double secondes() const { return frequence ? double(echantillons.size()) / frequence : 0.0; }
};
// Reads the text with the programs' voice and settings into memory. Must
// run in a process that has not read aloud to the sound output yet (the
// library keeps one output mode per process).
Enregistrement enregistre(const QString &texte, int motsParMinute);
// Writes the samples as a WAV file; false when the file cannot be written.
bool ecritWav(const QString &chemin, const Enregistrement &e);
}
