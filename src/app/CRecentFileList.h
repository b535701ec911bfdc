#pragma once
// The File menu's list of recently used files: most recent first, four at most, kept in
// the program's settings so that it survives a restart.
#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    static constexpr int kMaxEntries = 4;

    // Reads the list from the program's settings.
    void Load();
    // Writes the list to the program's settings.
    void Save() const;

    // Puts path at the top, removing an older entry of the same file.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Entries() const { return m_strEntries; }
    int Size() const { return static_cast<int>(m_strEntries.size()); }

private:
    QStringList m_strEntries;
};
