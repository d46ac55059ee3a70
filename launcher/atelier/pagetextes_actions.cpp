// The actions of the page "Textes de dictée": checks, marks, spelling,
// preview, save, delete, import and export.
#include "pagetextes.h"

#include "apercu.h"
#include "atelier.h"
#include "plateforme.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextBlock>
#include <QTimer>

namespace lanceur::atelier {

void PageAtelierTextes::verifie()
{
    // Stopping the timer keeps the check queued by the last key from running a second time on the
    // same text.
    m_minuterie->stop();
    const TexteEditeur t = texteEdite();
    // The editor is turned into a text block and its source is checked against the class's sets
    // and admitted words. The three display steps below all read m_controle, so they must come
    // after this line.
    m_controle = textes::controleMaitre(versBloc(t).source(), m_ref.ensembles, m_ref.motsAdmis);
    montreRemarques();
    souligne();
    suggestionsAuCurseur();
}

void PageAtelierTextes::montreRemarques()
{
    const TexteEditeur t = texteEdite();
    lstRemarques->clear();
    QList<textes::Remarque> remarques = m_controle.remarques;
    // A stable sort keeps remarks on the same line in the order the check gave them.
    std::stable_sort(remarques.begin(), remarques.end(),
                     [](const textes::Remarque &a, const textes::Remarque &b) { return a.ligne < b.ligne; });
    for (const textes::Remarque &r : std::as_const(remarques)) {
        // ligneEditeur maps the remark's line to a row of the editor; a negative result means the
        // remark concerns the whole text, shown as "Texte".
        const int l = ligneEditeur(t, r.ligne);
        const QString ou = l >= 0 ? QStringLiteral("Ligne %1").arg(l + 1) : QStringLiteral("Texte");
        auto *item = new QListWidgetItem(QStringLiteral("%1 : %2%3").arg(ou, r.avertissement ? QStringLiteral("à vérifier, ") : QString(), r.message));
        // The editor row, or the negative value, is kept on the item.
        item->setData(Qt::UserRole, l);
        // Warnings are shown in brown, errors in red.
        item->setForeground(r.avertissement ? QColor(0x80, 0x40, 0x00) : QColor(0xC0, 0x00, 0x00));
        lstRemarques->addItem(item);
    }
    if (remarques.isEmpty())
        lstRemarques->addItem(QStringLiteral("Rien à revoir : le texte peut être enregistré."));
}

void PageAtelierTextes::souligne()
{
    const TexteEditeur t = texteEdite();
    QList<QTextEdit::ExtraSelection> soulignes;
    for (const textes::MotInconnu &m : std::as_const(m_controle.inconnus)) {
        const int l = ligneEditeur(t, m.ligne);
        if (l < 0)
            continue;
        const QString ligne = t.lignes.at(l);
        // Only the first occurrence of the word in its line is underlined: in "le chat et le
        // chat", an unknown "chat" gives column 3.
        const int col = int(ligne.indexOf(m.mot));
        if (col < 0)
            continue;
        QTextEdit::ExtraSelection s;
        // The cursor starts at the row's first character, moves right col characters, then selects
        // as many characters as the word has.
        s.cursor = QTextCursor(txtTexte->document()->findBlockByNumber(l));
        s.cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, col);
        s.cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, int(m.mot.size()));
        s.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        s.format.setUnderlineColor(Qt::red);
        soulignes.append(s);
    }
    // Replacing the whole list drops the underlines of words that are no longer unknown; an empty
    // list clears them all.
    txtTexte->setExtraSelections(soulignes);
}

