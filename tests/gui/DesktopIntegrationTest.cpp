// The ".sin" type and the desktop entry written into the user's data folder.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DesktopIntegration.h"
#include "app/InstalledData.h"

using namespace mr;

namespace {
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(mr415dk); }

    void writesOnceAndRepairsOutdatedFiles()
    {
        QTemporaryDir home;
        const QString program = "/opt/radio tools/mr415dk";
        const DesktopRegistration first = RegisterDesktopFileType(home.path(), program);
        QVERIFY(first.failed.isEmpty());
        const QString entry = QDir(home.path()).filePath(QStringLiteral("applications/%1.desktop").arg(kDesktopId));
        const QString mime = QDir(home.path()).filePath("mime/packages/mr415dk.xml");
        QVERIFY(first.written.contains(entry));
        QVERIFY(first.written.contains(mime));
        QVERIFY(QFile::exists(
            QDir(home.path()).filePath("icons/hicolor/32x32/mimetypes/application-x-halden-document.png")));
        const QByteArray entryText = Read(entry);
        QVERIFY(entryText.contains("Exec=\"/opt/radio tools/mr415dk\" %f\n"));
        QVERIFY(entryText.contains("MimeType=application/x-halden-document;"));
        // The print and print-to actions, as the file type's verbs.
        QVERIFY(entryText.contains("Actions=Open;Print;PrintTo;\n"));
        QVERIFY(entryText.contains("Exec=\"/opt/radio tools/mr415dk\" /p %f\n"));
        QVERIFY(entryText.contains("Exec=\"/opt/radio tools/mr415dk\" /pt %f\n"));
        QVERIFY(Read(mime).contains("<glob pattern=\"*.sin\"/>"));

        // Up to date: nothing is written again.
        QVERIFY(RegisterDesktopFileType(home.path(), program).written.isEmpty());

        // Outdated (another install place, or a damaged file): brought up to date.
        const DesktopRegistration moved = RegisterDesktopFileType(home.path(), "/usr/bin/mr415dk");
        QCOMPARE(moved.written, QStringList{entry});
        QVERIFY(Read(entry).contains("Exec=/usr/bin/mr415dk %f\n"));
        QFile damaged(mime);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.close();
        QCOMPARE(RegisterDesktopFileType(home.path(), "/usr/bin/mr415dk").written, QStringList{mime});
    }

    // The program writes the file type for this user only once its window has been painted:
    // the first sight of the window waits for nothing it does not show.
    void registersOnceTheWindowIsPainted()
    {
        QTemporaryDir home;
        QTemporaryDir settings;
        qputenv("HOME", home.path().toUtf8());
        UseTemporarySettings(settings);
        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/applications/%1.desktop").arg(kDesktopId);
        CHaldenApp app;
        QVERIFY(app.InitInstance({}));
        QVERIFY(!QFile::exists(entry));
        QVERIFY(QTest::qWaitForWindowExposed(app.GetMainWnd()));
        QTRY_VERIFY(QFile::exists(entry));
    }

    void execValueQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/mr415dk"
                               << "/usr/bin/mr415dk";
        QTest::newRow("blank") << "/a b/x"
                               << "\"/a b/x\"";
        QTest::newRow("dollar") << "/a$b/x"
                                << "\"/a\\\\$b/x\"";
        QTest::newRow("quote") << "/a\"b/x"
                               << "\"/a\\\\\"b/x\"";
    }
    void execValueQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(DesktopExecValue(program), exec);
    }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"
