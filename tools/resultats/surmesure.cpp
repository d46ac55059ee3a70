/*
 * Writes the results of PRESTIX's custom operations as a text table or as CSV rows, on the
 * standard output, in a PDF or in a CSV file. The series are read once and then sorted by pupil or
 * by operation as requested. A warning from the reading is printed but does not stop the output,
 * and it turns the exit code into DonneesAbsentes.
 */
#include "surmesure.h"

#include "code1252.h"
#include "resultatssurmesure.h"
#include "tableur.h"

#include <QFile>

namespace outil {

int sortieSurMesure(const DemandeSurMesure &d, const EcrivainPdf &pdf,
                    const std::function<void(const QString &texte, bool windows1252)> &ecritTexte)
{
    const prestix::LectureSeries l = prestix::litSeriesSurMesure();
    if (l.erreur == 53) {
        erreur(QStringLiteral("PAS DE RESULTATS : aucune série d'opération sur mesure n'est enregistrée "
                              "(fichier « résult.prx » absent)."));
        return DonneesAbsentes;
    }
    if (!l.avis.isEmpty())
        erreur(l.avis);
    if (l.erreur)
        return DonneesAbsentes;
    const int etat = l.avis.isEmpty() ? Reussite : DonneesAbsentes;
    const prestix::Classement c = d.parOperation ? prestix::Classement::ParOperation : prestix::Classement::ParEleve;
    if (!d.tableau) {
        // Lines are joined with CR LF. Only the standard output gets a final CR LF, and the PDF
        // gets the text without one.
        const QString texte = prestix::lignesTableau(l.series, c).join(QStringLiteral("\r\n"));
        if (!d.pdf.isEmpty()) {
            // A PDF failure code takes precedence over the DonneesAbsentes of a warning.
            const int p = pdf(d.pdf, texte);
            return p != Reussite ? p : etat;
        }
        ecritTexte(texte + QStringLiteral("\r\n"), d.windows1252);
        return etat;
    }
    QString texte;
    for (const QStringList &cellules : prestix::lignesCsv(l.series, c))
        texte += resultats::tableur::texteLigne(cellules);
    if (d.csv.isEmpty()) {
        ecritTexte(texte, d.windows1252);
        return etat;
    }
    // A file opened by a spreadsheet: the byte order mark tells it UTF-8.
    const QByteArray octets = d.windows1252 ? cadre::vers1252(texte) : "\xEF\xBB\xBF" + texte.toUtf8();
    // The rows are written to a provisional path, and the writer succeeds only if the open, the
    // complete write and the flush all succeed.
    const bool ok = remplaceFichier(d.csv, [&](const QString &provisoire) {
        QFile f(provisoire);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size() && f.flush();
    });
    if (!ok) {
        erreur(QStringLiteral("Impossible d'écrire le tableau « %1 ».").arg(d.csv));
        return ErreurFichier;
    }
    erreur(QStringLiteral("Tableau écrit dans « %1 » (%2 série(s)).").arg(d.csv).arg(l.series.size()));
    return etat;
}
}
