/*
 * Judges each kind of exercise answer and keeps the score line's Compteurs: coups counts every
 * move, fautes the wrong ones and aides the helps. RetrouverMot, EcrireMot and Reconstitution hold
 * one question's progress between moves. Every random builder draws through tirage.
 */
#include "exercices.h"

#include "plateforme_noyau.h"

#include <QCollator>

namespace lexo {

void compte(Compteurs &c, Verdict v)
{
    ++c.coups;
    // Every verdict is a move; a wrong one also adds an error and a "don't know" a help.
    if (v == Verdict::Faux)
        ++c.fautes;
    else if (v == Verdict::NeSaitPas)
        ++c.aides;
}

Verdict jugeSens(const MotEtudie &m, int choisi)
{
    // The index equal to the number of choices is the line that choixAffiches appends, so with 3
    // choices index 3 means "don't know".
    if (choisi == m.choix.size())
        return Verdict::NeSaitPas;
    return choisi == m.bonChoix ? Verdict::Juste : Verdict::Faux;
}

QStringList choixAffiches(const MotEtudie &m) { return m.choix + QStringList{kNeSaitPas}; }

Verdict jugeMot(const QString &attendu, const QString &choisi)
{
    if (choisi.isEmpty() || choisi == kNeSaitPas)
        return Verdict::NeSaitPas;
    return choisi == attendu ? Verdict::Juste : Verdict::Faux;
}

QStringList motsTries(const Theme &t)
{
    QStringList r;
    for (const MotEtudie &m : t.mots)
        r << m.mot;
    // A French collator rather than QString's code-point order, so accented words sort among their
    // plain neighbours.
    const QCollator ordre{QLocale(QLocale::French)};
    std::sort(r.begin(), r.end(), [&ordre](const QString &a, const QString &b) { return ordre.compare(a, b) < 0; });
    return r;
}

QString texteATrou(const PhraseATrou &p, const QString &dansLeTrou) { return p.avant + dansLeTrou + p.apres; }

QString trouVide(const PhraseATrou &p) { return texteATrou(p, QStringLiteral("..........")); }

RetrouverMot::Issue RetrouverMot::choisit(const QString &mot, Compteurs &c)
{
    Issue i;
    i.verdict = jugeMot(m_phrase.mot, mot);
    compte(c, i.verdict);
    if (i.verdict == Verdict::Juste) {
        m_trouve = true;
        m_erreursDeSuite = 0;
        return i;
    }
    // Only wrong choices extend the run, and a "don't know" leaves it as it is. The third wrong
    // one in a row gives the explanation, counts a help and starts the run again.
    if (i.verdict == Verdict::Faux && ++m_erreursDeSuite == 3) {
        i.explicationFournie = true;
        m_erreursDeSuite = 0;
        ++c.aides;
    }
    return i;
}

namespace {
// Characters of a word that the pupil does not type.
bool ecritSeul(QChar c) { return !c.isLetter(); }

bool memeLettre(QChar tapee, QChar attendue) { return tapee.toLower() == attendue.toLower(); }
}

EcrireMot::EcrireMot(const QString &forme) : m_forme(forme)
{
    // The first letter is given.
    m_ecrit = 0;
    // The first letter counts as written, and avance then skips the non-letters after it. For
    // "l'eau" the pupil starts typing at "e", with m_ecrit at 2.
    if (!m_forme.isEmpty())
        m_ecrit = 1;
    avance();
}

void EcrireMot::avance()
{
    while (m_ecrit < m_forme.size() && ecritSeul(m_forme.at(m_ecrit)))
        ++m_ecrit;
}

EcrireMot::Touche EcrireMot::tape(QChar c, Compteurs &c2)
{
    if (complet())
        return Touche::Refusee;
    ++c2.coups;
    // Compared without case; a refused key is a move and an error but never advances m_ecrit.
    if (!memeLettre(c, m_forme.at(m_ecrit))) {
        ++c2.fautes;
        ++m_erreurs;
        return Touche::Refusee;
    }
    ++m_ecrit;
    avance();
    return Touche::Acceptee;
}

void EcrireMot::donneLettre(Compteurs &c)
{
    if (complet())
        return;
    ++c.aides;
    ++m_ecrit;
    avance();
}

bool EcrireMot::explicationDue(Compteurs &c)
{
    if (m_expliquee || m_erreurs < 3)
        return false;
    m_expliquee = true;
    ++c.aides;
    return true;
}

int tirage(cadre::Hasard &hasard, int n)
{
    if (n <= 0)
        return 0;
    // qBound keeps the index between 0 and n - 1 whatever tire() returns: for n = 4, a product of
    // 4.0 gives 3.
    const int i = int(hasard.tire() * n);
    return qBound(0, i, n - 1);
}

QStringList melange(QStringList l, cadre::Hasard &hasard)
{
    // Fisher-Yates from the end.
    for (int i = int(l.size()) - 1; i > 0; --i)
        l.swapItemsAt(i, tirage(hasard, i + 1));
    return l;
}

Reconstitution::Reconstitution(const QStringList &groupes, cadre::Hasard &hasard) : m_groupes(groupes)
{
    m_restants = melange(groupes, hasard);
    // A shuffle that left the order unchanged has its first group moved last, so A B C becomes B C
    // A. Equal groups still give the sentence's order.
    if (m_restants == groupes && groupes.size() > 1)
        m_restants.move(0, m_restants.size() - 1);
}

Verdict Reconstitution::clique(const QString &groupe, Compteurs &c)
{
    if (complete())
        return Verdict::Faux;
    // Two groups of the same text are the same answer.
    const Verdict v = groupe == m_groupes.at(m_faits.size()) ? Verdict::Juste : Verdict::Faux;
    compte(c, v);
    if (v == Verdict::Juste) {
        m_faits << groupe;
        // removeOne drops one copy only, so a repeated group stays offered for its later place.
        m_restants.removeOne(groupe);
    }
    return v;
}

Verdict jugeRelation(const Paire &p, int option) { return int(p.relation) == option ? Verdict::Juste : Verdict::Faux; }

QStringList creeLigne(const QStringList &mots, cadre::Hasard &hasard, int lettresMax, int motsMax)
{
    QStringList ligne;
    int lettres = 0;
    for (const QString &m : melange(mots, hasard)) {
        if (ligne.size() == motsMax)
            break;
        // continue, not break: a shorter word later in the shuffle may still fit.
        if (lettres + m.size() > lettresMax)
            continue;
        ligne << m;
        lettres += int(m.size());
    }
    return ligne;
}

QList<int> questionsLigne(int motsDansLigne, int n, cadre::Hasard &hasard)
{
    QList<int> positions;
    for (int i = 0; i < motsDansLigne; ++i)
        positions << i;
    for (int i = int(positions.size()) - 1; i > 0; --i)
        positions.swapItemsAt(i, tirage(hasard, i + 1));
    return positions.mid(0, qMin(n, int(positions.size())));
}

Grille traceGrille(const QList<MotGrille> &mots)
{
    Grille g;
    for (int y = 0; y < mots.size(); ++y) {
        const QString ligne = mots.at(y).mot.toUpper();
        g.lignes << ligne;
        g.definitions << mots.at(y).definition;
        // Columns 1 to size - 2 are erased, so "MARÉE" loses A, R and É, while a word of two
        // letters loses none.
        for (int x = 1; x < ligne.size() - 1; ++x)
            g.effacees << QPoint(x, y);
    }
    return g;
}

QList<QPoint> tireCases(const Grille &g, int n, cadre::Hasard &hasard)
{
    QList<QPoint> cases = g.effacees;
    for (int i = int(cases.size()) - 1; i > 0; --i)
        cases.swapItemsAt(i, tirage(hasard, i + 1));
    return cases.mid(0, qMin(n, int(cases.size())));
}
}
