// Validator of the shipped themes: every theme listed in "titres.lxo" and
// installed by the build is read through the program's reader and checked
// against the content rules below; the reader already refuses what the
// pages cannot play (sizes and counts of each step), and tst_themes_pages
// checks that the texts fit their places on the pages.
#include "themeslivres.h"

#include "exercices.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace lexo;

namespace {

// Content rules of a shipped theme.
constexpr int kMotsMin = 8;             // studied words
constexpr int kChoixMin = 3;            // choices of a meaning question, the right one included
constexpr int kMotsAEcrireMin = 5;      // sentences of "jeu3"
constexpr int kPhrasesDecoupeesMin = 3; // sentences of "jeu5"
constexpr int kPairesMin = 6;           // pairs of "jeu6", each relation at least once
constexpr int kMotsLigneMin = 8;        // words offered to the run-together line
constexpr int kThemesLivresMin = 5;

const QStringList kRelations = {QStringLiteral("synonymes"), QStringLiteral("contraires"),
                                QStringLiteral("famille"), QStringLiteral("homophones")};

QString cle(const QString &s) { return majusculesSansAccents(s.simplified()); }

// True when `mot` stands as a whole word in `texte`, case and accents aside.
bool contientMot(const QString &texte, const QString &mot)
{
    const QString t = cle(texte), m = cle(mot);
    if (m.isEmpty())
        return false;
    for (int i = t.indexOf(m); i >= 0; i = t.indexOf(m, i + 1)) {
        const bool debut = i == 0 || !t.at(i - 1).isLetter();
        const bool fin = i + m.size() >= t.size() || !t.at(i + m.size()).isLetter();
        if (debut && fin)
            return true;
    }
    return false;
}

bool phraseBienFormee(const QString &debut, const QString &fin)
{
    static const QRegularExpression finale(QStringLiteral("[.!?…]$"));
    return !debut.isEmpty() && debut.at(0).isUpper() && finale.match(fin).hasMatch();
}

void phrasesATrou(const QList<PhraseATrou> &phrases, const QString &section, QStringList &f)
{
    QSet<QString> vues;
    for (const PhraseATrou &p : phrases) {
        const QString complete = tests::phraseComplete(p);
        if (contientMot(p.avant + QLatin1Char(' ') + p.apres, p.forme))
            f << QStringLiteral("%1 : « %2 » se lit déjà hors du trou : %3").arg(section, p.forme, complete);
        if (vues.contains(cle(complete)))
            f << QStringLiteral("%1 : phrase en double : %2").arg(section, complete);
        vues.insert(cle(complete));
    }
}

// Letters that a French keyboard writes, directly or with a dead key; the
// pupil types every letter of a word of "jeu3".
bool lettreAuClavier(QChar c)
{
    static const QString accentuees = QStringLiteral("àâäçéèêëîïôöùûü");
    const QChar m = c.toLower();
    return (m >= QLatin1Char('a') && m <= QLatin1Char('z')) || accentuees.contains(m);
}

// True when the pupil can write `forme` key by key with the rules of step 3.
bool sEcritAuClavier(const QString &forme)
{
    EcrireMot e(forme);
    Compteurs c;
    while (!e.complet()) {
        const QChar lettre = forme.at(e.saisie().size());
        if (!lettreAuClavier(lettre) || e.tape(lettre, c) == EcrireMot::Touche::Refusee)
            return false;
    }
    return true;
}

// Every fault of content of a theme that the reader accepted.
QStringList fautesTheme(const Theme &t)
{
    QStringList f;
    if (t.mots.size() < kMotsMin)
        f << QStringLiteral("%1 mots étudiés, il en faut au moins %2").arg(t.mots.size()).arg(kMotsMin);
    for (const MotEtudie &m : t.mots) {
        if (m.choix.size() < kChoixMin)
            f << QStringLiteral("« %1 » : %2 choix, il en faut au moins %3").arg(m.mot).arg(m.choix.size()).arg(kChoixMin);
        QSet<QString> choix;
        for (const QString &c : m.choix) {
            if (choix.contains(cle(c)))
                f << QStringLiteral("« %1 » : choix en double : %2").arg(m.mot, c);
            choix.insert(cle(c));
            if (cle(c).contains(QStringLiteral("NE SAIS PAS")))
                f << QStringLiteral("« %1 » : « Tu ne sais pas. » est ajouté par le programme").arg(m.mot);
        }
        if (!contientMot(m.question, m.mot))
            f << QStringLiteral("« %1 » : la question ne nomme pas le mot").arg(m.mot);
        // The page shows the word of the sentence in violet, as a link to
        // its explanation, when it is written there as studied.
        if (!m.phrase.contains(m.mot, Qt::CaseInsensitive))
            f << QStringLiteral("« %1 » : la phrase de présentation ne contient pas le mot tel quel").arg(m.mot);
    }

    // jeu2 and jeu4: one sentence and one idea for every studied word.
    for (const MotEtudie &m : t.mots) {
        const bool phrase = std::any_of(t.phrasesMots.cbegin(), t.phrasesMots.cend(),
                                        [&](const PhraseATrou &p) { return p.mot == m.mot; });
        if (!phrase)
            f << QStringLiteral("jeu2 : « %1 » n'a pas de phrase à trou").arg(m.mot);
        const bool idee = std::any_of(t.associations.cbegin(), t.associations.cend(),
                                      [&](const Association &a) { return a.mot == m.mot; });
        if (!idee)
            f << QStringLiteral("jeu4 : « %1 » n'a pas d'idée associée").arg(m.mot);
    }
    phrasesATrou(t.phrasesMots, QStringLiteral("jeu2"), f);
    if (t.motsAEcrire.size() < kMotsAEcrireMin)
        f << QStringLiteral("jeu3 : %1 mots à écrire, il en faut au moins %2").arg(t.motsAEcrire.size()).arg(kMotsAEcrireMin);
    phrasesATrou(t.motsAEcrire, QStringLiteral("jeu3"), f);
    for (const PhraseATrou &p : t.motsAEcrire) {
        if (!sEcritAuClavier(p.forme))
            f << QStringLiteral("jeu3 : « %1 » ne s'écrit pas au clavier lettre par lettre").arg(p.forme);
    }

    QSet<QString> idees;
    for (const Association &a : t.associations) {
        if (idees.contains(cle(a.idee)))
            f << QStringLiteral("jeu4 : idée en double : %1").arg(a.idee);
        idees.insert(cle(a.idee));
        if (contientMot(a.idee, a.mot))
            f << QStringLiteral("jeu4 : l'idée « %1 » donne le mot").arg(a.idee);
    }

    if (t.phrasesDecoupees.size() < kPhrasesDecoupeesMin)
        f << QStringLiteral("jeu5 : %1 phrases, il en faut au moins %2").arg(t.phrasesDecoupees.size()).arg(kPhrasesDecoupeesMin);
    for (const QStringList &g : t.phrasesDecoupees) {
        const QString phrase = g.join(QLatin1Char(' '));
        if (QSet<QString>(g.cbegin(), g.cend()).size() != g.size())
            f << QStringLiteral("jeu5 : groupe en double : %1").arg(phrase);
        if (!phraseBienFormee(g.first(), g.last()))
            f << QStringLiteral("jeu5 : la phrase doit commencer par une majuscule et finir par un point : %1").arg(phrase);
    }

    if (t.paires.size() < kPairesMin)
        f << QStringLiteral("jeu6 : %1 paires, il en faut au moins %2").arg(t.paires.size()).arg(kPairesMin);
    QSet<int> relations;
    QSet<QString> paires;
    for (const Paire &p : t.paires) {
        relations.insert(int(p.relation));
        // Accents kept: "mûr / mur" are two words.
        const QString a = p.mot1.toLower(), b = p.mot2.toLower();
        if (a == b)
            f << QStringLiteral("jeu6 : deux fois le même mot : %1").arg(p.mot1);
        const QString paire = a < b ? a + QLatin1Char('/') + b : b + QLatin1Char('/') + a;
        if (paires.contains(paire))
            f << QStringLiteral("jeu6 : paire en double : %1 / %2").arg(p.mot1, p.mot2);
        paires.insert(paire);
    }
    for (int r = 0; r < kRelations.size(); ++r) {
        if (!relations.contains(r))
            f << QStringLiteral("jeu6 : aucune paire « %1 »").arg(kRelations.at(r));
    }

    if (t.motsLigne.size() < kMotsLigneMin)
        f << QStringLiteral("jeu7 : %1 mots pour la ligne, il en faut au moins %2").arg(t.motsLigne.size()).arg(kMotsLigneMin);

    QSet<QString> grille;
    for (const MotGrille &g : t.grille) {
        if (grille.contains(cle(g.mot)))
            f << QStringLiteral("jeu8 : mot en double dans la grille : %1").arg(g.mot);
        grille.insert(cle(g.mot));
        if (contientMot(g.definition, g.mot))
            f << QStringLiteral("jeu8 : la définition donne le mot « %1 »").arg(g.mot);
        if (!phraseBienFormee(g.definition, g.definition))
            f << QStringLiteral("jeu8 : la définition doit commencer par une majuscule et finir par un point : %1")
                     .arg(g.definition);
    }
    return f;
}

// A small theme that follows every rule; the table of faults changes it.
QStringList themeModele()
{
    const QStringList mots = {QStringLiteral("abeille"), QStringLiteral("bouleau"), QStringLiteral("castor"),
                              QStringLiteral("dauphin"), QStringLiteral("escargot"), QStringLiteral("fourmi"),
                              QStringLiteral("girafe"),  QStringLiteral("hibou")};
    QStringList l{QStringLiteral("titre: Les animaux")};
    for (const QString &m : mots) {
        l << "mot: " + m << "explication: Ce que veut dire " + m + "." << "phrase: Une phrase avec " + m + "."
          << "question: Que veut dire « " + m + " » ?" << "bon: le bon sens de " + m
          << "choix: un autre sens de " + m << "choix: un troisième sens de " + m;
    }
    l << QStringLiteral("jeu2");
    for (const QString &m : mots)
        l << "phrase: Voici le mot {" + m + "} dans la phrase.";
    l << QStringLiteral("jeu3");
    for (const QString &m : mots.mid(0, 5))
        l << "phrase: Il faut écrire {" + m + "} ici.";
    l << QStringLiteral("jeu4");
    for (int i = 0; i < mots.size(); ++i)
        l << QStringLiteral("idee: une idée numéro %1 = %2").arg(i + 1).arg(mots.at(i));
    l << QStringLiteral("jeu5") << QStringLiteral("phrase: Le castor / construit / un barrage.")
      << QStringLiteral("phrase: La girafe / mange / des feuilles.")
      << QStringLiteral("phrase: Les fourmis / portent / des miettes.");
    l << QStringLiteral("jeu6") << QStringLiteral("paire: grand / petit = contraires")
      << QStringLiteral("paire: calme / tranquille = synonymes") << QStringLiteral("paire: mer / mère = homophones")
      << QStringLiteral("paire: départ / partir = famille") << QStringLiteral("paire: chaud / froid = contraires")
      << QStringLiteral("paire: beau / joli = synonymes");
    l << QStringLiteral("jeu7");
    for (const char *m : {"lapin", "renard", "ours", "loup", "chat", "chien", "poule", "vache"})
        l << QStringLiteral("mot: ") + QLatin1String(m);
    l << QStringLiteral("jeu8") << QStringLiteral("grille: castor = Il construit des barrages.")
      << QStringLiteral("grille: girafe = Animal au très long cou.")
      << QStringLiteral("grille: dauphin = Il nage et saute dans la mer.");
    return l;
}

// The model with every line matching `motif` replaced by `par` (removed
// when `par` is empty).
QStringList modifie(QStringList lignes, const QString &motif, const QString &par)
{
    if (motif.isEmpty())
        return lignes;
    const QRegularExpression re(motif);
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
    QVERIFY2(QDir::setCurrent(QStringLiteral(LEXO_INSTALLES)), LEXO_INSTALLES);
}

// The 20 titles, the file of each shipped theme, and the title of each
// theme file matching its title in the list.
void TstThemes::titres()
{
    const LectureTitres titres = litTitres();
    QCOMPARE(titres.erreur, 0);
    QCOMPARE(titres.themes.size(), limites::kNombreThemes);
    QSet<QString> fichiers;
    for (const TitreTheme &t : titres.themes) {
        QVERIFY2(!t.titre.trimmed().isEmpty() && t.titre.size() <= limites::kTitreMax, qPrintable(t.titre));
        QVERIFY2(!t.fichier.isEmpty(), qPrintable(t.titre));
        QVERIFY2(!fichiers.contains(t.fichier), qPrintable(t.fichier));
        fichiers.insert(t.fichier);
    }
    const QList<tests::ThemeLivre> livres = tests::themesLivres();
    QVERIFY2(livres.size() >= kThemesLivresMin, qPrintable(QString::number(livres.size())));
    for (const tests::ThemeLivre &l : livres) {
        if (l.lecture.ok)
            QCOMPARE(l.lecture.theme.titre, l.titre);
    }
    // Every installed theme file is offered in the list.
    for (const QString &f : QDir().entryList({QStringLiteral("*.lxo")}, QDir::Files)) {
        if (f != kFichierTitres)
            QVERIFY2(fichiers.contains(f), qPrintable(f + " n'est pas dans titres.lxo"));
    }
}

void TstThemes::themesLivres_data()
{
    QTest::addColumn<QString>("fichier");
    for (const tests::ThemeLivre &l : tests::themesLivres())
        QTest::newRow(qPrintable(l.fichier)) << l.fichier;
}

void TstThemes::themesLivres()
{
    QFETCH(QString, fichier);
    const LectureTheme l = litTheme(fichier);
    QVERIFY2(l.ok, qPrintable(messageErreur(fichier, l)));
    const QStringList fautes = fautesTheme(l.theme);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

void TstThemes::fautesDetectees_data()
{
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("par");
    QTest::addColumn<QString>("faute");
    QTest::newRow("modèle sans faute") << "" << "" << "";
    QTest::newRow("sept mots") << "hibou" << "" << "7 mots étudiés";
    QTest::newRow("deux choix") << "^choix: un troisième sens de abeille$" << "" << "« abeille » : 2 choix";
    QTest::newRow("choix en double") << "^choix: un autre sens de abeille$" << "choix: le bon sens de abeille"
                                     << "choix en double";
    QTest::newRow("tu ne sais pas") << "^choix: un autre sens de abeille$" << "choix: Tu ne sais pas."
                                    << "ajouté par le programme";
    QTest::newRow("question sans le mot") << "^question: Que veut dire « castor »" << "question: Que veut dire ce mot ?"
                                          << "« castor » : la question ne nomme pas le mot";
    QTest::newRow("présentation sans le mot") << "^phrase: Une phrase avec girafe" << "phrase: Une phrase avec des girafons."
                                              << "« girafe » : la phrase de présentation";
    QTest::newRow("mot sans phrase") << "^phrase: Voici le mot \\{hibou\\}" << "" << "jeu2 : « hibou »";
    QTest::newRow("trou lisible") << "^phrase: Voici le mot \\{castor\\}"
                                  << "phrase: Le castor est le mot {castor} de la phrase." << "se lit déjà hors du trou";
    QTest::newRow("phrase en double") << "^phrase: Voici le mot \\{castor\\}" << "phrase: Voici le mot {girafe} dans la phrase."
                                      << "jeu2 : phrase en double";
    QTest::newRow("lettre absente du clavier") << "^phrase: Il faut écrire \\{abeille\\}"
                                               << "phrase: Il faut écrire {cœur=abeille} ici." << "ne s'écrit pas au clavier";
    QTest::newRow("quatre mots à écrire") << "^phrase: Il faut écrire \\{escargot\\}" << "" << "jeu3 : 4 mots à écrire";
    QTest::newRow("mot sans idée") << "^idee: .* = hibou$" << "" << "jeu4 : « hibou »";
    QTest::newRow("idée en double") << "^idee: .* = hibou$" << "idee: une idée numéro 1 = hibou" << "idée en double";
    QTest::newRow("idée qui donne le mot") << "^idee: .* = hibou$" << "idee: un hibou dans la nuit = hibou"
                                           << "donne le mot";
    QTest::newRow("deux phrases à reconstituer") << "^phrase: La girafe" << "" << "jeu5 : 2 phrases";
    QTest::newRow("groupe en double") << "^phrase: Le castor" << "phrase: Le castor / ronge / ronge / du bois." << "groupe en double";
    QTest::newRow("sans majuscule") << "^phrase: Le castor" << "phrase: le castor / construit / un barrage."
                                    << "majuscule";
    QTest::newRow("sans point") << "^phrase: Le castor" << "phrase: Le castor / construit / un barrage" << "majuscule";
    QTest::newRow("cinq paires") << "^paire: beau" << "" << "jeu6 : 5 paires";
    QTest::newRow("relation absente") << "^paire: mer / mère" << "paire: mer / océan = synonymes"
                                      << "aucune paire « homophones »";
    QTest::newRow("même mot") << "^paire: beau" << "paire: beau / Beau = synonymes" << "deux fois le même mot";
    QTest::newRow("paire en double") << "^paire: beau" << "paire: tranquille / calme = synonymes" << "paire en double";
    QTest::newRow("ligne de sept mots") << "^mot: vache$" << "" << "jeu7 : 7 mots";
    QTest::newRow("définition qui donne le mot") << "^grille: castor" << "grille: castor = Le castor fait des barrages."
                                                 << "la définition donne le mot";
    QTest::newRow("définition sans point") << "^grille: castor" << "grille: castor = Il construit des barrages"
                                           << "finir par un point";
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
    const LectureTheme l = analyseTheme(modifie(themeModele(), motif, par));
    QVERIFY2(l.ok, qPrintable(messageErreur(QStringLiteral("modèle"), l)));
    const QStringList fautes = fautesTheme(l.theme);
    if (faute.isEmpty()) {
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY2(std::any_of(fautes.cbegin(), fautes.cend(), [&](const QString &x) { return x.contains(faute); }),
             qPrintable(QStringLiteral("attendu « %1 », trouvé :\n%2").arg(faute, fautes.join(QLatin1Char('\n')))));
}

QTEST_GUILESS_MAIN(TstThemes)
#include "tst_themes.moc"
