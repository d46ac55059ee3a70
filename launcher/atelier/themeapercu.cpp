/*
 * Checks a theme being written and draws its steps' pages. verifie composes the source, runs
 * lexo_verification on the composed lines and sends each fault to the title or to the step box its
 * line came from. When the reader accepted the theme, it then measures each text in its control on
 * the pupil's pages. apercu puts the theme into the program's shared state, grabs the step's page,
 * then puts the state back.
 */
#include "themeapercu.h"

#include "etatlexo.h"
#include "lexo2.h"
#include "lexo3.h"
#include "lexo4.h"
#include "lexo5.h"
#include "lexo6.h"
#include "lexo7.h"
#include "lexo8.h"
#include "lexo9.h"
#include "mesuretheme.h"
#include "themesmaitre.h"

#include <memory>

namespace lanceur::atelier {
namespace {

// Builds the step's page, runs its load as when it opens, and returns it as a picture; the page is
// destroyed on return.
template <class Page>
QPixmap photo()
{
    Page p;
    p.chargement();
    return p.grab();
}

QString avecLigne(const Origine &o, const QString &message)
{
    return o.ligne > 0 ? QStringLiteral("Ligne %1 : %2").arg(o.ligne).arg(message) : message;
}
} // namespace

int Problemes::nombre() const
{
    int n = int(titre.size());
    for (const QStringList &e : etapes)
        n += int(e.size());
    return n;
}

Verificateur::Verificateur() : m_pages(std::make_unique<lexo::mesure::Pages>()) {}
Verificateur::~Verificateur() = default;

Problemes Verificateur::verifie(const SourceTheme &s) const
{
    Problemes p;
    const QString refus = lexo::maitre::refusTitre(s.titre);
    if (!refus.isEmpty())
        p.titre << refus;
    const Composition c = compose(s);
    lexo::LectureTheme lu;
    for (const lexo::verification::Faute &f : lexo::verification::verifie(c.lignes, &lu)) {
        // A fault's line counts from 1 in the composed lines and is mapped to its box through
        // origines; a fault on no line goes to its section's step.
        const Origine o = f.ligne > 0 && f.ligne <= c.origines.size() ? c.origines.at(f.ligne - 1)
                                                                      : Origine{etapeDeSection(f.section), 0};
        // Faults of the title line (step -1), and faults on no line about the title key, go beside
        // the title field.
        if (o.etape < 0 || (f.ligne == 0 && f.message.contains(QStringLiteral("« titre: »"))))
            p.titre << f.message;
        else
            p.etapes[o.etape] << avecLigne(o, f.message);
    }
    p.lisible = lu.ok;
    if (!lu.ok)
        return p;
    p.theme = lu.theme;
    for (const lexo::mesure::Texte &t : m_pages->textesCoupes(lu.theme, s.titre)) {
        if (t.controle == QLatin1String("lblTitreTh"))
            p.titre << lexo::mesure::Pages::message(t);
        else
            p.etapes[etapeDeSection(t.section)] << lexo::mesure::Pages::message(t);
    }
    return p;
}

QPixmap apercu(const lexo::Theme &t, const QString &titre, int etape)
{
    lexo::EtatLexo &e = lexo::etatLexo();
    // The state starts from defaults holding only the theme and title, so the page loads from
    // nothing of the running session.
    const lexo::EtatLexo avant = e;
    e = lexo::EtatLexo();
    e.donnees = t;
    e.titre = titre;
    QPixmap r;
    switch (etape) {
    case 0: r = photo<lexo::Lexo2>(); break;
    case 1: r = photo<lexo::Lexo3>(); break;
    case 2: r = photo<lexo::Lexo4>(); break;
    case 3: r = photo<lexo::Lexo5>(); break;
    case 4: r = photo<lexo::Lexo6>(); break;
    case 5: r = photo<lexo::Lexo7>(); break;
    case 6: r = photo<lexo::Lexo8>(); break;
    default: r = photo<lexo::Lexo9>(); break;
    }
    e = avant;
    return r;
}
}
