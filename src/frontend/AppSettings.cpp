#include "frontend/AppSettings.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

#include "frontend/Translations.h"

namespace mr {

namespace {

// Earlier versions kept the settings under the names the program's first Windows release used.
constexpr const char* kFormerFolder = "Local AppWizard-Generated Applications";
constexpr const char* kFormerFile = "Korvan Radio Programming Software.conf";
constexpr const char* kFolder = "mr415dk";
constexpr const char* kFile = "mr415dk.conf";

QString& Root()
{
    static QString root;
    return root;
}

QString ConfigRoot()
{
    if (!Root().isEmpty())
        return Root();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

enum class FileKind { kAbsent, kRegular, kOther };

// What stands at path, links followed; a dangling link counts as absent, a link loop or an
// unreadable folder as something else.
FileKind KindOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? FileKind::kRegular : FileKind::kOther;
    return errno == ENOENT ? FileKind::kAbsent : FileKind::kOther;
}

// The former file's settings become the new file's, once: only while the new one does not exist.
void TakeOverFormerSettings(const QString& path)
{
    const QString former = FormerAppSettingsPath();
    if (KindOf(path) != FileKind::kAbsent || KindOf(former) != FileKind::kRegular)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(former, path);
}

// Where the settings of a run go when the settings file cannot be used.
QString AsideSettingsPath(const QString& path)
{
    static QTemporaryDir aside;
    static bool warned = false;
    if (!warned) {
        warned = true;
        std::fprintf(
            stderr, "%s\n",
            Filled(TrUtf8("File", "设置文件“%1”不是普通文件，本次运行的设置不会保存。"), path.toStdString()).c_str());
    }
    return aside.filePath(QString::fromLatin1(kFile));
}

}  // namespace

QString AppSettingsPath()
{
    return QStringLiteral("%1/%2/%3").arg(ConfigRoot(), QLatin1String(kFolder), QLatin1String(kFile));
}

QString FormerAppSettingsPath()
{
    return QStringLiteral("%1/%2/%3").arg(ConfigRoot(), QLatin1String(kFormerFolder), QLatin1String(kFormerFile));
}

void SetAppSettingsRoot(const QString& root)
{
    Root() = root;
}

std::unique_ptr<QSettings> OpenAppSettings()
{
    const QString path = AppSettingsPath();
    TakeOverFormerSettings(path);
    // QSettings reads the file as it is made: a pipe would block it for good.
    const bool usable = KindOf(path) != FileKind::kOther;
    return std::make_unique<QSettings>(usable ? path : AsideSettingsPath(path), QSettings::IniFormat);
}

std::vector<std::string> RememberedRuleSets()
{
    std::vector<std::string> names;
    const QStringList list = OpenAppSettings()->value(QString::fromUtf8(kSettingTransmitRules)).toStringList();
    for (const QString& name : list)
        if (!name.isEmpty())
            names.push_back(name.toStdString());
    return names;
}

void RememberRuleSets(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    OpenAppSettings()->setValue(QString::fromUtf8(kSettingTransmitRules), list);
}

}  // namespace mr
