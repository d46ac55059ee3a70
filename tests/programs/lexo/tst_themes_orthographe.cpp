// Spelling and punctuation of the shipped themes and of the 20 titles.
// Spelling goes through Debian's French dictionary with the `hunspell`
// command (packages hunspell and hunspell-fr, installed by
// scripts/preparer.sh); punctuation follows French usage: a space before
// ; : ! ? and », after «, none before , and .
#include "themeslivres.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace lexo;

namespace {

// Words of the themes that the dictionary lacks, each with its reason.
// None so far: the first names used (Léa, Hugo, Paul, Tom, Marie) and
// "Achille" are in it.
const QStringList kMotsAdmis = {};

struct Verification {
    bool lancee = false;
    QString erreur;
    QStringList inconnus;
};

// The words of `textes` that the French dictionary does not know, except
// those of `admis`, in order of appearance, once each.
Verification motsInconnus(const QStringList &textes, const QStringList &admis)
{
    Verification v;
    QProcess p;
    p.start(QStringLiteral("hunspell"),
            {QStringLiteral("-d"), QStringLiteral("fr_FR"), QStringLiteral("-i"), QStringLiteral("UTF-8"),
             QStringLiteral("-l")});
    if (!p.waitForStarted()) {
        v.erreur = QStringLiteral("hunspell ne démarre pas (scripts/preparer.sh installe hunspell et hunspell-fr)");
        return v;
    }
    p.write(textes.join(QLatin1Char('\n')).toUtf8() + '\n');
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        v.erreur = QStringLiteral("hunspell a échoué : ") + QString::fromUtf8(p.readAllStandardError());
        return v;
    }
    v.lancee = true;
    const QStringList lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString mot : lignes) {
        // The French dictionary counts a final period as part of a word
        // (abbreviations): "glouglouteur." stands for "glouglouteur".
        while (mot.endsWith(QLatin1Char('.')))
            mot.chop(1);
        if (!mot.isEmpty() && !admis.contains(mot) && !v.inconnus.contains(mot))
            v.inconnus.append(mot);
    }
    return v;
}

// Punctuation faults of one text.
QStringList fautesPonctuation(const QString &texte)
{
    static const QList<QPair<QRegularExpression, QString>> regles = {
        {QRegularExpression(QStringLiteral("[^ ][;:!?»]")), QStringLiteral("espace manquante avant ; : ! ? ou »")},
        {QRegularExpression(QStringLiteral("«[^ ]")), QStringLiteral("espace manquante après «")},
        {QRegularExpression(QStringLiteral(" [,.]")), QStringLiteral("espace en trop avant , ou .")},
        {QRegularExpression(QStringLiteral("  ")), QStringLiteral("deux espaces de suite")},
        {QRegularExpression(QStringLiteral("[,;:!?](?=[^ .!?»])")), QStringLiteral("espace manquante après la ponctuation")},
    };
    QStringList f;
    for (const auto &r : regles) {
        if (r.first.match(texte).hasMatch())
            f << r.second + QStringLiteral(" : ") + texte;
    }
    return f;
}

// Every text of a theme that a pupil reads.
QStringList textesTheme(const Theme &t)
{
    QStringList l{t.titre};
    for (const MotEtudie &m : t.mots)
        l << m.mot << m.explication << m.phrase << m.question << m.choix;
    for (const PhraseATrou &p : t.phrasesMots + t.motsAEcrire)
        l << tests::phraseComplete(p);
    for (const Association &a : t.associations)
        l << a.idee;
    for (const QStringList &g : t.phrasesDecoupees)
        l << g.join(QLatin1Char(' '));
    for (const Paire &p : t.paires)
        l << p.mot1 << p.mot2;
    l << t.motsLigne;
    for (const MotGrille &g : t.grille)
        l << g.mot << g.definition;
    return l;
}

} // namespace

class TstThemesOrthographe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void verificateur();
    void ponctuation_data();
    void ponctuation();
    void themes_data();
    void themes();
    void titres();
};

