// The program's main paths in English: open a file, edit the table and the header fields,
// save, read and write the software radio, the station. Nothing shown on the way holds a
// Chinese word (this radio keeps no names, so no user data is Chinese), and the file saved is
// byte for byte the one the same edits give in Chinese.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "AppTestSupport.h"
#include "EditTestSupport.h"
#include "TransferAnswers.h"
#include "TransferSim.h"
#include "VisibleTexts.h"
#include "app/CHaldenApp.h"
#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/CStationDlg.h"
#include "app/CommandIds.h"
#include "app/InstalledData.h"
#include "desktop/CProgressDlg.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "editor/CWriteChangesDlg.h"
#include "frontend/DisplayWord.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/ReportLayout.h"

using namespace mr;

namespace {

constexpr int kTransferMs = 60000;

RadioImage Fixture()
{
    RadioImage image = NewDocumentImage();
    // 435.125 MHz both ways, 67.0 Hz tones, wide, high power, in the scan list.
    SetChannel(image, 1,
               {0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43, 0x70, 0x06, 0x70, 0x06, 0x00, 0x00, 0x00, 0x00});
    return image;
}

QStringList Chinese(const QStringList& texts)
{
    QStringList chinese;
    for (const QString& text : texts)
        if (HasChinese(text))
            chinese << text;
    return chinese;
}

}  // namespace

class EnglishPassTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        UseTemporarySettings(m_dir);
        QDir::setCurrent(m_dir.path());
    }

    void cleanupTestCase() { UseLanguage(Language::kChinese); }

    void cleanup()
    {
        m_app.reset();
        qunsetenv("MR415DK_COM1");
    }

    // The same edits through both languages: the same bytes saved; in English, the form, the
    // open cell lists and the status bar show no Chinese.
    void editsSaveTheSameBytesInBothLanguages()
    {
        QStringList seen;
        const QByteArray chinese = EditAndSave(Language::kChinese, QStringLiteral("zh.sin"), seen);
        QVERIFY(!chinese.isEmpty());
        seen.clear();
        const QByteArray english = EditAndSave(Language::kEnglish, QStringLiteral("en.sin"), seen);
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        QCOMPARE(english.toHex(), chinese.toHex());
        QVERIFY(english != FileBytes(WriteSinFile(m_dir, QStringLiteral("before.sin"), Fixture())));
    }

    // A read and a write of the software radio in English: the progress dialog and every
    // box on the way; then a CHIRP list's import confirmation and the station window.
    void transfersImportAndTheStationShowNoChinese()
    {
        UseLanguage(Language::kEnglish);
        TransferSim sim;
        QVERIFY2(sim.Start(Fixture()), qPrintable(sim.Error()));
        Start({});
        TransferAnswers answers;
        CProgressDlg* dialog = m_view->ProgressDialog();
        QStringList seen;
        for (int command : {kCmdRead, kCmdWrite}) {
            m_frame->Command(command)->trigger();
            QTRY_VERIFY(dialog->isVisible());
            seen << ChineseTexts(dialog);
            QTest::mouseClick(dialog->m_btnStart, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->HasWindow(), kTransferMs);
        }
        QCOMPARE(m_view->Grid()->GetTextMatrix(1, kColRxFreq), QStringLiteral("435.12500"));
        // Written again with the preview on: the radio holds the image already, and is left alone.
        m_view->SetPreviewBeforeWrite(true);
        m_frame->Command(kCmdWrite)->trigger();
        QTRY_VERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->HasWindow(), kTransferMs);
        m_view->SetPreviewBeforeWrite(false);
        QCOMPARE(answers.m_texts.size(), 1);
        QCOMPARE(answers.m_texts.last(), QStringLiteral("The radio already holds this data: nothing was written."));

        // The document's power of channel 1, PTT-ID and a side key changed: the comparison with
        // the radio lists the three, places, items and words in English.
        RadioImage changed = m_view->GetDocument()->Image();
        changed[ChannelOffset(1) + kRecFlags] ^= kFlagHighPower;
        changed[kSignalFlags] ^= 0x01;
        changed[kSideKey3] = 0x71;
        m_view->GetDocument()->Image() = changed;
        m_view->DisplayImage();
        int listed = -1;
        answers.m_answer = [&](QDialog& list) {
            if (auto* changes = qobject_cast<CWriteChangesDlg*>(&list)) {
                listed = changes->Table()->rowCount();
                seen << ChineseTexts(changes);
            }
            return int(QDialog::Rejected);
        };
        QVERIFY(m_frame->ExecuteCommand(kCmdCompareWithRadio));
        QTRY_VERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->HasWindow(), kTransferMs);
        QCOMPARE(listed, 3);
        answers.m_answer = nullptr;
        seen << Chinese(answers.m_titles) << Chinese(answers.m_texts) << Chinese(answers.m_details);
        seen << ChineseTexts(m_frame);

        // A CHIRP list with a row the radio cannot hold: the confirmation lists it.
        FileNameRecorder names;
        names.m_answers << WriteText(m_dir, QStringLiteral("list.csv"),
                                     "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n"
                                     "2,B,437.000000,,0.000000,,88.5,FM,,5.0W\r\n"
                                     "3,C,146.000000,,0.000000,,88.5,FM,,5.0W\r\n");
        answers.m_texts.clear();
        QVERIFY(m_frame->ExecuteCommand(kCmdImportCsv));
        QCOMPARE(answers.m_texts.size(), 1);
        QVERIFY2(answers.m_texts.first().contains(QStringLiteral("line 3")), qPrintable(answers.m_texts.first()));
        seen << Chinese(answers.m_texts);

        m_frame->Command(kCmdStation)->trigger();
        auto* station = m_frame->findChild<CStationDlg*>();
        QVERIFY(station);
        QVERIFY(QTest::qWaitForWindowExposed(station));
        seen << ChineseTexts(station);
        station->close();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        sim.Stop();
    }

    // What the core refuses, told in English: a channel file that is not one, a pasted row
    // the band cannot take, and an ANI sequence the station cannot start from.
    void refusalsAreInEnglish()
    {
        UseLanguage(Language::kEnglish);
        TransferSim sim;
        QVERIFY2(sim.Start(Fixture()), qPrintable(sim.Error()));
        Start({});
        TransferAnswers answers;
        const QString broken = WriteText(m_dir, QStringLiteral("broken.sin"), QByteArray(100, '\0'));
        QVERIFY(!m_app->OpenDocumentFile(broken));
        QCOMPARE(answers.m_texts.size(), 1);
        QCOMPARE(answers.m_texts.first(),
                 QStringLiteral("The file “%1” is not an MR-415DK data file (it should be 1024 bytes).").arg(broken));

        // A row in the table's own words pastes whatever the interface language.
        QGuiApplication::clipboard()->setText(QStringLiteral("450.000\t450.000\t\t\t否\t高\t宽\t是\n"));
        ClickGridCell(m_view->Grid(), 1, kColRxFreq);
        m_view->OnPaste();
        QCOMPARE(answers.m_texts.size(), 2);
        QVERIFY2(answers.m_texts.last().contains(QStringLiteral("line 1, Receive frequency (MHz): \"450.000\" is "
                                                                "outside the band 136-174MHz")),
                 qPrintable(answers.m_texts.last()));

        m_frame->Command(kCmdStation)->trigger();
        auto* station = m_frame->findChild<CStationDlg*>();
        QVERIFY(station);
        QVERIFY(QTest::qWaitForWindowExposed(station));
        QTRY_VERIFY(station->Board().Size() > 0);
        station->AniSequenceBox()->setChecked(true);
        station->AniStartField()->setText(QStringLiteral("12G"));
        const qsizetype boxes = answers.m_texts.size();
        station->OnWriteAll();
        QCOMPARE(answers.m_texts.size(), boxes + 1);
        QCOMPARE(answers.m_details.last(), QStringLiteral("the first ANI of a sequence is 1 to 8 decimal digits"));
        QVERIFY(!station->Board().AnyRunning());
        station->close();
        const QStringList seen = Chinese(answers.m_texts + answers.m_details + answers.m_titles);
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        sim.Stop();
    }

    // A value the cell refuses (outside the band and off the channel step): both messages and
    // their captions in English.
    void refusedCellInEnglish()
    {
        UseLanguage(Language::kEnglish);
        Start({});
        TransferAnswers answers;
        m_view->BandField()->setCurrentIndex(4);  // 400-470 MHz
        ClickGridCell(m_view->Grid(), 1, kColRxFreq);
        TypeText(QStringLiteral("145.0025"));
        ClickGridCell(m_view->Grid(), 2, kColRxFreq);
        QCOMPARE(answers.m_texts, (QStringList{QStringLiteral("Out of range!"),
                                               QStringLiteral("Wrong input: enter a multiple of 6.25 kHz or 5 kHz.")}));
        QCOMPARE(answers.m_titles.size(), 2);
        QVERIFY2(Chinese(answers.m_titles).isEmpty(), qPrintable(answers.m_titles.join(QLatin1Char('\n'))));
    }

    // COM1 standing for a device that is not there: the box names the device and says why in
    // the interface's language, the system's diagnosis included.
    void portThatWillNotOpenSaysWhyInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("en") << int(Language::kEnglish) << QStringLiteral(": No such file or directory");
        QTest::newRow("zh") << int(Language::kChinese) << QStringLiteral("：没有这个文件或目录");
    }
    void portThatWillNotOpenSaysWhyInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, reason);
        UseLanguage(static_cast<Language>(language));
        const QString missing = m_dir.filePath(QStringLiteral("no-such-tty"));
        qputenv("MR415DK_COM1", missing.toLocal8Bit());
        Start({});
        TransferAnswers answers;
        CProgressDlg* dialog = m_view->ProgressDialog();
        m_frame->Command(kCmdRead)->trigger();
        QTRY_VERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->m_btnStart, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->HasWindow(), kTransferMs);
        QCOMPARE(answers.m_texts, QStringList{DisplayWord("Link", kTextOpenFailed)});
        const QString details = answers.m_details.value(0);
        QVERIFY2(details.contains(QStringLiteral("COM1 = ") + missing + QLatin1Char('\n') + missing + reason),
                 qPrintable(details));
        if (language == int(Language::kEnglish)) {
            const QStringList seen = Chinese(answers.m_titles) + Chinese(answers.m_texts) + Chinese(answers.m_details);
            QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        }
    }

    // The settings report (screen, paper and PDF draw the same texts) in English: labels,
    // values, the table's titles and words.
    void reportInEnglish()
    {
        UseLanguage(Language::kEnglish);
        Start({WriteSinFile(m_dir, QStringLiteral("report.sin"), Fixture())});
        const ReportMeasures measures = MeasureReportPage({0, 0, 4800, 6600, 600, 600});
        QStringList texts;
        for (const ReportItem& item : LayOutReport(m_view->ReportSource(), measures, {300, 200}))
            texts << QString::fromStdString(item.text);
        QVERIFY(texts.contains(QStringLiteral("Radio settings")));
        QVERIFY2(texts.contains(QStringLiteral("Low ")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(Chinese(texts).isEmpty(), qPrintable(Chinese(texts).join(QLatin1Char('\n'))));
    }

    // A language chosen in the view menu reaches the open form, its table, its lists, the help
    // and the station windows at once, with nothing asked.
    void openWindowsFollowTheLanguage()
    {
        UseLanguage(Language::kChinese);
        Start({WriteSinFile(m_dir, QStringLiteral("live.sin"), Fixture())});
        ModalRecorder boxes;
        boxes.m_nMessageAnswer = QMessageBox::No;
        m_frame->Command(kCmdHelpFinder)->trigger();
        CHelpWindow* help = m_frame->HelpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(HasChinese(help->findChild<QTextBrowser*>()->toPlainText()));

        Choose("en");
        QTRY_COMPARE(m_view->findChild<QGroupBox*>()->title(), QStringLiteral("Radio settings"));
        QCOMPARE(m_view->Grid()->item(1, kColPower)->text(), QStringLiteral("Low"));
        QCOMPARE(m_view->PttIdField()->currentText(), QStringLiteral("Begin of transmission"));
        QVERIFY2(ChineseTexts(m_frame).isEmpty(), qPrintable(ChineseTexts(m_frame).join(QLatin1Char('\n'))));
        QVERIFY2(ChineseTexts(help).isEmpty(), qPrintable(ChineseTexts(help).join(QLatin1Char('\n'))));
        // Each column is as wide as its English title.
        const QFontMetrics metrics(m_view->Grid()->font());
        for (int col = 0; col < kTableColumns; ++col)
            QVERIFY(m_view->Grid()->columnWidth(col) >=
                    metrics.horizontalAdvance(m_view->Grid()->item(0, col)->text()));
        QCOMPARE(boxes.m_texts, QStringList());
        // The window grew with the wider English table: nothing hides behind a scroll bar.
        auto* area = m_frame->findChild<QScrollArea*>(QStringLiteral("formArea"));
        QVERIFY(area);
        QTRY_VERIFY(area->viewport()->width() >= m_view->minimumWidth());
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());

        m_frame->Command(kCmdStation)->trigger();
        auto* station = m_frame->findChild<CStationDlg*>();
        QVERIFY(station);
        Choose("zh");
        QTRY_COMPARE(m_view->findChild<QGroupBox*>()->title(), QStringLiteral("整机设置"));
        QCOMPARE(m_view->Grid()->item(1, kColPower)->text(), QStringLiteral("低"));
        QTRY_COMPARE(station->windowTitle(), QStringLiteral("批量写频"));
        QVERIFY(station->isVisible());
        QCOMPARE(boxes.m_texts, QStringList());
        // Nothing stored changed on the way.
        QVERIFY(!m_app->GetDocument()->IsModified());
    }

    // The transfer window open when the language changes: its title and status line follow,
    // not only its buttons.
    void progressWindowFollowsTheLanguage()
    {
        UseLanguage(Language::kChinese);
        Start({});
        CProgressDlg* dialog = m_view->ProgressDialog();
        m_frame->Command(kCmdRead)->trigger();
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("正在读数据"));
        QCOMPARE(dialog->StatusText(), QStringLiteral("未开始"));

        Choose("en");
        QTRY_COMPARE(dialog->windowTitle(), QStringLiteral("Reading data"));
        QCOMPARE(dialog->StatusText(), QStringLiteral("Not started"));
        QVERIFY2(ChineseTexts(dialog).isEmpty(), qPrintable(ChineseTexts(dialog).join(QLatin1Char('\n'))));
        Choose("zh");
        QTRY_COMPARE(dialog->windowTitle(), QStringLiteral("正在读数据"));
        QTest::mouseClick(dialog->m_btnCancel, Qt::LeftButton);
        QTRY_VERIFY(!dialog->HasWindow());
    }

    // Every help page is there in both languages, and the help shows the chosen one's.
    void helpPagesInBothLanguages()
    {
        UseLanguage(Language::kEnglish);
        Start({});
        m_frame->Command(kCmdHelpFinder)->trigger();
        CHelpWindow* help = m_frame->HelpWindow();
        QVERIFY(help);
        auto* contents = help->findChild<QListWidget*>();
        QVERIFY(contents && contents->count() > 0);
        for (int i = 0; i < contents->count(); ++i) {
            const QString page = contents->item(i)->data(Qt::UserRole).toString();
            for (const QString& folder : {QStringLiteral("help/"), QStringLiteral("help/en/")})
                QVERIFY2(QFileInfo::exists(InstalledDataPath(folder + page)), qPrintable(folder + page));
            contents->setCurrentRow(i);
            emit contents->itemActivated(contents->item(i));
            // The languages' page names the menu and each language in its own words.
            QString text = help->findChild<QTextBrowser*>()->toPlainText();
            text.remove(QStringLiteral("语言 / Language")).remove(QStringLiteral("简体中文"));
            QVERIFY2(!HasChinese(text), qPrintable(page + QLatin1Char('\n') + text));
        }
    }

