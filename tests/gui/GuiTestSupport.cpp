/*
 * Installs hooks that answer the program's modal dialogs and file-name questions without a user,
 * and provides helpers that write fixture files, read files back and query PDFs through external
 * command-line tools. Each recorder installs its hook in its constructor and clears it in its
 * destructor. The hook captures this, so the recorder must stay alive and unmoved for as long as
 * the program may ask. The recorders' public lists fill as questions arrive, and the test can read
 * or preset them between steps.
 */
#include "GuiTestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "desktop/MessageBoxes.h"
#include "model/ImageLayout.h"

ModalRecorder::ModalRecorder()
{
    // Message boxes are answered first: a nonzero m_nMessageAnswer wins, then the default button,
    // then the first button, each given as its standard-button value.
    mr::SetModalHook([this](QDialog& dialog) {
        m_titles << dialog.windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            m_texts << box->text();
            if (m_nMessageAnswer)
                return m_nMessageAnswer;
            QAbstractButton* button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            // A box without buttons answers 0, and so does a custom button that is no standard
            // one, because standardButton then yields NoButton.
            return button ? static_cast<int>(box->standardButton(button)) : 0;
        }
        return m_answer ? m_answer(dialog) : static_cast<int>(QDialog::Accepted);
    });
}

ModalRecorder::~ModalRecorder()
{
    mr::SetModalHook({});
}

FileNameRecorder::FileNameRecorder()
{
    // The answers queue is consumed front first, and an empty string is returned once it runs out.
    mr::SetFileNameHook([this](bool save, const QString& proposed) {
        ++m_nAsked;
        (save ? m_proposals : m_openFolders) << proposed;
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    });
}

FileNameRecorder::~FileNameRecorder()
{
    mr::SetFileNameHook({});
}

QString WriteText(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    // An empty path tells the caller that the file could not be created.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WriteSinFile(const QTemporaryDir& dir, const QString& name, const mr::RadioImage& image)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    return path;
}

void SetChannel(mr::RadioImage& image, int channel, std::initializer_list<std::uint8_t> bytes)
{
    // Copies the given bytes in order, starting at the first byte of the channel's record.
    std::size_t i = mr::ChannelOffset(channel);
    for (std::uint8_t b : bytes)
        image[i++] = b;
}

QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Waits at most 30 seconds. A tool that cannot start, times out or exits nonzero yields an
    // empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return 0;
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    // Takes the count from the "Pages:" line of pdfinfo's output, so "Pages:   3" gives 3, and a
    // missing line gives 0.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

mr::RadioImage RadioWithPower(int high, int low)
{
    mr::RadioImage image = mr::NewDocumentImage();
    // Both values are cast to a byte, so a value outside 0..255 wraps.
    image[mr::kHighPowerTune] = static_cast<std::uint8_t>(high);
    image[mr::kLowPowerTune] = static_cast<std::uint8_t>(low);
    return image;
}
