/*
 * Cleans texts for speech and drives the espeak-ng library in one output mode per process. Reading
 * aloud goes through MoteurEspeak; synthesis into memory goes through enregistre, whose samples
 * ecritWav stores as a WAV file. The library state (g_initialise, g_sortie, g_francais) is shared
 * by the whole process. charge runs first, then choisitSortie picks the mode, and a process that
 * chose sound is refused memory. Built without TREMPLIN_ESPEAK, every call reports failure.
 */
#include "voix.h"

#include <QFile>
#include <QRegularExpression>

#ifdef TREMPLIN_ESPEAK
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#endif

namespace cadre::voix {

QString texteADire(const QString &texte)
{
    QString t = texte;
    t.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    t.remove(QChar(0x00AB)).remove(QChar(0x00BB));
    t.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    t.replace(blancs, QStringLiteral(" "));
    return t.trimmed();
}

namespace {

// For example, 40 words per minute gives 80, and 500 gives 300.
int borne(int motsParMinute) { return qBound(kDebitMin, motsParMinute, kDebitMax); }

#ifdef TREMPLIN_ESPEAK
// The library is one per process, with one output mode.
enum class Sortie { Aucune, Son, Memoire };
Sortie g_sortie = Sortie::Aucune;
bool g_initialise = false;
bool g_francais = false;

// Loads the library and its French voice once. False when either is missing.
bool charge()
{
    // The first outcome is kept: an initialization that failed is never tried again.
    if (g_initialise)
        return g_francais;
    g_initialise = true;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT contexte = nullptr;
    if (espeak_ng_Initialize(&contexte) != ENS_OK) {
        espeak_ng_ClearErrorContext(&contexte);
        return false;
    }
    // At this point this only means the library started. choisitSortie later overwrites it with
    // the result of choosing the French voice.
    g_francais = true;
    return true;
}

bool choisitSortie(Sortie s)
{
    if (!charge())
        return false;
    // Asking again for the mode already set does not initialize the output a second time.
    if (g_sortie == s)
        return true;
    // The playback thread is started once; a process that played sound
    // does not go back to memory.
    if (g_sortie == Sortie::Son)
        return false;
    const espeak_ng_OUTPUT_MODE mode = s == Sortie::Son ? ENOUTPUT_MODE_SPEAK_AUDIO : ENOUTPUT_MODE_SYNCHRONOUS;
    if (espeak_ng_InitializeOutput(mode, 0, nullptr) != ENS_OK)
        return false;
    g_sortie = s;
    // If "fr" cannot be chosen, g_francais stays false, so charge and every later choisitSortie
    // fail for the rest of the process.
    g_francais = espeak_ng_SetVoiceByName("fr") == ENS_OK;
    return g_francais;
}

bool lance(const QString &texte, int motsParMinute)
{
    espeak_SetParameter(espeakRATE, borne(motsParMinute), 0);
    const QByteArray utf8 = texteADire(texte).toUtf8();
    // The length counts the terminating null that constData provides. Only EE_OK counts as
    // success.
    return espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                        nullptr)
           == EE_OK;
}

Enregistrement *g_enregistrement = nullptr;

int recoit(short *echantillons, int nombre, espeak_EVENT *)
{
    // A null samples pointer, or no recording under way, adds nothing. Returning 0 lets the
    // synthesis go on.
    if (g_enregistrement && echantillons)
        for (int i = 0; i < nombre; ++i)
            g_enregistrement->echantillons.append(echantillons[i]);
    return 0;
}
#endif

} // namespace

MoteurEspeak::~MoteurEspeak() { arrete(); }

bool MoteurEspeak::dit(const QString &texte, int motsParMinute)
{
#ifdef TREMPLIN_ESPEAK
    if (!choisitSortie(Sortie::Son))
        return false;
    // Any speech still playing is cut off before the new text starts.
    espeak_Cancel();
    m_pret = true;
    // A text that is empty once cleaned counts as said, without calling the library.
    return texteADire(texte).isEmpty() || lance(texte, motsParMinute);
#else
    Q_UNUSED(texte);
    Q_UNUSED(motsParMinute);
    return false;
#endif
}

void MoteurEspeak::arrete()
{
#ifdef TREMPLIN_ESPEAK
    if (m_pret)
        espeak_Cancel();
#endif
}

bool MoteurEspeak::enCours()
{
#ifdef TREMPLIN_ESPEAK
    return m_pret && espeak_IsPlaying() != 0;
#else
    return false;
#endif
}

Enregistrement enregistre(const QString &texte, int motsParMinute)
{
    Enregistrement e;
#ifdef TREMPLIN_ESPEAK
    if (!choisitSortie(Sortie::Memoire)) {
        e.raison = QStringLiteral("Aucune voix française d'espeak-ng n'est installée.");
        return e;
    }
    espeak_SetSynthCallback(recoit);
    // The callback writes into the local `e` only while the synchronous synthesis runs. The
    // pointer is cleared afterwards so that the callback never reaches an object that no longer
    // exists.
    g_enregistrement = &e;
    const bool ok = lance(texte, motsParMinute) && espeak_Synchronize() == EE_OK;
    g_enregistrement = nullptr;
    if (!ok) {
        // Samples received before a failure are thrown away, and `frequence` stays 0 to mark it.
        e.echantillons.clear();
        e.raison = QStringLiteral("La voix n'a pas pu lire le texte.");
        return e;
    }
    e.frequence = espeak_ng_GetSampleRate();
#else
    Q_UNUSED(texte);
    Q_UNUSED(motsParMinute);
    e.raison = QStringLiteral("Les programmes ont été construits sans espeak-ng.");
#endif
    return e;
}

bool ecritWav(const QString &chemin, const Enregistrement &e)
{
    QFile f(chemin);
    if (e.frequence <= 0 || !f.open(QIODevice::WriteOnly))
        return false;
    // Two bytes per sample: 1000 samples give 2000 data bytes and a RIFF size of 2036, since the
    // header after the RIFF size takes 36 bytes.
    const quint32 octets = quint32(e.echantillons.size()) * 2;
    QByteArray tete;
    auto mot32 = [&tete](quint32 v) { for (int i = 0; i < 4; ++i) tete.append(char((v >> (8 * i)) & 0xFF)); };
    auto mot16 = [&tete](quint16 v) { tete.append(char(v & 0xFF)).append(char(v >> 8)); };
    tete.append("RIFF");
    mot32(36 + octets);
    tete.append("WAVEfmt ");
    mot32(16);
    mot16(1);                      // PCM
    mot16(1);                      // mono
    mot32(quint32(e.frequence));
    // Byte rate for 16-bit mono: 22050 samples per second give 44100 bytes per second. The next
    // fields are the block size (2) and the bits per sample (16).
    mot32(quint32(e.frequence) * 2);
    mot16(2);
    mot16(16);
    tete.append("data");
    mot32(octets);
    QByteArray corps;
    corps.reserve(int(octets));
    for (qint16 s : e.echantillons)
        corps.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF));
    // True only when both the header and the samples are written in full.
    return f.write(tete) == tete.size() && f.write(corps) == corps.size();
}

} // namespace cadre::voix