// The suggestions of the unknown word under the cursor, or of the first one.
void PageAtelierTextes::suggestionsAuCurseur()
{
    const QTextCursor c = txtTexte->textCursor();
    const TexteEditeur t = texteEdite();
    m_motCourant = {};
    for (const textes::MotInconnu &m : std::as_const(m_controle.inconnus)) {
        const int l = ligneEditeur(t, m.ligne);
        if (l < 0)
            continue;
        const int col = int(t.lignes.at(l).indexOf(m.mot));
        // The bounds are inclusive, so the cursor just after the last letter still counts: a word
        // at column 3 with 4 letters covers positions 3 to 7.
        const bool dessous = c.blockNumber() == l && c.positionInBlock() >= col && c.positionInBlock() <= col + m.mot.size();
        // The first unknown word is kept as a fallback, and a word under the cursor replaces it
        // and ends the search. With no unknown words, m_motCourant stays empty and so does the
        // list.
        if (m_motCourant.mot.isEmpty() || dessous)
            m_motCourant = m;
        if (dessous)
            break;
    }
    lstSuggestions->clear();
    lstSuggestions->addItems(m_motCourant.suggestions);
    // The first suggestion is preselected so that Remplacer works without a click in the list.
    if (lstSuggestions->count())
        lstSuggestions->setCurrentRow(0);
}

void PageAtelierTextes::cmdRemplacer_Click()
{
    const TexteEditeur t = texteEdite();
    const int l = ligneEditeur(t, m_motCourant.ligne);
    if (l < 0 || !lstSuggestions->currentItem()) {
        message(QStringLiteral("Aucun mot souligné n'est choisi."), kTitreRemarque);
        return;
    }
    const QString ligne = t.lignes.at(l);
    // This is the same first occurrence that souligne underlined. If the text has changed since
    // the check and the word is gone, nothing is replaced.
    const int col = int(ligne.indexOf(m_motCourant.mot));
    if (col < 0)
        return;
    QTextCursor c(txtTexte->document()->findBlockByNumber(l));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, col);
    c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, int(m_motCourant.mot.size()));
    c.insertText(lstSuggestions->currentItem()->text());
    // The edited line is checked again at once, so the underlines and suggestions follow the
    // replacement.
    verifie();
}

void PageAtelierTextes::cboCategorie_Change()
{
    const textes::Ensemble *e = ensembleChoisi();
    cboBonChoix->clear();
    if (!e) {
        lblChoix->clear();
        return;
    }
    // The choices are listed in the label separated by " | " and also fill the correct-choice
    // combo.
    lblChoix->setText(QStringLiteral("Choix proposés à l'élève : ") + e->choix.join(QStringLiteral("  |  ")));
    cboBonChoix->addItems(e->choix);
    // An ending: the letters selected; a homophone: the word they are in.
    const QTextCursor c = txtTexte->textCursor();
    QString lettres = c.selectedText();
    // Sets numbered above kDernierEnsembleTerminaison work on whole words, so the selection is
    // widened to the word around it; the offset is taken relative to the start of its line.
    if (e->numero > textes::kDernierEnsembleTerminaison && c.hasSelection())
        lettres = motAutour(c.block().text(), c.selectionStart() - c.block().position(), int(lettres.size()));
    // choixPropose picks the choice matching the selected letters. In a non-editable combo, a text
    // with no matching item leaves the selection unchanged.
    cboBonChoix->setCurrentText(choixPropose(*e, lettres));
}

const textes::Ensemble *PageAtelierTextes::ensembleChoisi() const
{
    // The combo's data holds a 1-based set number. Non-numeric data reads as 0, and 0 or a number
    // above the count of sets gives nullptr.
    const int n = cboCategorie->currentData().toInt();
    return n >= 1 && n <= m_ref.ensembles.liste.size() ? &m_ref.ensembles.numero(n) : nullptr;
}

void PageAtelierTextes::remplaceLigne(int bloc, const Marque &m)
{
    // The marking helpers report failure through erreur; in that case the line is left as it was.
    if (!m.erreur.isEmpty()) {
        message(m.erreur, kTitreRemarque);
        return;
    }
    // The anchor stays at the line's start and the cursor moves to its end, so exactly that line,
    // without its line break, is replaced by the marked line.
    QTextCursor c(txtTexte->document()->findBlockByNumber(bloc));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(m.ligne);
    // The help text is cleared so it is not carried over to the next gap.
    txtAide->clear();
    verifie();
}

