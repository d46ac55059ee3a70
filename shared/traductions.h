// Qt's own texts in French: the right-click menu of the text boxes, the
// standard dialogs' buttons and captions. Every program calls
// chargeTraductionsQt() once, just after creating its application.
#pragma once

#include <QString>

namespace cadre {
// Installs Qt's French translations (Debian package qt6-translations-l10n)
// in the running application. Returns false, leaving Qt's English texts,
// when they are not installed.
bool chargeTraductionsQt();
// Folder where Qt's translations are looked for.
QString dossierTraductionsQt();
} // namespace cadre
