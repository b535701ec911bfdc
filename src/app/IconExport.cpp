// mr415dk-icons FOLDER SIZE...: writes the program's and the ".sin" document's icons as PNG
// files into a hicolor theme folder (FOLDER/NxN/apps/mr415dk.png, FOLDER/NxN/mimetypes/...),
// so the desktop shows the same drawings the window uses.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "app/Icons.h"

namespace {

bool Save(const QPixmap& pixmap, const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && pixmap.save(path, "PNG");
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: mr415dk-icons FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QDir folder(args.first());
    for (const QString& sizeText : args.mid(1)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        const QString sub = QStringLiteral("%1x%1/").arg(size);
        if (!ok || size <= 0 || !Save(mr::AppPixmap(size), folder.filePath(sub + QStringLiteral("apps/mr415dk.png"))) ||
            !Save(mr::DocumentPixmap(size),
                  folder.filePath(sub + QStringLiteral("mimetypes/application-x-halden-document.png")))) {
            std::fprintf(stderr, "mr415dk-icons: cannot write the %s icons into %s\n", qPrintable(sizeText),
                         qPrintable(folder.path()));
            return 1;
        }
    }
    return 0;
}
