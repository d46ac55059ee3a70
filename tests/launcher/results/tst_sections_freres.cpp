// Report sections of the twelve sibling programs, with their data files.
#include "code1252.h"
#include "fakes.h"
#include "sections.h"

#include <QtTest>

using namespace resultats;

namespace {

// Checks the report text that construitSection builds for each sibling program from its result
// string and, for some programs, from data files. Each test row gives a program name, the files to
// create, the result string and the exact expected text. construit writes those files into a
// tests::Installation before it builds the section. sansFichier and avecFichiers require success
// and an exact match. echecs checks the failure kind, the file named and the partial text written
// before the failure. chaineEnorme checks that a 10-million-character string gives a bounded
// section in under five seconds.
const QString N = QStringLiteral("\r\n");
const QString T = QStringLiteral("\t");
// Every successful expected section ends with this line. Rows in echecs stop before it, because a
// failure ends the section where it was.
const QString kFin = N + QString(65, QLatin1Char('_'));
// Turns raw bytes into a QString through cadre::depuis1252. Rows that expect a title unchanged
// from its file build the expected text with the same call, so both sides match.
QString octets(const char *s) { return cadre::depuis1252(QByteArray(s)); }
// Pads on the right to n characters. leftJustified is called without truncation, so a longer
// string is returned whole; for example, cols("Texte 01", 30) is 8 characters plus 22 spaces.
QString cols(const QString &s, int n) { return s.leftJustified(n, QLatin1Char(' ')); }
// Two digits, zero-padded: numero(4) gives "04" and numero(12) gives "12".
QString numero(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

// Failure kinds are stored as int, because the echec column is typed int and echecs compares
// int(s.echec).
const int kAbsent = int(EchecSection::FichierAbsent);
const int kInterrompue = int(EchecSection::Interrompue);

// Data files of a test: name -> values; an empty list is no file.
using Fichiers = QMap<QString, QStringList>;

struct Cas {
    Fichiers fichiers;
    QString r;
};

// Each non-empty list becomes a file, and an empty list leaves that file absent, which is how rows
// reach FichierAbsent. The section is built while inst is still alive, so the files exist during
// construitSection.
Section construit(const QString &prog, const Fichiers &fichiers, const QString &r)
{
    tests::Installation inst;
    for (auto it = fichiers.cbegin(); it != fichiers.cend(); ++it) {
        if (!it.value().isEmpty())
            inst.ecritValeurs(it.key(), it.value());
    }
    return construitSection(prog, r);
}

// Rows pick the current theme by letter: B gives the theme numbered 1 in this file and C the one
// numbered 2, while F matches none of them. Keeping the first twelve values ends the list just
// after the number "2", before its title.
QStringList systemeEng()
{
    return {"v1", "v2", "v3", "12", "texte", "v6", "v7", "3",
            "1", octets("For\x88t"), "x", "2", "Animaux", "y", "3", octets("Ch\x83teaux"), "z"};
}

// The first value is the theme count, followed by a number and title for each theme. Theme 3 keeps
// raw bytes, and every other theme is "Mots NN".
QStringList catalogTvu(int themes = 20)
{
    QStringList v{QString::number(themes)};
    for (int i = 1; i <= themes; ++i)
        v << QString::number(i) << (i == 3 ? octets("Th\x82\x83tre") : "Mots " + numero(i));
    return v;
}

// A count of five, then one number and name per exercise. The first six values end on the number
// "3", with its name missing.
QStringList nomsFbr()
{
    return {"5", "1", "Addition", "2", octets("Probl\x8Ame"), "3", "Mesures", "4", "Tables", "5",
            "Fractions"};
}

// A count, then the three exercise names with no numbers. In catalogKpo, the two themes are read
// as three values each, and the second value of each group is the title.
QStringList nomsKpo() { return {"3", "Tri", octets("S\x82ries"), "Suites"}; }
QStringList catalogKpo(const QString &premier = QStringLiteral("Couleurs"))
{
    return {"2", "a", premier, "b", "c", octets("For\x88ts"), "d"};
}

// Nine fixed values, then the module count, then every base name, then every title. Modules past
// the third get generated names, so systemeEnz(11) produces a full eleven-module file.
QStringList systemeEnz(int modules = 3, const QString &titre3 = QStringLiteral("Multiplications"))
{
    QStringList v{"a", "b", "c", "d", "e", "f", "g", "h", "i", QString::number(modules)};
    const QStringList bases{"ADD", "SOU", "MUL"};
    const QStringList titres{"Additions", octets("Probl\x8Ames"), titre3};
    for (int m = 0; m < modules; ++m)
        v << (m < 3 ? bases.at(m) : "B" + QString::number(m));
    for (int m = 0; m < modules; ++m)
        v << (m < 3 ? titres.at(m) : "T" + QString::number(m));
    return v;
}

// Eight values per text: a title followed by seven filler lines. Text 2 has raw bytes, and text 50
// has a 39-character title that does not fit a 30-column field.
QStringList titresInd(int textes = 50)
{
    QStringList v;
    for (int i = 1; i <= textes; ++i) {
        v << (i == 2 ? octets("Le ch\x83teau")
                     : i == 50 ? QStringLiteral("Un titre bien trop long pour la colonne")
                               : "Texte " + numero(i));
        for (int l = 2; l <= 8; ++l)
            v << QStringLiteral("l%1").arg(l);
    }
    return v;
}

// Two values per text: the title and one filler value. Text 3 has raw bytes, and text 40 has a
// 39-character title.
QStringList titresMza()
{
    QStringList v;
    for (int i = 1; i <= 40; ++i)
        v << (i == 3 ? octets("Le p\x82")
                    : i == 40 ? QStringLiteral("Un titre bien trop long pour la colonne")
                              : "Texte " + numero(i))
          << "x";
    return v;
}
}

class TstSectionsFreres : public QObject {
    Q_OBJECT
private slots:
    void sansFichier_data();
    void sansFichier();
    void avecFichiers_data();
    void avecFichiers();
    void echecs_data();
    void echecs();
    void chaineEnorme_data();
    void chaineEnorme();
};

// Sections built from the result string alone.
void TstSectionsFreres::sansFichier_data()
{
    QTest::addColumn<QString>("prog");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("attendu");

    // MYSTRA and VORTILLE copy the result string into the text as it stands.
    QTest::newRow("MYSTRA") << "MYSTRA" << "12"
                            << N + N + "  MYSTRA   -   Le prochain jeu à faire sera le jeu No 12" + kFin;
    QTest::newRow("VORTILLE") << "VORTILLE" << "7"
                              << N + N + "    VORTILLE   :" + N + N
            + "     Le niveau maximum atteint est le niveau :7" + kFin;
    // The letter D becomes level 4. An empty ZORB string fails instead; see the row in echecs.
    QTest::newRow("ZORB") << "ZORB" << "D"
                          << N + N + " ZORB :" + N + T + "Le niveau  4 a été atteint." + N + kFin;

    // Each record is six characters: kind, level letter, then a letter pair for moves played and a
    // pair for moves won. ACAKAH is Classement, C gives level 3, AK gives 10 played and AH gives 7
    // won, so 70 %. Pairs read BA as 100, so GABAAE is 4 of 100. CAADAC is 2 of 3, shown as a
    // truncated 66 %.
    const QString teteChifralo = N + N + "  Chifralo -   Coups Réussis/Coups joués :" + N + N;
    // Five records after the first character; an unknown kind ("Z") is not
    // shown; a record with no move played has no percentage.
    QTest::newRow("CHIFRALO")
        << "CHIFRALO" << "XACAKAHGABAAEZAAAAABBAAAACAADACQ"
        << teteChifralo + "   Classement  : Niveau  3 :   7/ 10  " + T + " Pourcentage :  70 %." + N
            + "   Conversions : Niveau  1 :   4/ 100  " + T + " Pourcentage :  4 %." + N
            + "   Add  Sous   : Niveau  2 :   0/ 0  " + T + " Aucun coup joué." + N
            + "   Encadrement : Niveau  1 :   2/ 3  " + T + " Pourcentage :  66 %." + N + kFin;
    // An empty string still succeeds and gives only the head and the end line.
    QTest::newRow("CHIFRALO vide") << "CHIFRALO" << "" << teteChifralo + kFin;
    // D is En chiffres and J is level 10. AAAF gives 0 played and 5 won, shown as "5/ 0" with no
    // percentage, so nothing is divided by zero.
    QTest::newRow("CHIFRALO autres sortes")
        << "CHIFRALO" << "XDJAAAFEBAKAF"
        << teteChifralo + "   En chiffres : Niveau  10 :   5/ 0  " + T + " Aucun coup joué." + N
            + "   Mult Divi   : Niveau  2 :   5/ 10  " + T + " Pourcentage :  50 %." + N + kFin;

    // The rows fit seven characters per operation: positions 0–6 are ADDITION levels 1–7, then
    // SOUSTRACTION, MULTIPLICATION and DIVISION. Position 27 is DIVISION level 7.
    const QString teteTessel = N + N + "    TESSEL   -   Meilleurs scores réalisés : " + N + N;
    // An A leaves its level out. B is shown as Abandon, and the other letters count down by one: C
    // gives 1, E gives 3 and Z gives 24.
    QString r(28, 'A');
    r[0] = 'B';
    r[1] = 'E';
    r[7] = 'C';
    r[27] = 'Z';
    QTest::newRow("TESSEL") << "TESSEL" << r
                            << teteTessel + "        ADDITION       - Niveau  1 : Abandon" + N
            + "        ADDITION       - Niveau  2 :  3" + N
            + "        SOUSTRACTION   - Niveau  1 :  1" + N + N + N + N
            + "        DIVISION       - Niveau  7 :  24" + N + kFin;
    // Position 16 is the third MULTIPLICATION level, and F gives a score of 4.
    QTest::newRow("TESSEL multiplication")
        << "TESSEL" << QString(16, 'A') + "F"
        << teteTessel + N + N + "        MULTIPLICATION - Niveau  3 :  4" + N + N + kFin;
    // An empty string still succeeds and gives the head, blank lines and the end line.
    QTest::newRow("TESSEL vide") << "TESSEL" << "" << teteTessel + N + N + N + kFin;
}

void TstSectionsFreres::sansFichier()
{
    QFETCH(QString, prog);
    QFETCH(QString, r);
    QFETCH(QString, attendu);
    // No files are passed, so only the result string shapes the text.
    const Section s = construit(prog, {}, r);
    QVERIFY(s.ok());
    QCOMPARE(s.texte, attendu);
}

void TstSectionsFreres::avecFichiers_data()
{
    QTest::addColumn<QString>("prog");
    QTest::addColumn<Fichiers>("fichiers");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("attendu");

    // ENIGLO: theme titles converted, in the current theme and in the list.
    const Fichiers eng{{"systeme.eng", systemeEng()}};
    // B names the theme numbered 1 and C the one numbered 2, as systemeEng shows. A at the first
    // position means no theme is in progress.
    const QString teteEng = N + N + N + "  ENIGLO.. - Thème en cours : ";
    const QString faitsEng = N + N + T + "- Les thèmes suivants ont été faits entièrement : " + N + N;
    QTest::newRow("ENIGLO aucun") << "ENIGLO" << eng << "AABCABA"
                                  << teteEng + "    Aucun" + faitsEng + T + T + "Animaux" + N + N
            + T + "- Score :  192" + kFin;
    QTest::newRow("ENIGLO devinette 1") << "ENIGLO" << eng << "CAABBAB"
                                        << teteEng + "Animaux" + N + T + T
            + "Devinette à trouver : No 1" + faitsEng + T + T + "Forêt" + N + T + T + "Châteaux" + N
            + N + T + "- Score :  1" + kFin;
    // The letter D after the theme gives devinette 3.
    QTest::newRow("ENIGLO devinette 3") << "ENIGLO" << eng << "BDAA"
                                        << teteEng + "Forêt" + N + T + T
            + "Devinette à trouver : No  3" + faitsEng + N + T + "- Score :  0" + kFin;

    // TIVU: titles as stored, not converted.
    const Fichiers tvu{{"catalog.tvu", catalogTvu()}};
    const QString teteTvu = N + N + " MOTS  EN  QUESTIONS :" + N + N + T;
    const QString faitsTvu = N + N + T + "Thèmes entièrement faits :" + N + T + T;
    // Position k of the string is theme k+1. In ABBC, positions 1 and 2 hold B, which marks themes
    // 2 and 3 in progress; position 3 holds C, which marks Mots 04 as done.
    QTest::newRow("TIVU deux en cours") << "TIVU" << tvu << "ABBC" + QString(16, 'A')
                                        << teteTvu + "Thème en cours : Mots 02Thème en cours : "
            + octets("Th\x82\x83tre") + faitsTvu + "Mots 04" + N + T + T + kFin;
    // An empty string is a valid TIVU result: both lists say "Aucun", unlike the empty ZORB case,
    // which fails.
    QTest::newRow("TIVU aucun") << "TIVU" << tvu << ""
                                << teteTvu + "Aucun thème en cours." + faitsTvu + "Aucun" + kFin;

    const Fichiers fbr{{"nomsexer.fbr", nomsFbr()}};
    const QString teteFbr = N + N + "  FABRO   -   Les exercices suivants ont été faits : " + N + N;
    // B gives Inachevé, F gives REUSSI and Z gives A refaire. The A leaves Tables out, and
    // Fractions has no letter, so it is not listed.
    QTest::newRow("FABRO") << "FABRO" << fbr << "BFZA"
                           << teteFbr + T + "Inachevé  : Addition" + N + T + "REUSSI    : Problème"
            + N + T + "A refaire : Mesures" + N + kFin;
    // Neither lowercase b nor [ lists anything, yet the section succeeds.
    QTest::newRow("FABRO autres lettres") << "FABRO" << fbr << "Ab[" << teteFbr + kFin;

    const Fichiers kpo{{"nomsexer.kpo", nomsKpo()}, {"catalog.kpo", catalogKpo()}};
    // In ADJ, A is shown as "Pas commencé", D as level 3 and J as level 9, one letter per name in
    // nomsExer order.
    const QString niveauxKpo = N + N + "  KIPO   -   Niveaux atteints ( 1 à 9 )" + N + N + T + "Tri"
        + T + " : Pas commencé" + N + T + "Séries" + T + " : Niveau  3" + N + T + "Suites" + T
        + " : Niveau  9" + N + T + QString(60, '-') + N + N
        + "         -   Thèmes - Exercices - Coups Réussis/Coups Joués" + N + N + T
        + "Nombre d'exercices faits : ";
    // Fifteen characters, so the number of records is read at position 15. There, C gives the " 2"
    // line.
    const QString debutKpo = "ADJ" + QString(12, 'A');
    // The first record letter picks a theme from the catalogue (B is Couleurs, C is Forêts). The
    // second picks an exercise name (C is Séries, B is Tri). The two pairs read AH/AK as 7/10 and
    // BA/BC as 100/102.
    QTest::newRow("KIPO") << "KIPO" << kpo << debutKpo + "C" + "BCAHAK" + "CBBABC"
                          << niveauxKpo + " 2" + N + N + T + cols("Couleurs", 25) + " - Séries -  7/ 10"
            + N + T + cols("Forêts", 25) + " - Tri -  100/ 102" + N + kFin;
    // No record: the theme catalogue is not needed.
    QTest::newRow("KIPO sans travail") << "KIPO" << Fichiers{{"nomsexer.kpo", nomsKpo()}}
                                       << debutKpo + "A" << niveauxKpo + " 0" + N + N + kFin;

    const Fichiers enz{{"systeme.enz", systemeEnz()}};
    const QString teteEnz = N + N + "  ENOZ    -   Noms des prochains problèmes à faire :" + N + N + T
        + "MODE  AUTOMATIQUE : ";
    const QString modulesEnz = N + N + T + "MODE  MODULE PAR MODULE :" + N;
    QString vides;
    // Modules 4 to 10 are not in a three-module file, so their label is 20 spaces. The A at their
    // position gives exercise 1.
    for (int m = 4; m <= 10; ++m)
        vides += T + QString(20, ' ') + ": 1" + N;
    // J sets automatic mode and comes out as SOU2, H comes out as ADD8 and B as ADD2. The texts
    // fit eight exercises per module: J is 9, 9 / 8 = 1 is the second base, and 9 % 8 + 1 = 2 is
    // the exercise. Per module, C gives ADD3, H gives MUL8 and I (8) gives "Module terminé".
    QTest::newRow("ENOZ") << "ENOZ" << enz << "JCIH" + QString(7, 'A')
                          << teteEnz + "SOU2" + modulesEnz + T + cols("Additions", 20) + ": ADD3" + N
            + T + cols("Problèmes", 20) + ": Module terminé" + N + T + cols("Multiplications", 20)
            + ": MUL8" + N + vides + kFin;
    QString finis;
    // Ten module lines are always written. Here every position holds I, so each line reads "Module
    // terminé", and the lines past the third have blank titles.
    for (int m = 1; m <= 10; ++m)
        finis += T + cols(m == 1 ? "Additions" : m == 2 ? "Problèmes" : m == 3 ? "Multiplications" : "", 20)
            + ": Module terminé" + N;
    QTest::newRow("ENOZ huitieme exercice") << "ENOZ" << enz << "H" + QString(10, 'I')
                                            << teteEnz + "ADD8" + modulesEnz + finis + kFin;

    // INDA: titles as stored; an unknown status leaves the title alone on
    // its line, the next one follows it.
    const Fichiers ind{{"titres.ind", titresInd()}};
    const QString teteInd = N + N + "  INDA    -   Total des points : ";
    // The first 50 characters are statuses for texts 1 to 50, and the rest is copied as the total.
    // B is Abandon, C is Exploré, D is A refaire and E is Réussi. A skips the text, and the
    // unknown X writes the title and its tab with no status and no line break.
    QTest::newRow("INDA") << "INDA" << ind << "BCDEAXE" + QString(43, 'A') + "123"
                          << teteInd + "123" + N + N + T + cols("Texte 01", 30) + "Abandon" + N + T
            + cols(octets("Le ch\x83teau"), 30) + "Exploré" + N + T + cols("Texte 03", 30)
            + "A refaire" + N + T + cols("Texte 04", 30) + "Réussi" + N + T + cols("Texte 06", 30)
            + T + cols("Texte 07", 30) + "Réussi" + N + kFin;
    // A short string: the texts beyond its end have no status, no total.
    QTest::newRow("INDA chaine courte") << "INDA" << ind << "AE"
                                        << teteInd + N + N + T + cols(octets("Le ch\x83teau"), 30)
            + "Réussi" + N + kFin;

    const Fichiers mza{{"titres.mza", titresMza()}};
    const QString teteMza = N + N + "  MOZA    -   Reconstitution réussie des textes suivants: " + N + N + T;
    // C marks a text as reconstructed, and position k is text k+1. No C at all gives the "Aucun"
    // line.
    QTest::newRow("MOZA aucun") << "MOZA" << mza << "ABD"
                                << teteMza + N + T + "Aucun thème n'a été achevé." + kFin;
    // Titles go two per line, each padded to 30 columns. After a full pair comes a line break and
    // a tab, which is why this text ends with N + T before kFin.
    QTest::newRow("MOZA deux") << "MOZA" << mza << "CC"
                               << teteMza + cols("Texte 01", 30) + cols("Texte 02", 30) + N + T + kFin;
    // The third C falls on text 4, after A skips text 2. It starts a new line and is not followed
    // by a break.
    QTest::newRow("MOZA trois") << "MOZA" << mza << "CACC"
                                << teteMza + cols("Texte 01", 30) + cols("Le pé", 30) + N + T
            + cols("Texte 04", 30) + kFin;
}

void TstSectionsFreres::avecFichiers()
{
    QFETCH(QString, prog);
    QFETCH(Fichiers, fichiers);
    QFETCH(QString, r);
    QFETCH(QString, attendu);
    // Files are written first, so a row's catalogue or titles are present when the section reads
    // them.
    const Section s = construit(prog, fichiers, r);
    QVERIFY(s.ok());
    QCOMPARE(s.texte, attendu);
}

// Whatever fails stops the section where it was; a missing data file is
// told apart from the rest.
void TstSectionsFreres::echecs_data()
{
    QTest::addColumn<QString>("prog");
    QTest::addColumn<Fichiers>("fichiers");
    QTest::addColumn<QString>("r");
    QTest::addColumn<int>("echec");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("texte");

    // An empty string fails before anything is written, not even the head.
    QTest::newRow("ZORB vide") << "ZORB" << Fichiers{} << "" << kInterrompue << "" << "";
    const QString teteChifralo = N + N + "  Chifralo -   Coups Réussis/Coups joués :" + N + N;
    // The second record has five of its six characters, so the section stops after the first line.
    QTest::newRow("CHIFRALO dernier enregistrement coupe")
        << "CHIFRALO" << Fichiers{} << "XACAKAHGABAA" << kInterrompue << ""
        << teteChifralo + "   Classement  : Niveau  3 :   7/ 10  " + T + " Pourcentage :  70 %." + N;

    const QString teteEng = N + N + N + "  ENIGLO.. - Thème en cours : ";
    const Fichiers eng{{"systeme.eng", systemeEng()}};
    // No file: the failure names systeme.eng, and only the head has been written.
    QTest::newRow("ENIGLO absent") << "ENIGLO" << Fichiers{} << "AAAA" << kAbsent << "systeme.eng"
                                   << teteEng;
    // The cut file lacks the second title, and the failure names that file as well.
    QTest::newRow("ENIGLO coupe") << "ENIGLO" << Fichiers{{"systeme.eng", systemeEng().mid(0, 12)}}
                                  << "AAAA" << kInterrompue << "systeme.eng" << teteEng;
    // F matches none of the three theme numbers in the file.
    QTest::newRow("ENIGLO theme inconnu") << "ENIGLO" << eng << "FAAA" << kInterrompue << "" << teteEng;
    // A theme letter with no devinette letter after it stops before the theme title is written.
    QTest::newRow("ENIGLO sans devinette") << "ENIGLO" << eng << "B" << kInterrompue << "" << teteEng;
    // The string ends before the done themes and the score, so the list header is the last line
    // written.
    QTest::newRow("ENIGLO sans score")
        << "ENIGLO" << eng << "AA" << kInterrompue << ""
        << teteEng + "    Aucun" + N + N + T + "- Les thèmes suivants ont été faits entièrement : " + N + N;

    const QString teteTvu = N + N + " MOTS  EN  QUESTIONS :" + N + N + T;
    QTest::newRow("TIVU absent") << "TIVU" << Fichiers{} << "B" << kAbsent << "catalog.tvu" << teteTvu;
    // Position 5 holds B, which points at theme 6 in a five-theme catalogue. The text stops after
    // Mots 02.
    QTest::newRow("TIVU theme au-dela du catalogue")
        << "TIVU" << Fichiers{{"catalog.tvu", catalogTvu(5)}} << "ABAAAB" << kInterrompue << ""
        << teteTvu + "Thème en cours : Mots 02";

    const QString teteFbr = N + N + "  FABRO   -   Les exercices suivants ont été faits : " + N + N;
    QTest::newRow("FABRO absent") << "FABRO" << Fichiers{} << "B" << kAbsent << "nomsexer.fbr" << teteFbr;
    // Six values end on the third number, with its name missing. Nothing follows the head, so all
    // names are read before the first line is written.
    QTest::newRow("FABRO coupe") << "FABRO" << Fichiers{{"nomsexer.fbr", nomsFbr().mid(0, 6)}}
                                 << "B" << kInterrompue << "nomsexer.fbr" << teteFbr;

    const QString teteKpo = N + N + "  KIPO   -   Niveaux atteints ( 1 à 9 )" + N + N;
    const QString niveauxKpo = teteKpo + T + "Tri" + T + " : Pas commencé" + N + T + "Séries" + T
        + " : Niveau  3" + N + T + "Suites" + T + " : Niveau  9" + N + T + QString(60, '-') + N + N
        + "         -   Thèmes - Exercices - Coups Réussis/Coups Joués" + N + N;
    const QString faitsKpo = niveauxKpo + T + "Nombre d'exercices faits :  2" + N + N;
    const QString debutKpo = "ADJ" + QString(12, 'A') + "C";
    const Fichiers kpo{{"nomsexer.kpo", nomsKpo()}, {"catalog.kpo", catalogKpo()}};
    // Without the names file, not even the first level line can be written.
    QTest::newRow("KIPO noms absents") << "KIPO" << Fichiers{} << debutKpo << kAbsent
                                       << "nomsexer.kpo" << teteKpo;
    // The catalogue is only opened when the first record is reached, so the count line is written
    // before the failure.
    QTest::newRow("KIPO catalogue absent") << "KIPO" << Fichiers{{"nomsexer.kpo", nomsKpo()}}
                                           << debutKpo + "BCAHAK" << kAbsent << "catalog.kpo"
                                           << faitsKpo;
    // "AD" gives two of the three level letters. The two lines are written, then the section
    // stops.
    QTest::newRow("KIPO exercice non lu") << "KIPO" << kpo << "AD" << kInterrompue << ""
                                          << teteKpo + T + "Tri" + T + " : Pas commencé" + N + T
            + "Séries" + T + " : Niveau  3" + N;
    // The string ends exactly where the count of records is read.
    QTest::newRow("KIPO sans nombre de travaux") << "KIPO" << kpo << "ADJ" + QString(12, 'A')
                                                 << kInterrompue << "" << niveauxKpo;
    // The second record has four of its six characters, so only the first record line is written.
    QTest::newRow("KIPO enregistrement coupe") << "KIPO" << kpo << debutKpo + "BCAHAKCBBA"
                                               << kInterrompue << ""
                                               << faitsKpo + T + cols("Couleurs", 25)
            + " - Séries -  7/ 10" + N;
    // E names a theme past the two in the catalogue.
    QTest::newRow("KIPO theme inconnu") << "KIPO" << kpo << debutKpo + "ECAHAKCBBABC"
                                        << kInterrompue << "" << faitsKpo;
    // The first title is 32 characters, more than the 25-column field. The section stops before
    // that line instead of writing a wider column.
    QTest::newRow("KIPO titre trop large")
        << "KIPO" << Fichiers{{"nomsexer.kpo", nomsKpo()}, {"catalog.kpo", catalogKpo("Un theme au titre bien trop long")}}
        << debutKpo + "BCAHAKCBBABC" << kInterrompue << "" << faitsKpo;

    const QString teteEnz = N + N + "  ENOZ    -   Noms des prochains problèmes à faire :" + N + N;
    const Fichiers enz{{"systeme.enz", systemeEnz()}};
    QTest::newRow("ENOZ absent") << "ENOZ" << Fichiers{} << "AAAAAAAAAAA" << kAbsent << "systeme.enz"
                                 << teteEnz;
    // Eleven modules is more than ten. The failure names the file even though the file is
    // complete.
    QTest::newRow("ENOZ onze modules") << "ENOZ" << Fichiers{{"systeme.enz", systemeEnz(11)}}
                                       << "AAAAAAAAAAA" << kInterrompue << "systeme.enz" << teteEnz;
    // A character far past the letters in the automatic position points at a module beyond ten.
    QTest::newRow("ENOZ module au-dela de dix") << "ENOZ" << enz << QString(QChar(0xFF)) + QString(10, 'A')
                                                << kInterrompue << "" << teteEnz;
    // Nine characters give the automatic line and eight module lines, but ten module lines are
    // needed, so the section stops after the eighth.
    QTest::newRow("ENOZ chaine courte")
        << "ENOZ" << enz << "B" + QString(8, 'I') << kInterrompue << ""
        << teteEnz + T + "MODE  AUTOMATIQUE : ADD2" + N + N + T + "MODE  MODULE PAR MODULE :" + N
            + T + cols("Additions", 20) + ": Module terminé" + N + T + cols("Problèmes", 20)
            + ": Module terminé" + N + T + cols("Multiplications", 20) + ": Module terminé" + N
            + QString(T + QString(20, ' ') + ": Module terminé" + N).repeated(5);
    // The third title is 28 characters, more than the 20-column label, so the text stops after the
    // second module line.
    QTest::newRow("ENOZ titre trop large")
        << "ENOZ" << Fichiers{{"systeme.enz", systemeEnz(3, "Une liste de multiplications")}}
        << "B" + QString(10, 'I') << kInterrompue << ""
        << teteEnz + T + "MODE  AUTOMATIQUE : ADD2" + N + N + T + "MODE  MODULE PAR MODULE :" + N
            + T + cols("Additions", 20) + ": Module terminé" + N + T + cols("Problèmes", 20)
            + ": Module terminé" + N;

    const QString teteInd = N + N + "  INDA    -   Total des points : 9" + N + N;
    // The total is written from the characters after the 50 statuses before the titles file is
    // needed.
    QTest::newRow("INDA absent") << "INDA" << Fichiers{} << QString(50, 'A') + "9" << kAbsent
                                 << "titres.ind" << teteInd;
    // The file holds ten texts but the string has fifty statuses. Titles are read in order even
    // for skipped texts, so the failure names the file after Texte 01's line.
    QTest::newRow("INDA coupe") << "INDA" << Fichiers{{"titres.ind", titresInd(10)}}
                                << "B" + QString(49, 'A') + "9" << kInterrompue << "titres.ind"
                                << teteInd + T + cols("Texte 01", 30) + "Abandon" + N;
    // Text 50 has E, and its 39-character title does not fit 30 columns.
    QTest::newRow("INDA titre trop large") << "INDA" << Fichiers{{"titres.ind", titresInd()}}
                                           << QString(49, 'A') + "E9" << kInterrompue << ""
                                           << teteInd;

    const QString teteMza = N + N + "  MOZA    -   Reconstitution réussie des textes suivants: " + N + N + T;
    QTest::newRow("MOZA absent") << "MOZA" << Fichiers{} << "C" << kAbsent << "titres.mza" << teteMza;
    // Text 40 has C, and its title is too wide, so only Texte 01 is written.
    QTest::newRow("MOZA titre trop large") << "MOZA" << Fichiers{{"titres.mza", titresMza()}}
                                           << "C" + QString(38, 'A') + "C" << kInterrompue << ""
                                           << teteMza + cols("Texte 01", 30);
}

void TstSectionsFreres::echecs()
{
    QFETCH(QString, prog);
    QFETCH(Fichiers, fichiers);
    QFETCH(QString, r);
    QFETCH(int, echec);
    QFETCH(QString, fichier);
    QFETCH(QString, texte);
    const Section s = construit(prog, fichiers, r);
    // echec is compared for every row, and the text written before the failure is compared
    // exactly.
    QCOMPARE(int(s.echec), echec);
    // Rows with an empty fichier do not check s.fichier at all.
    if (!fichier.isEmpty())
        QCOMPARE(s.fichier, fichier);
    QCOMPARE(s.texte, texte);
}

void TstSectionsFreres::chaineEnorme_data()
{
    // A result string of 10 MB (a file grown by accident or by hand): the
    // section reads no more than its program can store.
    QTest::addColumn<QString>("prog");
    QTest::addColumn<Fichiers>("fichiers");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("attendu"); // the whole section
    // Ten million characters, far beyond what any of these programs stores.
    const int taille = 10 * 1000 * 1000;
    const QString chiffres = QString(taille, u'7');
    // Only twelve of the digits reach the text.
    QTest::newRow("MYSTRA") << "MYSTRA" << Fichiers{} << chiffres
                            << N + N + "  MYSTRA   -   Le prochain jeu à faire sera le jeu No " + QString(12, u'7')
            + kFin;
    QTest::newRow("VORTILLE") << "VORTILLE" << Fichiers{} << chiffres
                              << N + N + "    VORTILLE   :" + N + N
            + "     Le niveau maximum atteint est le niveau :" + QString(12, u'7') + kFin;
    // Fifty A statuses list no text, and the total is cut to twelve characters.
    QTest::newRow("INDA") << "INDA" << Fichiers{{"titres.ind", titresInd()}}
                          << QString(50, u'A') + chiffres
                          << N + N + "  INDA    -   Total des points : " + QString(12, u'7') + N + N + kFin;
    // CHIFRALO: one record per kind and level, 7 x 26 records at most.
    QString chifralo = QStringLiteral("x");
    // Grows to at least taille characters: "x" plus whole six-character records, each Classement
    // level 2 with AF played and AE won, so 4/5 and 80 %.
    while (chifralo.size() < taille)
        chifralo += QStringLiteral("ABAFAE");
    QString lignes;
    // Every record is the same, yet 182 lines are expected. The limit therefore counts records
    // read, not distinct kinds and levels.
    for (int k = 0; k < 7 * 26; ++k)
        lignes += QStringLiteral("   Classement  : Niveau  2 :   4/ 5  \t Pourcentage :  80 %.") + N;
    QTest::newRow("CHIFRALO") << "CHIFRALO" << Fichiers{} << chifralo
                              << N + N + "  Chifralo -   Coups Réussis/Coups joués :" + N + N + lignes + N
            + QString(65, u'_');
}

void TstSectionsFreres::chaineEnorme()
{
    QFETCH(QString, prog);
    QFETCH(Fichiers, fichiers);
    QFETCH(QString, r);
    QFETCH(QString, attendu);
    // Times only the file writing and section building, not the row data built in
    // chaineEnorme_data.
    QElapsedTimer t;
    t.start();
    const Section s = construit(prog, fichiers, r);
    QVERIFY(s.ok());
    QCOMPARE(s.texte, attendu);
    // On failure, the message shows the elapsed milliseconds.
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
}

QTEST_MAIN(TstSectionsFreres)
#include "tst_sections_freres.moc"
