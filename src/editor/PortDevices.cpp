/*
 * Maps a menu port number to a device path: an environment variable named after the number wins,
 * else the number indexes a list of the machine's serial devices gathered from /dev.
 */
#include "editor/PortDevices.h"

#include <QCollator>
#include <QDir>
#include <QStringList>
#include <algorithm>

namespace mr {

namespace {
QStringList SerialDevices()
{
    QCollator numeric;
    numeric.setNumericMode(true);
    QStringList all;
    const QDir dev(QStringLiteral("/dev"));
    for (const char* pattern : {"ttyUSB*", "ttyACM*", "ttyS*"}) {
        QStringList names = dev.entryList({QString::fromLatin1(pattern)}, QDir::System | QDir::Files);
        // Numeric collation puts ttyUSB2 before ttyUSB10, and each pattern's group is sorted
        // separately, so USB adapters always come before ACM and built-in ports.
        std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return numeric.compare(a, b) < 0; });
        for (const QString& name : names)
            all << dev.filePath(name);
    }
    return all;
}
}  // namespace

QString PortDevicePath(int n)
{
    const QByteArray variable = "MR415DK_COM" + QByteArray::number(n);
    const QByteArray fromEnv = qgetenv(variable.constData());
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    const QStringList devices = SerialDevices();
    // n counts from 1: with only ttyUSB0 and ttyS0 present, port 2 is /dev/ttyS0, while port 0 or
    // 3 gives an empty path.
    return (n >= 1 && n <= devices.size()) ? devices.at(n - 1) : QString();
}

}  // namespace mr
