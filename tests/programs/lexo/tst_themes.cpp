// Validator of the shipped themes: every theme listed in "titres.lxo" and
// installed by the build is read through the program's reader and checked
// against the content rules of lexo_verification; the reader already refuses what the
// pages cannot play (sizes and counts of each step), and tst_themes_pages
// checks that the texts fit their places on the pages.
#include "themeslivres.h"

#include "verificationtheme.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace lexo;

namespace {

constexpr int kThemesLivresMin = 5;

// Every fault of content of a theme that the reader accepted, as the build
// tool and the workshop give them (lexo_verification).
QStringList fautesTheme(const Theme &t)
{
    QStringList f;
    // Each fault becomes one line of text, "section : message" when the fault names a section and
    // the message alone otherwise, so a failing row shows where in the theme the fault lies.
    for (const verification::Faute &x : verification::fautesContenu(t))
        f << (x.section.isEmpty() ? x.message : x.section + QStringLiteral(" : ") + x.message);
    return f;
}

// A small theme that follows every rule; the table of faults changes it.
QStringList themeModele()
{
    // Eight words: jeu3, jeu4 and the fault rows below count on this number, and every word must
    // appear in full in its own sentences, questions and ideas for the model to pass.
    const QStringList mots = {QStringLiteral("abeille"), QStringLiteral("bouleau"), QStringLiteral("castor"),
                              QStringLiteral("dauphin"), QStringLiteral("escargot"), QStringLiteral("fourmi"),
                              QStringLiteral("girafe"),  QStringLiteral("hibou")};
    QStringList l{QStringLiteral("titre: Les animaux")};
    for (const QString &m : mots) {
        // Seven lines a word in the first section: the word, its explanation, a sentence holding
        // it, a question naming it between « », the right answer and two wrong choices that differ
        // from each other and from the right one.
        l << "mot: " + m << "explication: Ce que veut dire " + m + "." << "phrase: Une phrase avec " + m + "."
          << "question: Que veut dire « " + m + " » ?" << "bon: le bon sens de " + m
          << "choix: un autre sens de " + m << "choix: un troisième sens de " + m;
    }
    // jeu2: one sentence a word, the word between braces as the gap; "hibou" is there too, so
    // removing it leaves a word with no sentence.
    l << QStringLiteral("jeu2");
    for (const QString &m : mots)
        l << "phrase: Voici le mot {" + m + "} dans la phrase.";
    l << QStringLiteral("jeu3");
    // jeu3 takes only the first five words, so removing the "escargot" line (the fifth) leaves the
    // four that the "quatre mots à écrire" row expects.
    for (const QString &m : mots.mid(0, 5))
        l << "phrase: Il faut écrire {" + m + "} ici.";
    l << QStringLiteral("jeu4");
    // jeu4: ideas numbered 1 to 8, each ending "= word"; the idea text never holds its word, so
    // the rule that an idea must not give away the word passes.
    for (int i = 0; i < mots.size(); ++i)
        l << QStringLiteral("idee: une idée numéro %1 = %2").arg(i + 1).arg(mots.at(i));
    // jeu5: three sentences cut into groups by " / ", each with a capital letter and a final
    // period.
    l << QStringLiteral("jeu5") << QStringLiteral("phrase: Le castor / construit / un barrage.")
      << QStringLiteral("phrase: La girafe / mange / des feuilles.")
      << QStringLiteral("phrase: Les fourmis / portent / des miettes.");
    // jeu6: six pairs that cover the four relations contraires, synonymes, homophones and famille,
    // with no pair repeated in either order.
    l << QStringLiteral("jeu6") << QStringLiteral("paire: grand / petit = contraires")
      << QStringLiteral("paire: calme / tranquille = synonymes") << QStringLiteral("paire: mer / mère = homophones")
      << QStringLiteral("paire: départ / partir = famille") << QStringLiteral("paire: chaud / froid = contraires")
      << QStringLiteral("paire: beau / joli = synonymes");
    l << QStringLiteral("jeu7");
    // jeu7: eight plain ASCII words, hence QLatin1String on the literals.
    for (const char *m : {"lapin", "renard", "ours", "loup", "chat", "chien", "poule", "vache"})
        l << QStringLiteral("mot: ") + QLatin1String(m);
    // jeu8: three grid words whose definitions end in a period and never hold the word they
    // define.
    l << QStringLiteral("jeu8") << QStringLiteral("grille: castor = Il construit des barrages.")
      << QStringLiteral("grille: girafe = Animal au très long cou.")
      << QStringLiteral("grille: dauphin = Il nage et saute dans la mer.");
    return l;
}

// The model with every line matching `motif` replaced by `par` (removed
// when `par` is empty).
QStringList modifie(QStringList lignes, const QString &motif, const QString &par)
{
    // An empty pattern would match every line and empty the whole model, so the "modèle sans
    // faute" row, whose pattern is empty, gets the lines back unchanged.
    if (motif.isEmpty())
        return lignes;
    const QRegularExpression re(motif);
    // Walks backwards so that removeAt does not shift lines not yet visited.
    for (int i = lignes.size() - 1; i >= 0; --i) {
        if (!re.match(lignes.at(i)).hasMatch())
            continue;
        if (par.isEmpty())
            lignes.removeAt(i);
        else
            lignes[i] = par;
    }
    return lignes;
}

} // namespace

class TstThemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void titres();
    void themesLivres_data();
    void themesLivres();
    void fautesDetectees_data();
    void fautesDetectees();
};

void TstThemes::initTestCase()
{
    // Every relative name used below, theme files and titres.lxo alike, is resolved from the
    // install folder; if the change of folder fails, the message is that path.
    QVERIFY2(QDir::setCurrent(QStringLiteral(LEXO_INSTALLES)), LEXO_INSTALLES);
}

// The 20 titles, the file of each shipped theme, and the title of each
// theme file matching its title in the list.
void TstThemes::titres()
{
    const LectureTitres titres = litTitres();
    QCOMPARE(titres.erreur, 0);
    // The list must give exactly kNombreThemes entries, titles of themes not shipped yet included.
    QCOMPARE(titres.themes.size(), limites::kNombreThemes);
    QSet<QString> fichiers;
    for (const TitreTheme &t : titres.themes) {
        // A title must not be blank and must fit in kTitreMax characters.
        QVERIFY2(!t.titre.trimmed().isEmpty() && t.titre.size() <= limites::kTitreMax, qPrintable(t.titre));
        QVERIFY2(!t.fichier.isEmpty(), qPrintable(t.titre));
        // No two titles may point to the same file; the set also serves the check of installed
        // files below.
        QVERIFY2(!fichiers.contains(t.fichier), qPrintable(t.fichier));
        fichiers.insert(t.fichier);
    }
    const QList<tests::ThemeLivre> livres = tests::themesLivres();
    QVERIFY2(livres.size() >= kThemesLivresMin, qPrintable(QString::number(livres.size())));
    for (const tests::ThemeLivre &l : livres) {
        // Titles are compared only for the themes the reader accepted; the themesLivres rows
        // report the others.
        if (l.lecture.ok)
            QCOMPARE(l.lecture.theme.titre, l.titre);
    }
    // Every installed theme file is offered in the list.
    for (const QString &f : QDir().entryList({QStringLiteral("*.lxo")}, QDir::Files)) {
        // titres.lxo has the same extension but is the list, not a theme, so it is skipped.
        if (f != kFichierTitres)
            QVERIFY2(fichiers.contains(f), qPrintable(f + " n'est pas dans titres.lxo"));
    }
}

void TstThemes::themesLivres_data()
{
    QTest::addColumn<QString>("fichier");
    // One row a shipped theme, named after its file, so a failure names the theme at fault.
    for (const tests::ThemeLivre &l : tests::themesLivres())
        QTest::newRow(qPrintable(l.fichier)) << l.fichier;
}

