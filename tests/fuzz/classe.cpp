// The class at a glance over any results file, every program's data files
// being present: the figures read, then every picture page drawn.
#include "commun.h"

#include "dessinsclasse.h"
#include "enregistrements.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char nom[] = "fuzz";
    static char *argv[] = {nom, nullptr};
    // Drawing text needs the graphical part of Qt (offscreen).
    static QGuiApplication *app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::ecrit(cadre::kFichierListeElv, "PAUL\r\nx\r\nANNE\r\ny\r\n");
    fuzz::ecrit(QStringLiteral("PAUL.res"), octets);
    fuzz::ecrit(QStringLiteral("ANNE.res"), octets);
    const resultats::classe::VueClasse v = resultats::classe::construit();
    if (v.eleves.size() != 2 || v.totaux.size() != resultats::kCategoriesErreurs
        || v.programmes.mid(0, 4) != QStringList{"BAHUTEX", "GRAPHELO", "PRESTIX", "LEXO"})
        fuzz::echec("vue de la classe incomplète");
    for (const auto &e : v.eleves) {
        for (const auto &k : e.cellules) {
            if (k.progres > 1)
                fuzz::echec("avancée hors de l'échelle");
        }
    }
    const QImage img = resultats::classe::image(v, {QDate(2026, 12, 13), 7}, 320);
    if (img.isNull())
        fuzz::echec("dessin impossible");
    return 0;
}