void TstThemesOrthographe::initTestCase()
{
    QVERIFY2(QDir::setCurrent(QStringLiteral(LEXO_INSTALLES)), LEXO_INSTALLES);
}

// The dictionary really answers: faults are reported, right words and
// admitted ones are not, elisions and compound words are understood.
void TstThemesOrthographe::verificateur()
{
    const Verification v = motsInconnus({QStringLiteral("Les chevals mangeent l'écume du sous-bois."),
                                         QStringLiteral("C'est-à-dire qu'aujourd'hui, Léa épluche des pommes."),
                                         QStringLiteral("Un glouglouteur.")},
                                        {QStringLiteral("glouglouteur")});
    QVERIFY2(v.lancee, qPrintable(v.erreur));
    QCOMPARE(v.inconnus, (QStringList{QStringLiteral("chevals"), QStringLiteral("mangeent")}));
}

void TstThemesOrthographe::ponctuation_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("juste");
    QTest::newRow("deux-points espacés") << "Exemple : calme et tranquille." << true;
    QTest::newRow("guillemets espacés") << "« Au loin, le phare clignotait. » Que veut dire « phare » ?" << true;
    QTest::newRow("points de suspension") << "la farine, le sucre, les œufs..." << true;
    QTest::newRow("élision et trait d'union") << "C'est-à-dire l'humus." << true;
    QTest::newRow("point-virgule collé") << "Il pleut; il vente." << false;
    QTest::newRow("point d'exclamation collé") << "Attention!" << false;
    QTest::newRow("guillemet ouvrant collé") << "«Bonjour »" << false;
    QTest::newRow("guillemet fermant collé") << "« Bonjour»" << false;
    QTest::newRow("espace avant la virgule") << "Le sel , le poivre." << false;
    QTest::newRow("espace avant le point") << "Le sel ." << false;
    QTest::newRow("deux espaces") << "Le  sel." << false;
    QTest::newRow("rien après la virgule") << "Le sel,le poivre." << false;
}

void TstThemesOrthographe::ponctuation()
{
    QFETCH(QString, texte);
    QFETCH(bool, juste);
    QCOMPARE(fautesPonctuation(texte).isEmpty(), juste);
}

void TstThemesOrthographe::themes_data()
{
    QTest::addColumn<QString>("fichier");
    for (const tests::ThemeLivre &l : tests::themesLivres())
        QTest::newRow(qPrintable(l.fichier)) << l.fichier;
}

void TstThemesOrthographe::themes()
{
    QFETCH(QString, fichier);
    const LectureTheme l = litTheme(fichier);
    QVERIFY2(l.ok, qPrintable(messageErreur(fichier, l)));
    const QStringList textes = textesTheme(l.theme);
    const Verification v = motsInconnus(textes, kMotsAdmis);
    QVERIFY2(v.lancee, qPrintable(v.erreur));
    QVERIFY2(v.inconnus.isEmpty(), qPrintable(QStringLiteral("inconnus du dictionnaire : ") + v.inconnus.join(QStringLiteral(", "))));
    QStringList ponctuation;
    for (const QString &t : textes)
        ponctuation << fautesPonctuation(t);
    QVERIFY2(ponctuation.isEmpty(), qPrintable(ponctuation.join(QLatin1Char('\n'))));
}

// The titles of the theme list, those of themes still to come included.
void TstThemesOrthographe::titres()
{
    const LectureTitres titres = litTitres();
    QCOMPARE(titres.erreur, 0);
    QStringList textes;
    for (const TitreTheme &t : titres.themes)
        textes << t.titre;
    QCOMPARE(textes.size(), limites::kNombreThemes);
    const Verification v = motsInconnus(textes, kMotsAdmis);
    QVERIFY2(v.lancee, qPrintable(v.erreur));
    QVERIFY2(v.inconnus.isEmpty(), qPrintable(v.inconnus.join(QStringLiteral(", "))));
    for (const QString &t : textes)
        QVERIFY2(fautesPonctuation(t).isEmpty(), qPrintable(t));
}

QTEST_GUILESS_MAIN(TstThemesOrthographe)
#include "tst_themes_orthographe.moc"
