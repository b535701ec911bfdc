#include "desktop/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>
#include <QSpacerItem>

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

QString AskOpenFileName(QWidget* parent, const FileKind& kind)
{
    if (TheFileNameHook())
        return TheFileNameHook()(false, QString());
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("FileKind", kind.openTitle), QString(),
                                        QString::fromUtf8(kind.filter));
}

QString AskSaveFileName(QWidget* parent, const QString& proposed, const FileKind& kind)
{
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
    return path;
}

}  // namespace mr
