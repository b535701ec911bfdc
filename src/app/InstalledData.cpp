/*
 * Resolves data files from the executable's folder plus MR_DATA_FROM_BIN, then cleans the path.
 */
#include "app/InstalledData.h"

#include <QCoreApplication>
#include <QDir>

namespace mr {

QString InstalledDataPath(const QString& relative)
{
    const QDir data(QCoreApplication::applicationDirPath() + QStringLiteral("/" MR_DATA_FROM_BIN));
    return QDir::cleanPath(data.filePath(relative));
}

}  // namespace mr
