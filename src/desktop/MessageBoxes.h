#pragma once
// Every modal box and file question of the program goes through here, so that a test can
// answer them without a person in front of the screen.
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace mr {

// Caption of every message box.
inline constexpr const char* kAppName = "Korvan Radio Programming Software";

// Runs dialog modally and returns its result code. When a hook is installed the hook gets
// the (not yet shown) dialog instead and its return value is the result.
using ModalHook = std::function<int(QDialog& dialog)>;
void SetModalHook(ModalHook hook);
int ExecModal(QDialog& dialog);

// OK box with the exclamation icon and the application name as caption; details, when
// given, are offered behind the box's details button.
void Alert(QWidget* parent, const QString& text, const QString& details = QString());
// Any other message box; returns the button pressed.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                                        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// "Channel Data (*.sin)" and its extension.
inline constexpr const char* kFileFilter = "Channel Data (*.sin)";
inline constexpr const char* kFileExtension = ".sin";
// The image files the window opens and saves: the .sin file, or the whole configuration as
// YAML. A saved name typed without an extension gets the one of the type chosen.
inline constexpr const char* kImageFileFilters = "Channel Data (*.sin);;YAML (*.yaml *.yml)";

// What a file question asks for: the dialog's titles, its filter and the extension a name
// typed without one gets.
struct FileKind {
    const char* openTitle;
    const char* saveTitle;
    const char* filter;
    const char* extension;
};
// The titles are shown in the interface's language (context "FileKind").
inline constexpr FileKind kSinFiles = {QT_TRANSLATE_NOOP("FileKind", "打开"), QT_TRANSLATE_NOOP("FileKind", "另存为"),
                                       kImageFileFilters, kFileExtension};
inline constexpr FileKind kCsvFiles = {QT_TRANSLATE_NOOP("FileKind", "导入 CSV"),
                                       QT_TRANSLATE_NOOP("FileKind", "导出 CSV"), "CHIRP CSV (*.csv)", ".csv"};
inline constexpr FileKind kPdfFiles = {QT_TRANSLATE_NOOP("FileKind", "打开"), QT_TRANSLATE_NOOP("FileKind", "导出 PDF"),
                                       "PDF (*.pdf)", ".pdf"};

// File questions. They start in the folder of the file last chosen in any of them (remembered
// across runs): an open there, a save proposing a bare name there. A hook gets (save, the
// proposed path, or for an open the folder) and returns the chosen path or an empty text for
// Cancel.
using FileNameHook = std::function<QString(bool save, const QString& proposed)>;
// The folder the file questions start in; empty for none remembered (or gone since).
QString LastFileFolder();
void SetFileNameHook(FileNameHook hook);
QString AskOpenFileName(QWidget* parent, const FileKind& kind = kSinFiles);
QString AskSaveFileName(QWidget* parent, const QString& proposed, const FileKind& kind = kSinFiles);

}  // namespace mr
