#pragma once
// Qt's own dialogs and buttons (the file dialog, "Show Details...", page set-up) in the
// program's language, from the translations the system's Qt brings.
class QCoreApplication;

namespace mr {

// Installs Qt's Simplified Chinese translations into app, once. False when the system has
// none (the dialogs then stay in English).
bool LoadQtTranslations(QCoreApplication& app);

// Installs the program's own catalogue for the user's language (mr415dk_<language>.qm in the
// data folder's translations), when the build or the package brings one. False when none.
bool LoadProgramTranslations(QCoreApplication& app);

}  // namespace mr