void TstThemes::themesLivres()
{
    QFETCH(QString, fichier);
    const LectureTheme l = litTheme(fichier);
    // A theme the reader refuses fails here with the reader's message, before any content rule
    // runs.
    QVERIFY2(l.ok, qPrintable(messageErreur(fichier, l)));
    const QStringList fautes = fautesTheme(l.theme);
    // All faults are joined into the failure message so that one run lists every fault of a theme.
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

void TstThemes::fautesDetectees_data()
{
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("par");
    QTest::addColumn<QString>("faute");
    // An empty pattern keeps the model as it is, and an empty fault means no fault at all may be
    // found.
    QTest::newRow("modèle sans faute") << "" << "" << "";
    // The pattern is not anchored, so every line holding "hibou" goes: the word, its explanation,
    // sentence, question, choices, its jeu2 sentence and its jeu4 idea, which leaves 7 words with
    // complete sections.
    QTest::newRow("sept mots") << "hibou" << "" << "7 mots étudiés";
    QTest::newRow("deux choix") << "^choix: un troisième sens de abeille$" << "" << "« abeille » : 2 choix";
    // The wrong choice becomes the right answer's text, so the same answer appears twice among the
    // choices.
    QTest::newRow("choix en double") << "^choix: un autre sens de abeille$" << "choix: le bon sens de abeille"
                                     << "choix en double";
    QTest::newRow("tu ne sais pas") << "^choix: un autre sens de abeille$" << "choix: Tu ne sais pas."
                                    << "ajouté par le programme";
    QTest::newRow("question sans le mot") << "^question: Que veut dire « castor »" << "question: Que veut dire ce mot ?"
                                          << "« castor » : la question ne nomme pas le mot";
    QTest::newRow("présentation sans le mot") << "^phrase: Une phrase avec girafe" << "phrase: Une phrase avec des girafons."
                                              << "« girafe » : la phrase de présentation";
    // Braces are escaped in the pattern because they are special in a regular expression.
    QTest::newRow("mot sans phrase") << "^phrase: Voici le mot \\{hibou\\}" << "" << "jeu2 : « hibou »";
    QTest::newRow("trou lisible") << "^phrase: Voici le mot \\{castor\\}"
                                  << "phrase: Le castor est le mot {castor} de la phrase." << "se lit déjà hors du trou";
    QTest::newRow("phrase en double") << "^phrase: Voici le mot \\{castor\\}" << "phrase: Voici le mot {girafe} dans la phrase."
                                      << "jeu2 : phrase en double";
    // The gap's text holds "œ", which the expected fault says cannot be typed on the keyboard.
    QTest::newRow("lettre absente du clavier") << "^phrase: Il faut écrire \\{abeille\\}"
                                               << "phrase: Il faut écrire {cœur=abeille} ici." << "ne s'écrit pas au clavier";
    QTest::newRow("quatre mots à écrire") << "^phrase: Il faut écrire \\{escargot\\}" << "" << "jeu3 : 4 mots à écrire";
    // Anchored at both ends, the pattern matches only the idea line for "hibou", so the word stays
    // in every other section.
    QTest::newRow("mot sans idée") << "^idee: .* = hibou$" << "" << "jeu4 : « hibou »";
    // The new idea repeats the text of the idea for "abeille", "une idée numéro 1".
    QTest::newRow("idée en double") << "^idee: .* = hibou$" << "idee: une idée numéro 1 = hibou" << "idée en double";
    QTest::newRow("idée qui donne le mot") << "^idee: .* = hibou$" << "idee: un hibou dans la nuit = hibou"
                                           << "donne le mot";
    // Only the jeu5 sentence starts "phrase: La girafe", so two sentences are left to rebuild.
    QTest::newRow("deux phrases à reconstituer") << "^phrase: La girafe" << "" << "jeu5 : 2 phrases";
    QTest::newRow("groupe en double") << "^phrase: Le castor" << "phrase: Le castor / ronge / ronge / du bois." << "groupe en double";
    QTest::newRow("sans majuscule") << "^phrase: Le castor" << "phrase: le castor / construit / un barrage."
                                    << "majuscule";
    // The expected text is "majuscule" for a missing final period too, so that fault must be
    // reported in a message that holds this word.
    QTest::newRow("sans point") << "^phrase: Le castor" << "phrase: Le castor / construit / un barrage" << "majuscule";
    // "^paire: beau" removes the last pair and leaves five.
    QTest::newRow("cinq paires") << "^paire: beau" << "" << "jeu6 : 5 paires";
    // Only the pair of homophones is replaced, so that relation no longer appears.
    QTest::newRow("relation absente") << "^paire: mer / mère" << "paire: mer / océan = synonymes"
                                      << "aucune paire « homophones »";
    // "beau" and "Beau" differ only in case and must still count as the same word.
    QTest::newRow("même mot") << "^paire: beau" << "paire: beau / Beau = synonymes" << "deux fois le même mot";
    // The new pair is "calme / tranquille" reversed, so a pair repeated in the other order must
    // count as a duplicate.
    QTest::newRow("paire en double") << "^paire: beau" << "paire: tranquille / calme = synonymes" << "paire en double";
    // Anchored so that only the jeu7 line "vache" matches, which leaves seven words on the line.
    QTest::newRow("ligne de sept mots") << "^mot: vache$" << "" << "jeu7 : 7 mots";
    QTest::newRow("définition qui donne le mot") << "^grille: castor" << "grille: castor = Le castor fait des barrages."
                                                 << "la définition donne le mot";
    QTest::newRow("définition sans point") << "^grille: castor" << "grille: castor = Il construit des barrages"
                                           << "finir par un point";
    // The "girafe" entry becomes a second "castor" entry, with a different definition.
    QTest::newRow("mot de grille en double") << "^grille: girafe" << "grille: castor = Rongeur qui vit près de l'eau."
                                             << "mot en double dans la grille";
}

// Each content rule catches the fault it is written for, and the model
// theme passes them all.
void TstThemes::fautesDetectees()
{
    QFETCH(QString, motif);
    QFETCH(QString, par);
    QFETCH(QString, faute);
    // The model is built, changed by the row, then parsed from memory with analyseTheme; no file
    // is read.
    const LectureTheme l = analyseTheme(modifie(themeModele(), motif, par));
    // Every row must still pass the reader: these faults are content faults, not refusals.
    QVERIFY2(l.ok, qPrintable(messageErreur(QStringLiteral("modèle"), l)));
    const QStringList fautes = fautesTheme(l.theme);
    if (faute.isEmpty()) {
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
        return;
    }
    // A substring of one fault is enough, and other faults may come with it, so a row checks only
    // the rule it targets.
    QVERIFY2(std::any_of(fautes.cbegin(), fautes.cend(), [&](const QString &x) { return x.contains(faute); }),
             qPrintable(QStringLiteral("attendu « %1 », trouvé :\n%2").arg(faute, fautes.join(QLatin1Char('\n')))));
}

QTEST_GUILESS_MAIN(TstThemes)
#include "tst_themes.moc"
