/*
 * Registers the program with the desktop for one user. The entry template gets the executable,
 * quoted, in place of @EXEC@, and is written together with the MIME package and the program and
 * document icons at two sizes, all under dataHome. Each file goes through WriteIfChanged, which
 * records in one shared DesktopRegistration whether the file was written or failed. Counting the
 * written list before and after the entry and MIME writes decides which desktop cache tool is run
 * afterwards.
 */
#include "app/DesktopIntegration.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/Icons.h"
#include "app/InstalledData.h"

namespace mr {

namespace {

// A resource that cannot be opened yields empty bytes, and those empty bytes are then passed on as
// content.
QByteArray ReadResource(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes to PNG in memory so the result can be compared byte for byte with the icon already on
// disk.
QByteArray Png(const QPixmap& pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes;
}

// Writes content to path unless it already holds exactly that. Returns false on failure.
bool WriteIfChanged(const QString& path, const QByteArray& content, DesktopRegistration& result)
{
    // A file that already matches counts as success and is not added to written, so repeated
    // starts write nothing and refresh no cache.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return true;
    existing.close();
    // mkpath creates missing parents, such as mime/packages on a first run; QSaveFile writes to a
    // temporary file and replaces path only on commit.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A failed open, a short write or a failed commit puts path into failed; the caller goes on
    // with the next file either way.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        result.failed << path;
        return false;
    }
    result.written << path;
    return true;
}

// Starts the tool detached with folder as its only argument and its output thrown away; nothing
// happens when the tool is not on PATH, and its result is never awaited.
void RunIfPresent(const QString& program, const QString& folder)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return;
    QProcess process;
    process.setProgram(path);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

}  // namespace

// A name without reserved characters comes back unchanged. Otherwise it is quoted, then
// backslashes are doubled: /a b\c becomes /a b\\c inside the quotes, then "/a b\\\\c".
QString DesktopExecValue(const QString& executable)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = false;
    for (const QChar c : executable)
        needsQuotes = needsQuotes || reserved.contains(c);
    if (!needsQuotes)
        return executable;
    QString quoted;
    for (const QChar c : executable) {
        // Inside the quotes these four characters must be preceded by a backslash.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The desktop file's own escape rules apply on top: a backslash is written twice.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// True only when the entry named after kDesktopId exists in the applications folder beside the
// installed data folder.
bool IsInstalledWithDesktopEntry()
{
    return QFileInfo::exists(
        InstalledDataPath(QStringLiteral("../applications/%1.desktop").arg(QLatin1String(kDesktopId))));
}

DesktopRegistration RegisterDesktopFileType(const QString& dataHome, const QString& executable)
{
    DesktopRegistration result;
    const QDir home(dataHome);

    QByteArray entry = ReadResource(QStringLiteral(":/desktop/mr415dk.desktop.in"));
    // In an Exec value % introduces field codes, so a literal % in the path is doubled; this
    // happens after the quoting.
    entry.replace("@EXEC@", DesktopExecValue(executable).replace(QLatin1Char('%'), QStringLiteral("%%")).toUtf8());
    // Under the program's id, so that this entry stands in for an installed one of the same
    // id instead of showing the program twice in the menu.
    const QString entryPath = home.filePath(QStringLiteral("applications/%1.desktop").arg(QLatin1String(kDesktopId)));
    // entryWrites and mimeWrites snapshot the size of written before each write. For example, 0
    // before the entry and 1 before the MIME file means the entry was written.
    const int entryWrites = static_cast<int>(result.written.size());
    WriteIfChanged(entryPath, entry, result);

    const QString mimePath = home.filePath(QStringLiteral("mime/packages/mr415dk.xml"));
    const int mimeWrites = static_cast<int>(result.written.size());
    WriteIfChanged(mimePath, ReadResource(QStringLiteral(":/desktop/mr415dk-mime.xml")), result);
    const bool mimeChanged = result.written.size() > mimeWrites;
    // mimeWrites also serves as the count after the entry write, since nothing is written in
    // between.
    const bool entryChanged = mimeWrites > entryWrites;

    // The icons go into the hicolor theme at 32 and 48; they do not take part in deciding which
    // cache to refresh.
    for (int size : {32, 48}) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/").arg(size);
        WriteIfChanged(home.filePath(folder + QStringLiteral("apps/mr415dk.png")), Png(AppPixmap(size)), result);
        WriteIfChanged(home.filePath(folder + QStringLiteral("mimetypes/application-x-halden-document.png")),
                       Png(DocumentPixmap(size)), result);
    }

    // The desktop reads its caches, not the files: refresh them when something changed.
    if (mimeChanged)
        RunIfPresent(QStringLiteral("update-mime-database"), home.filePath(QStringLiteral("mime")));
    if (entryChanged)
        RunIfPresent(QStringLiteral("update-desktop-database"), home.filePath(QStringLiteral("applications")));
    return result;
}

}  // namespace mr