void PageAtelierTextes::cmdMarquer_Click()
{
    const textes::Ensemble *e = ensembleChoisi();
    const QTextCursor c = txtTexte->textCursor();
    const QTextBlock b = txtTexte->document()->findBlock(c.selectionStart());
    // A set must be chosen and the selection must be non-empty and lie within a single line.
    if (!e || !c.hasSelection() || b != txtTexte->document()->findBlock(c.selectionEnd())) {
        message(QStringLiteral("Sélectionnez d'abord, dans une ligne du texte, les lettres que l'élève choisira."), kTitreRemarque);
        return;
    }
    // The start is given relative to the line: a selection from document position 105 to 107 in a
    // line starting at 100 gives start 5 and length 2.
    const int debut = c.selectionStart() - b.position();
    remplaceLigne(b.blockNumber(), marqueTrou(b.text(), debut, c.selectionEnd() - c.selectionStart(), *e,
                                              cboBonChoix->currentText(), txtAide->text()));
}

void PageAtelierTextes::cmdReecrire_Click()
{
    const QTextCursor c = txtTexte->textCursor();
    // Without a selection, selectionStart is the cursor's position, so the word at the cursor is
    // the one rewritten.
    remplaceLigne(c.blockNumber(), marqueReecriture(c.block().text(), c.selectionStart() - c.block().position()));
}

void PageAtelierTextes::cmdApercu_Click()
{
    // Checking first makes the preview match the current text even while a delayed check is still
    // pending.
    verifie();
    if (m_controle.valeurs.isEmpty() || m_controle.textes.isEmpty()) {
        message(QStringLiteral("L'aperçu viendra quand le texte pourra être lu : voyez la liste « À revoir »."), kTitreRemarque);
        return;
    }
    auto *a = new ApercuTexte(m_controle, m_ref.ensembles, this);
    a->showMaximized();
    a->raise();
    a->activateWindow();
}

bool PageAtelierTextes::enregistre(const QList<textes::BlocTexte> &blocs, const QString &fait)
{
    QString raison;
    // A true return is handled as the failure case: raison is shown, and m_blocs and the list keep
    // their previous content.
    if (textes::enregistreDicteesMaitre(blocs, m_ref.ensembles, raison)) {
        message(raison, QStringLiteral("ENREGISTREMENT IMPOSSIBLE"));
        return false;
    }
    // Only after a successful write does m_blocs take the new list, so the page shows what was
    // stored.
    m_blocs = blocs;
    remplitListe();
    lblEtat->setText(fait);
    return true;
}

void PageAtelierTextes::cmdEnregistrer_Click()
{
    verifie();
    if (!m_controle.ok()) {
        message(QStringLiteral("Le texte n'est pas enregistré : corrigez d'abord ce qui est en rouge dans la liste « À revoir »."),
                QStringLiteral("ENREGISTREMENT IMPOSSIBLE"));
        return;
    }
    const textes::BlocTexte b = versBloc(texteEdite());
    QList<textes::BlocTexte> blocs = m_blocs;
    // Titles must be distinct. The text's own slot is skipped, so saving it again under the same
    // title is allowed.
    for (int i = 0; i < blocs.size(); ++i)
        if (i != m_courant && blocs.at(i).titre == b.titre) {
            message(QStringLiteral("Un autre texte s'appelle déjà « %1 » : choisissez un autre titre.").arg(b.titre),
                    QStringLiteral("ENREGISTREMENT IMPOSSIBLE"));
            return;
        }
    // An existing text is replaced in place. A new one is appended only while the list holds fewer
    // than kMaxTextes texts.
    if (m_courant >= 0 && m_courant < blocs.size())
        blocs[m_courant] = b;
    else if (blocs.size() >= textes::kMaxTextes) {
        message(QStringLiteral("La liste a déjà %1 textes : supprimez-en un d'abord.").arg(textes::kMaxTextes),
                QStringLiteral("ENREGISTREMENT IMPOSSIBLE"));
        return;
    } else
        blocs.append(b);
    // A new text is the last entry of the list.
    const int courant = m_courant >= 0 ? m_courant : int(blocs.size()) - 1;
    if (enregistre(blocs, QStringLiteral("« %1 » est enregistré : la classe peut le faire dans GRAPHELO, liste « Textes du maître ».").arg(b.titre))) {
        // The saved state is remembered before the row is selected, so that leaving the text
        // afterwards does not ask about changes.
        retientCharge();
        lstTextes->setCurrentRow(m_courant = courant);
    }
}

