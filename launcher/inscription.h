// Registration of a new pupil and the check of a known pupil's code,
// without widgets: the identification page reads its boxes, asks these
// rules and shows their answers.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lanceur {

// A refusal as the page shows it: the text and the title of a message box.
struct Refus {
    QString texte;
    QString titre;
    bool efface = false;  // the box is emptied (otherwise its text is selected for a correction)
    bool accepte() const { return titre.isEmpty(); }
};

class Inscription {
public:
    // Runs one write of the registration and says whether it was done (the
    // page asks for the floppy again and tells any other failure).
    using Ecriture = std::function<bool(const std::function<int()> &)>;

    // `disquette`: the pupil's own floppy holds his files ("a:elvactif.res",
    // "a:NAME.res"); otherwise the class folder does ("listelv.res",
    // "elvactif.res" with the code `codeActif` read at the page's load, as
    // the launcher always wrote it). `connus`: the names of the list shown.
    Inscription(bool disquette, const QStringList &connus, const QString &codeActif);

    // A new pupil's name: one of the list ("Ce nom a déjà été utilisé."),
    // or one that would not read back as typed or would not make a file
    // name ("NOM REFUSE"). Accepted otherwise.
    Refus refusNom(const QString &nom) const;
    // The code he invents: refused ("CODE REFUSE") when it would not read
    // back as typed.
    static Refus refusCode(const QString &code);

    // Writes the new pupil: on the floppy, its active-pupil file; on the
    // hard disk, the list (appended) then the active-pupil file; then his
    // results file, created empty. Stops at the first write not done;
    // true when every write was done.
    bool enregistre(const QString &nom, const QString &code, const Ecriture &ecris) const;

    // A known pupil's code as typed against the stored one, whose DOS
    // accents are converted first: exact comparison, case kept.
    static bool codeJuste(const QString &tape, const QString &stocke);

private:
    bool m_disquette;
    QStringList m_connus;
    QString m_codeActif;
};
}
