// New, Open, Save and Save As through the application, the recent-file list, and the
// command line.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "config/ConfigFile.h"
#include "config/ConfigYaml.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/AppSettings.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/SinFile.h"
#include "model/TextDump.h"

using namespace mr;

namespace {

// A new document's image with channel 1 set; the argument shows in grid row 1, column 1 as
// hundreds and tens of MHz, so 0x14 reads "140.00000" and 0x17 reads "170.00000".
RadioImage ImageWithChannel1(std::uint8_t mhzHundredsAndTens)
{
    RadioImage image = NewDocumentImage();
    // 1x5.00000 MHz: tens and hundreds in the top byte.
    SetChannel(
        image, 1,
        {0x00, 0x00, 0x00, mhzHundredsAndTens, 0x00, 0x00, 0x00, mhzHundredsAndTens, 0xFF, 0xFF, 0xFF, 0xFF, 0x1A});
    return image;
}

}  // namespace

// Each test gets a fresh application from init, with recorders standing in for message boxes and
// file-name questions; settings and files live in temporary folders for the whole run.
class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseTemporarySettings(m_settings);
        // m_files stays the current folder for every test, so files written by one test are still
        // there in the next.
        QDir::setCurrent(m_files.path());  // "1.txt" lands here
    }
    void init()
    {
        // The settings file is removed before each start, so no recent files or remembered folder
        // carry over from an earlier test.
        OpenAppSettingsReset();
        m_modals = std::make_unique<ModalRecorder>();
        m_names = std::make_unique<FileNameRecorder>();
        m_app = StartApp();
        QVERIFY(m_app);
    }
    void cleanup()
    {
        // The order is the reverse of init: the application goes first, the recorders after it.
        m_app.reset();
        m_names.reset();
        m_modals.reset();
    }

    // The file is opened through the menu command; the queued answer stands in for the file
    // question.
    void openShowsTheFileAndTakesItsName()
    {
        const QString path = WriteSinFile(m_files, "a.sin", ImageWithChannel1(0x14));
        m_names->m_answers << path;
        m_app->GetMainWnd()->ExecuteCommand(kCmdFileOpen);
        QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString("140.00000"));
        QCOMPARE(Doc()->GetPathName(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(Doc()->GetTitle(), QString("a.sin"));
        // The window title is the program's own and does not take the file's name.
        QCOMPARE(m_app->GetMainWnd()->windowTitle(), QString("MR-415DK 中文写频软件"));
        QCOMPARE(m_app->RecentFiles().Entries(), QStringList{QFileInfo(path).absoluteFilePath()});
        QVERIFY(m_modals->m_titles.isEmpty());
    }

    void aYamlConfigurationOpensAndIsSavedAsYaml()
    {
        // Opened by the file question, as a user picks it.
        const QString path = QDir(m_files.path()).filePath("radio.yaml");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // ConfigYamlText returns a std::string; c_str() writes its text without the ending
            // null.
            file.write(ConfigYamlText(ImageWithChannel1(0x14)).c_str());
        }
        m_names->m_answers << path;
        m_app->GetMainWnd()->ExecuteCommand(kCmdFileOpen);
        QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString("140.00000"));
        QCOMPARE(Doc()->GetTitle(), QString("radio.yaml"));
        QVERIFY(m_modals->m_titles.isEmpty());

        // Saved, it stays a YAML file, with the edit.
        View()->Grid()->SetTextMatrix(2, 1, "146.00000");
        QVERIFY(m_app->OnFileSave());
        // The YAML header shows the save kept the format of the file that was opened, not the .sin
        // default.
        QVERIFY(FileBytes(path).startsWith("# MR-415DK"));
        RadioImage saved{};
        Message error;
        QVERIFY(LoadImageFile(path.toStdString(), saved, error));
        // Loading the saved file gives back exactly the document's image, edit included.
        QVERIFY(saved == Doc()->Image());
        QCOMPARE(ChannelRowTexts(saved, 2)[kColRxFreq], std::string("146.00000"));

        // Saved as a .sin, it is the 1024 bytes again.
        const QString sin = QDir(m_files.path()).filePath("radio.sin");
        m_names->m_answers << sin;
        QVERIFY(m_app->OnFileSaveAs());
        QCOMPARE(FileBytes(sin).size(), 1024);
        // Each char is cast to uint8_t first: where char is signed, 0xFF reads as -1 and would
        // never equal 255.
        QVERIFY(std::equal(saved.begin(), saved.end(), FileBytes(sin).begin(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
    }

    // The rows are a missing file, 1000 bytes (short of the 1024 a .sin holds) and an empty file;
    // the first and last share empty content and differ only in whether the file exists.
    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("short") << QByteArray(1000, '\x11') << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void failedOpenChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString good = WriteSinFile(m_files, "good.sin", ImageWithChannel1(0x15));
        QVERIFY(m_app->OpenDocumentFile(good));
        // An unsaved edit, so the test also proves a failed open keeps it.
        View()->Grid()->SetTextMatrix(2, 2, "146.00000");  // an edit not yet saved
        const RadioImage image = Doc()->Image();
        const QStringList recent = m_app->RecentFiles().Entries();

        const QString bad = QDir(m_files.path()).filePath("bad.sin");
        // bad.sin may be left over from an earlier row in the shared folder; the missing row needs
        // it gone.
        QFile::remove(bad);
        if (exists) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(!m_app->OpenDocumentFile(bad));
        // Exactly one message, and it names the file that failed.
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY2(m_modals->m_texts.first().contains("bad.sin"), qPrintable(m_modals->m_texts.first()));
        QVERIFY(Doc()->Image() == image);
        QCOMPARE(Doc()->GetPathName(), QFileInfo(good).absoluteFilePath());
        QCOMPARE(Doc()->GetTitle(), QString("good.sin"));
        // Still good.sin's channel: 0x15 shows as "150.00000".
        QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString("150.00000"));
        QCOMPARE(View()->Grid()->GetTextMatrix(2, 2), QString("146.00000"));
        QCOMPARE(m_app->RecentFiles().Entries(), recent);
    }

    void newDocumentSaveAsksForANameAndStoresTheForm()
    {
        const QString target = QDir(m_files.path()).filePath("new-save");
        m_names->m_answers << target;
        View()->Grid()->SetTextMatrix(3, 1, "145.01250");
        View()->Grid()->SetTextMatrix(3, 8, "是");
        View()->CommandWordField()->setText("1234");
        QVERIFY(m_app->OnFileSave());
        // A new document proposes its title "Write Data" plus ".sin", with no folder, since none
        // has been chosen yet.
        QCOMPARE(m_names->m_proposals, QStringList{"Write Data.sin"});
        // The answer had no extension, so ".sin" is appended to it.
        const QString saved = target + ".sin";
        QCOMPARE(Doc()->GetPathName(), QFileInfo(saved).absoluteFilePath());
        const QByteArray bytes = FileBytes(saved);
        QCOMPARE(bytes.size(), 1024);
        // Row 3's frequency lands at offset 0x30, in the same way row 1's lands at 0x10 in
        // recentFiles.
        QCOMPARE(bytes.mid(0x30, 4), QByteArray("\x50\x12\x50\x14", 4));
        // The command word "1234" is written at offset 0, with 0xFF in the places after it.
        QCOMPARE(bytes.mid(0, 6), QByteArray("1234\xFF\xFF", 6));
        // The "是" in column 8 of row 3 sets kFlagScanAdd in the byte at 0x3C.
        QVERIFY(static_cast<std::uint8_t>(bytes[0x3C]) & kFlagScanAdd);
        // The dump of the same bytes is in the current folder.
        const QByteArray dump = FileBytes(QDir(m_files.path()).filePath("1.txt"));
        RadioImage image;
        // The size was checked above as 1024, so the copy fills the image from the saved bytes.
        std::copy(bytes.begin(), bytes.end(), image.begin());
        QCOMPARE(dump, QByteArray::fromStdString(TextDump(image)));

        // A second Save asks nothing and writes the same file.
        View()->Grid()->SetTextMatrix(3, 1, "146.00000");
        QVERIFY(m_app->OnFileSave());
        // The count stays at 1: a document that already has a path is saved without a question.
        QCOMPARE(m_names->m_nAsked, 1);
        QCOMPARE(FileBytes(saved).mid(0x30, 4), QByteArray("\x00\x00\x60\x14", 4));
        QCOMPARE(m_app->RecentFiles().Entries().first(), QFileInfo(saved).absoluteFilePath());
    }

    // A "1.txt" of the user's in the current folder is no dump: the save goes on, the file stays
    // as it was and the status bar says why no dump was written.
    void saveKeepsAUsersOwn1Txt()
    {
        // A dump left in the shared folder by an earlier test's save is removed, so only the
        // user's text is there.
        const QString notes = QDir(m_files.path()).filePath("1.txt");
        QFile::remove(notes);
        {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("my notes\n");
        }
        const QString target = QDir(m_files.path()).filePath("with-notes.sin");
        m_names->m_answers << target;
        QVERIFY(m_app->OnFileSaveAs());
        QCOMPARE(FileBytes(target).size(), 1024);
        QCOMPARE(FileBytes(notes), QByteArray("my notes\n"));
        const QString status = m_app->GetMainWnd()->ResultText();
        // The status bar names 1.txt and carries the note that it was not overwritten.
        QVERIFY2(status.contains("1.txt") && status.contains("未覆盖"), qPrintable(status));
        QVERIFY(m_modals->m_texts.isEmpty());
        // Removed again so that later saves can write their dump.
        QFile::remove(notes);
    }

    // The file questions start in the folder of the file last chosen, in this run and the next;
    // a folder since removed is forgotten.
    void fileQuestionsStartInTheFolderLastUsed()
    {
        const QString folder = QDir(m_files.path()).filePath("radios");
        QVERIFY(QDir().mkpath(folder));
        QTemporaryDir other;
        // The file is written in another folder and copied in, so the only folder ever chosen is
        // "radios".
        const QString path = WriteSinFile(other, "elsewhere.sin", ImageWithChannel1(0x14));
        QVERIFY(QFile::copy(path, QDir(folder).filePath("r.sin")));
        m_names->m_answers << QDir(folder).filePath("r.sin");
        m_app->GetMainWnd()->ExecuteCommand(kCmdFileOpen);
        QCOMPARE(Doc()->GetTitle(), QString("r.sin"));
        m_app->OnFileNew();
        // No answer is queued, so the question is cancelled, but its proposal is still recorded.
        QVERIFY(!m_app->OnFileSaveAs());  // cancelled
        // The restart shows that the folder is remembered from one run to the next.
        m_app.reset();
        m_app = StartApp();
        m_app->GetMainWnd()->ExecuteCommand(kCmdFileOpen);  // cancelled
        // The first open question, before any choice, had no folder; the one after the restart
        // starts in "radios".
        QCOMPARE(m_names->m_openFolders, (QStringList{QString(), folder}));
        QCOMPARE(m_names->m_proposals, QStringList{QDir(folder).filePath("Write Data.sin")});

        QVERIFY(QDir(folder).removeRecursively());
        m_app->GetMainWnd()->ExecuteCommand(kCmdFileOpen);
        QCOMPARE(m_names->m_openFolders.last(), QString());
    }

    void saveAsCancelledOrFailedKeepsThePath()
    {
        const QString path = WriteSinFile(m_files, "keep.sin", ImageWithChannel1(0x14));
        QVERIFY(m_app->OpenDocumentFile(path));
        // An empty answer queue makes the question return Cancel.
        QVERIFY(!m_app->OnFileSaveAs());  // no answer: Cancel
        // The proposal is the document's own path.
        QCOMPARE(m_names->m_proposals, QStringList{QFileInfo(path).absoluteFilePath()});
        // The folder does not exist, so the write fails: one message, the path is unchanged and
        // the old file keeps its 1024 bytes.
        m_names->m_answers << QDir(m_files.path()).filePath("no-such-folder/x.sin");
        QVERIFY(!m_app->OnFileSaveAs());
        QCOMPARE(m_modals->m_texts.size(), 1);
        QCOMPARE(Doc()->GetPathName(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(FileBytes(path).size(), 1024);
    }

    void recentFiles()
    {
        QStringList paths;
        // r1 to r5 carry 0x14 to 0x18, so r3 shows "160.00000".
        for (int i = 1; i <= 5; ++i)
            paths << QFileInfo(WriteSinFile(m_files, QString("r%1.sin").arg(i), ImageWithChannel1(0x13 + i)))
                         .absoluteFilePath();
        for (const QString& path : paths)
            QVERIFY(m_app->OpenDocumentFile(path));
        // Most recent first, four at most.
        const QStringList expected{paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(m_app->RecentFiles().Entries(), expected);
        CMainFrame* frame = m_app->GetMainWnd();
        QVERIFY(frame->Command(kCmdRecentFile1 + 3)->isVisible());
        // Menu labels carry a numbered accelerator, starting with "&1 ".
        QVERIFY(frame->Command(kCmdRecentFile1)->text().startsWith("&1 "));

        // The list survives a restart.
        m_app.reset();
        m_app = StartApp();
        QCOMPARE(m_app->RecentFiles().Entries(), expected);
        frame = m_app->GetMainWnd();

        // The third entry moves to the top and opens like any other.
        frame->Command(kCmdRecentFile1 + 2)->trigger();
        QCOMPARE(Doc()->GetPathName(), paths[2]);
        QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString("160.00000"));
        QCOMPARE(m_app->RecentFiles().Entries(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));

        // The first entry: path and title follow the file.
        m_app->OnFileNew();
        frame->Command(kCmdRecentFile1)->trigger();
        QCOMPARE(Doc()->GetPathName(), paths[2]);
        QCOMPARE(Doc()->GetTitle(), QString("r3.sin"));
        View()->Grid()->SetTextMatrix(1, 1, "161.00000");
        QVERIFY(m_app->OnFileSave());
        QCOMPARE(m_names->m_nAsked, 0);
        // The save went to the entry's file: row 1's bytes at 0x10 follow the edit to 161.00000.
        QCOMPARE(FileBytes(paths[2]).mid(0x10, 4), QByteArray("\x00\x00\x10\x16", 4));

        // Cancelling the save question, or the Save As its Yes leads to, opens nothing and keeps
        // the entry.
        for (const int answer : {int(QMessageBox::Cancel), int(QMessageBox::Yes)}) {
            Doc()->SetModifiedFlag(false);
            m_app->OnFileNew();
            Doc()->SetModifiedFlag();
            m_modals->m_nMessageAnswer = answer;
            frame->Command(kCmdRecentFile1 + 1)->trigger();
            QCOMPARE(m_modals->m_texts.size(), 1);
            m_modals->m_texts.clear();
            QCOMPARE(Doc()->GetTitle(), QString("Write Data"));
            QCOMPARE(m_app->RecentFiles().Entries(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
        }
        // The only file question asked came from Yes's Save As.
        QCOMPARE(m_names->m_nAsked, 1);
        // Back to no answer and an unmodified document, so the next open asks nothing.
        m_modals->m_nMessageAnswer = 0;
        Doc()->SetModifiedFlag(false);

        // An entry that no longer opens leaves the list, whichever position it had.
        QFile::remove(paths[2]);
        frame->Command(kCmdRecentFile1)->trigger();
        QCOMPARE(m_modals->m_texts.size(), 1);
        QCOMPARE(m_app->RecentFiles().Entries(), (QStringList{paths[4], paths[3], paths[1]}));
        QVERIFY(!frame->Command(kCmdRecentFile1 + 3)->isVisible());
    }

    void droppedFileOpens()
    {
        const QString path = WriteSinFile(m_files, "dropped.sin", ImageWithChannel1(0x16));
        // Both events share this data, and neither takes ownership of it, so it is deleted at the
        // end.
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        CMainFrame* frame = m_app->GetMainWnd();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &enter);
        // The frame accepts a drag that carries a local file URL.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &drop);
        QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString("160.00000"));
        QCOMPARE(Doc()->GetTitle(), QString("dropped.sin"));
        delete data;
    }

    void commandLine()
    {
        // The application init started is closed, so a new one starts with the path as its
        // argument.
        m_app.reset();
        const QString path = WriteSinFile(m_files, "cmd.sin", ImageWithChannel1(0x17));
        m_app = StartApp({path});
        QVERIFY(m_app);
        QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString("170.00000"));
        QCOMPARE(Doc()->GetTitle(), QString("cmd.sin"));
        QVERIFY(m_app->GetMainWnd()->isVisible());
        m_app.reset();

        // A file that does not open ends the start after its message.
        auto failed = std::make_unique<CHaldenApp>();
        // File-type registration is switched off for this start.
        failed->SetRegisterFileType(false);
        QVERIFY(!failed->InitInstance({QDir(m_files.path()).filePath("absent.sin")}));
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY(m_modals->m_texts.first().contains("absent.sin"));
        // A failed start leaves no main window and no visible top-level widget.
        QVERIFY(!failed->GetMainWnd());
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    }

private:
    CHaldenDoc* Doc() const { return m_app->GetDocument(); }
    CHaldenView* View() const { return m_app->GetView(); }
    void OpenAppSettingsReset() { QFile::remove(AppSettingsPath()); }

    // Holds the settings for the whole run, set once in initTestCase.
    QTemporaryDir m_settings;
    // The shared folder for test files and the current folder, where the 1.txt dumps land.
    QTemporaryDir m_files;
    std::unique_ptr<ModalRecorder> m_modals;
    std::unique_ptr<FileNameRecorder> m_names;
    std::unique_ptr<CHaldenApp> m_app;
};

QTEST_MAIN(DocumentTest)
#include "DocumentTest.moc"
