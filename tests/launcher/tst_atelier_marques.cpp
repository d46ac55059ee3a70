// The workshop's marks on a line, without widgets: a gap on selected
// letters (an ending at the end of a word, a homophone over its whole
// word), the right choice proposed, a rewrite word, and each refusal with
// its French reason.
#include "marquage.h"

#include <QtTest>

using namespace lanceur::atelier;

namespace {
// Builds a set from its number, its name and its ordered choices.
textes::Ensemble ensemble(int n, const QString &nom, const QStringList &choix)
{
    textes::Ensemble e;
    e.numero = n;
    e.nom = nom;
    e.choix = choix;
    return e;
}
// In kPn, "rien" is the choice for an empty ending; kA is the homophone set.
const textes::Ensemble kPn = ensemble(1, "pn", {"s", "x", "rien"});
const textes::Ensemble kA = ensemble(21, "a", {"a", "à"});
} // namespace

class TstAtelierMarques : public QObject {
    Q_OBJECT
private slots:
    void trou_data();
    void trou();
    void choixPropose_data();
    void choixPropose();
    void reecriture();
};

void TstAtelierMarques::trou_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("debut");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("homophone");
    QTest::addColumn<QString>("bonChoix");
    QTest::addColumn<QString>("aide");
    QTest::addColumn<QString>("attendu"); // the line, or a piece of the refusal
    // In "Les chats dorment.", index 8 is the final s, so one letter gives "chat{pn:s}". In the
    // "rien" row, index 7 is the space after "chat", so a zero length gives "chat{pn:}".
    QTest::newRow("terminaison") << "Les chats dorment." << 8 << 1 << false << "s" << "" << "Les chat{pn:s} dorment.";
    QTest::newRow("terminaison et aide") << "Les chats dorment." << 8 << 1 << false << "s" << "Combien ?"
                                         << "Les chat{pn:s|Combien ?} dorment.";
    QTest::newRow("rien") << "Le chat dort." << 7 << 0 << false << "rien" << "" << "Le chat{pn:} dort.";
    // Index 6 is the a of "chats"; one letter there stops short of the word's end, so the mark is
    // refused.
    QTest::newRow("pas à la fin du mot") << "Les chats dorment." << 6 << 1 << false << "s" << "" << "jusqu'à la fin du mot";
    QTest::newRow("mot entier en terminaison") << "Les chats dorment." << 4 << 5 << false << "s" << "" << "fin d'un mot";
    // Index 5 of "Paul a un ballon." is the lone a; a homophone covers its whole word, written
    // [a:a].
    QTest::newRow("homophone sur une lettre") << "Paul a un ballon." << 5 << 1 << true << "a" << "" << "Paul [a:a] un ballon.";
    QTest::newRow("homophone au début") << "A midi, il mange." << 0 << 1 << true << "à" << "" << "n'est pas la bonne réponse";
    // The help text may not contain "|", since that character separates the help from the choice
    // inside the mark.
    QTest::newRow("aide qui casserait la marque") << "Les chats dorment." << 8 << 1 << false << "s" << "a|b" << "ne peut pas contenir";
    QTest::newRow("choix hors de l'ensemble") << "Les chats dorment." << 8 << 1 << false << "z" << "" << "n'est pas un choix";
}

void TstAtelierMarques::trou()
{
    QFETCH(QString, ligne);
    QFETCH(int, debut);
    QFETCH(int, longueur);
    QFETCH(bool, homophone);
    QFETCH(QString, bonChoix);
    QFETCH(QString, aide);
    QFETCH(QString, attendu);
    const Marque m = marqueTrou(ligne, debut, longueur, homophone ? kA : kPn, bonChoix, aide);
    // On a refusal, the line must come back unchanged.
    if (m.erreur.isEmpty()) {
        QCOMPARE(m.ligne, attendu);
    } else {
        QVERIFY2(m.erreur.contains(attendu), qPrintable(m.erreur));
        QCOMPARE(m.ligne, ligne);
    }
}

void TstAtelierMarques::choixPropose_data()
{
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("les lettres") << "x" << "x";
    QTest::newRow("majuscules") << "S" << "s";
    QTest::newRow("aucune lettre") << "" << "rien";
    // Lowercase letters that are a choice are proposed as they are. No letters give "rien", and
    // letters that are not a choice ("ent") fall back to "s".
    QTest::newRow("autre chose") << "ent" << "s";
}

void TstAtelierMarques::choixPropose()
{
    QFETCH(QString, lettres);
    QFETCH(QString, attendu);
    QCOMPARE(lanceur::atelier::choixPropose(kPn, lettres), attendu);
    QCOMPARE(motAutour("Paul a un ballon.", 5, 1), QString("a"));
    // Index 4 is the apostrophe; the word around it keeps the apostrophe and both of its sides.
    QCOMPARE(motAutour("Il l'a vu.", 4, 1), QString("l'a"));
}

void TstAtelierMarques::reecriture()
{
    // The star goes before the word under the cursor; index 5 is inside "chat".
    QCOMPARE(marqueReecriture("Le chat dort.", 5).ligne, QString("Le *chat dort."));
    QVERIFY(marqueReecriture("Le *chat dort.", 6).erreur.contains("déjà"));
    // Index 9 falls on the space after the colon, with no word there, so the message mentions the
    // cursor.
    QVERIFY(marqueReecriture("Le chat : dort.", 9).erreur.contains("curseur"));
    // The editor's lines and the source lines they come from.
    const TexteEditeur t{"Le parc", {"Ligne un.", "", "Ligne deux."}, {"INTERLIGNE: 1"}};
    const textes::BlocTexte b = versBloc(t);
    // The title gets "== ", header lines pass unchanged, each text line gets "> ", and the blank
    // editor line is dropped.
    QCOMPARE(b.lignes, QStringList({"== Le parc", "INTERLIGNE: 1", "> Ligne un.", "> Ligne deux."}));
    QCOMPARE(ligneSource(t, 2), 4);
    QCOMPARE(ligneEditeur(t, 4), 2);
    QCOMPARE(versEditeur(b).entete, t.entete);
}

QTEST_GUILESS_MAIN(TstAtelierMarques)
#include "tst_atelier_marques.moc"