void PageAtelierTextes::cmdSupprimer_Click()
{
    if (m_courant < 0 || m_courant >= m_blocs.size())
        return;
    const QString titre = m_blocs.at(m_courant).titre;
    // The question's default answer is No; any answer other than Yes keeps the text.
    if (cadre::plateforme::messages().montre(QStringLiteral("Supprimer le texte « %1 » ? Les élèves ne le verront plus.").arg(titre),
                                             kTitreAtelierTextes, cadre::Boutons::OuiNonDefautNon)
        != cadre::Bouton::Oui)
        return;
    QList<textes::BlocTexte> blocs = m_blocs;
    blocs.removeAt(m_courant);
    // The editor no longer stands for a listed text once its entry is removed. A successful save
    // then opens a new empty text.
    m_courant = -1;
    if (enregistre(blocs, QStringLiteral("« %1 » est supprimé.").arg(titre)))
        cmdNouveau_Click();
}

void PageAtelierTextes::cmdImporter_Click()
{
    const QString chemin = choisitFichier(this, false);
    if (chemin.isEmpty())
        return;
    QFile f(chemin);
    // The size is checked before the file is opened, so an oversized file is never read.
    if (QFileInfo(chemin).size() > textes::kTailleImportMax || !f.open(QIODevice::ReadOnly)) {
        message(QStringLiteral("Le fichier « %1 » ne peut pas être lu, ou il est trop grand pour être un fichier de textes.")
                    .arg(QFileInfo(chemin).fileName()),
                QStringLiteral("IMPORT IMPOSSIBLE"));
        return;
    }
    // At most one byte more than the limit is read, so content beyond the limit appears as a read
    // that is too long instead of being cut silently at the limit.
    const textes::Import im = textes::litImport(f.read(textes::kTailleImportMax + 1), m_blocs, m_ref);
    if (!im.ok()) {
        // Only the first 8 messages are shown. A failed import with no message means the file held
        // no text.
        QStringList m = im.messages.mid(0, 8);
        if (m.isEmpty())
            m.append(QStringLiteral("Le fichier ne contient aucun texte."));
        message(QStringLiteral("Rien n'est importé :\n") + m.join(QLatin1Char('\n')), QStringLiteral("IMPORT IMPOSSIBLE"));
        return;
    }
    // The imported texts are appended after the existing ones, and the text being edited keeps its
    // position.
    enregistre(m_blocs + im.blocs, QStringLiteral("%1 texte(s) importé(s).").arg(im.blocs.size()));
}

void PageAtelierTextes::cmdExporter_Click()
{
    if (m_courant < 0 || m_courant >= m_blocs.size()) {
        message(QStringLiteral("Choisissez d'abord dans la liste le texte à exporter."), kTitreRemarque);
        return;
    }
    const QString chemin = choisitFichier(this, true, m_blocs.at(m_courant).titre + QStringLiteral(".txt"));
    if (chemin.isEmpty())
        return;
    QSaveFile f(chemin);
    const QByteArray octets = textes::exporte({m_blocs.at(m_courant)});
    // QSaveFile writes to a temporary file and replaces the target only on commit. After a failed
    // open, a short write or a failed commit, the existing file is left as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
        message(QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(QFileInfo(chemin).fileName()),
                QStringLiteral("EXPORT IMPOSSIBLE"));
        return;
    }
    lblEtat->setText(QStringLiteral("« %1 » est exporté dans « %2 ».").arg(m_blocs.at(m_courant).titre, QFileInfo(chemin).fileName()));
}
}