private:
    // The language menu's item for code.
    void Choose(const char* code)
    {
        auto* languages = m_frame->findChild<QMenu*>(QStringLiteral("languageMenu"));
        QVERIFY(languages);
        for (QAction* item : languages->actions())
            if (item->data().toString() == QLatin1String(code))
                item->trigger();
    }

    void Start(const QStringList& arguments)
    {
        m_app = StartApp(arguments);
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_frame->GetActiveView();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
    }

    // Opens the fixture in language, edits it as a user would and saves it; the Chinese texts
    // shown on the way are added to seen.
    QByteArray EditAndSave(Language language, const QString& name, QStringList& seen)
    {
        UseLanguage(language);
        const QString path = WriteSinFile(m_dir, name, Fixture());
        Start({path});
        if (!m_app)
            return {};
        TransferAnswers answers;
        CMSFlexGrid* grid = m_view->Grid();
        seen << ChineseTexts(m_frame);

        ClickGridCell(grid, 2, kColRxFreq);
        TypeText(QStringLiteral("145.0125"));
        ClickGridCell(grid, 2, kColPower);
        PressKey(Qt::Key_Down);
        seen << ChineseTexts(m_frame);  // the cell's list open in place
        ClickGridCell(grid, 1, kColWidth);
        PressKey(Qt::Key_Down);
        ClickGridCell(grid, 1, kColBusyLock);
        PressKey(Qt::Key_Up);
        ClickGridCell(grid, 1, kColScanAdd);
        PressKey(Qt::Key_Down);
        ClickGridCell(grid, 3, kColRxFreq);

        m_view->PttIdField()->setFocus();
        PressKey(Qt::Key_Down);
        m_view->AniField()->setFocus();
        m_view->AniField()->selectAll();
        TypeText(QStringLiteral("7f0"));
        m_view->CommandWordField()->setFocus();
        TypeText(QStringLiteral("123"));
        ClickGridCell(grid, 4, kColRxFreq);
        emit m_view->StatusHint(m_view->HintFor(grid));
        seen << ChineseTexts(m_frame);

        if (!m_frame->ExecuteCommand(kCmdFileSave))
            return {};
        seen << Chinese(answers.m_titles) << Chinese(answers.m_texts);
        m_app.reset();
        return FileBytes(path);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
};

QTEST_MAIN(EnglishPassTest)
#include "EnglishPassTest.moc"
