/*
 * Holds up to four recent paths, most recent first, and mirrors them into the settings group under
 * keys File1 to File4. Load replaces the list from the settings. Add and Remove change only the
 * list in memory until Save writes it back.
 */
#include "app/CRecentFileList.h"

#include <QFileInfo>

#include "frontend/AppSettings.h"

namespace {
const QString kSection = QStringLiteral("Recent File List");

QString Key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

bool SameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
}  // namespace

void CRecentFileList::Load()
{
    auto settings = mr::OpenAppSettings();
    settings->beginGroup(kSection);
    m_strEntries.clear();
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString path = settings->value(Key(i)).toString();
        if (!path.isEmpty())
            m_strEntries << path;
    }
}

void CRecentFileList::Save() const
{
    auto settings = mr::OpenAppSettings();
    settings->beginGroup(kSection);
    for (int i = 0; i < kMaxEntries; ++i) {
        // Keys past the list's end are removed, so a shorter list leaves no old path behind to
        // come back on the next Load.
        if (i < m_strEntries.size())
            settings->setValue(Key(i), m_strEntries.at(i));
        else
            settings->remove(Key(i));
    }
    settings->sync();
}

void CRecentFileList::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Paths are compared as absolute paths, so a relative name and an absolute name of the same
    // file count as one entry.
    Remove(absolute);
    m_strEntries.prepend(absolute);
    while (m_strEntries.size() > kMaxEntries)
        m_strEntries.removeLast();
}

void CRecentFileList::Remove(const QString& path)
{
    m_strEntries.removeIf([&](const QString& entry) { return SameFile(entry, path); });
}
