#include "desktop/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>
#include <QSpacerItem>

#include "frontend/AppSettings.h"

namespace mr {

namespace {
ModalHook& TheModalHook()
{
    static ModalHook hook;
    return hook;
}
FileNameHook& TheFileNameHook()
{
    static FileNameHook hook;
    return hook;
}
// A message box sizes itself to its text; a short text would cut its caption down to
// "Korvan Radi...ng Software". Room for the caption, plus what the title bar keeps for its
// icon and buttons.
void FitCaption(QMessageBox& box)
{
    constexpr int kTitleBarExtras = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

void SetModalHook(ModalHook hook)
{
    TheModalHook() = std::move(hook);
}

int ExecModal(QDialog& dialog)
{
    if (TheModalHook())
        return TheModalHook()(dialog);
    return dialog.exec();
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                                        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    FitCaption(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(ExecModal(box));
}

void Alert(QWidget* parent, const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppName), text, QMessageBox::Ok, parent);
    FitCaption(box);
    // What a box says (a path, a device, a reason) can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!details.isEmpty())
        box.setDetailedText(details);
    ExecModal(box);
}

void SetFileNameHook(FileNameHook hook)
{
    TheFileNameHook() = std::move(hook);
}

QString LastFileFolder()
{
    const QString folder = OpenAppSettings()->value(QLatin1String(kSettingLastFolder)).toString();
    // A folder since removed (or never set): the dialog starts where it always did.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

namespace {

// The folder of a file the user chose, for the next dialog.
void RememberFileFolder(const QString& path)
{
    if (!path.isEmpty())
        OpenAppSettings()->setValue(QLatin1String(kSettingLastFolder), QFileInfo(path).absolutePath());
}

}  // namespace

QString AskOpenFileName(QWidget* parent, const FileKind& kind)
{
    const QString folder = LastFileFolder();
    const QString path = TheFileNameHook() ? TheFileNameHook()(false, folder)
                                           : QFileDialog::getOpenFileName(
                                                 parent, QCoreApplication::translate("FileKind", kind.openTitle),
                                                 folder, QString::fromUtf8(kind.filter));
    RememberFileFolder(path);
    return path;
}

QString AskSaveFileName(QWidget* parent, const QString& proposedName, const FileKind& kind)
{
    // A bare name is proposed in the folder last used; a path keeps its own folder.
    QString proposed = proposedName;
    if (const QString folder = LastFileFolder(); !folder.isEmpty() && !proposed.contains(QLatin1Char('/')))
        proposed = QDir(folder).filePath(proposed);
    QString path;
    if (TheFileNameHook()) {
        path = TheFileNameHook()(true, proposed);
    } else {
        QFileDialog dialog(parent, QCoreApplication::translate("FileKind", kind.saveTitle), proposed,
                           QString::fromUtf8(kind.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromUtf8(kind.extension).mid(1));
        // The type chosen gives a name typed without an extension its own.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const qsizetype star = filter.indexOf(QLatin1String("*."));
            if (star >= 0)
                dialog.setDefaultSuffix(filter.mid(star + 2).section(QRegularExpression(QStringLiteral("[ )]")), 0, 0));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        path = dialog.selectedFiles().first();
    }
    // A name typed without the extension gets it, as the filter promises.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QString::fromUtf8(kind.extension);
    RememberFileFolder(path);
    return path;
}

}  // namespace mr
