// The programming station against software radios on pseudo-terminals: tiles, the ANI
// sequence, a failing radio beside a good one, and a cable plugged in while automatic is on.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <set>

#include "GuiTestSupport.h"
#include "TransferSim.h"
#include "VisibleTexts.h"
#include "app/CStationDlg.h"
#include "app/CStationTile.h"
#include "frontend/Translations.h"
#include "link/LinkTexts.h"
#include "model/AuditLog.h"
#include "model/CsvText.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"
#include "model/Sha256.h"
#include "model/SinFile.h"

using namespace mr;

namespace {

constexpr int kJobMs = 60000;

RadioImage Master()
{
    RadioImage image = NewDocumentImage();
    ChannelRow row = ChannelRowTexts(image, 1);
    row[kColRxFreq] = "146.52000";
    row[kColTxFreq] = "146.52000";
    StoreChannelRow(image, 1, row);
    return image;
}

std::string AniOf(const RadioImage& image)
{
    return HeaderFromImage(image).ani;
}

// The station on the ports the MR415DK_COMn overrides name, writing Master().
CStationDlg::Setup OverrideSetup()
{
    CStationDlg::Setup setup;
    setup.documentImage = [] { return Master(); };
    setup.listPorts = [](bool builtIn) { return StationPorts({}, builtIn); };
    return setup;
}

// The station's batch report printed into a PDF at path; false with the message.
bool PrintPdf(const CStationDlg& station, const QString& path, QString& message)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return station.PrintReport(printer, message);
}

}  // namespace

class StationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
        for (const char* name : {"MR415DK_COM1", "MR415DK_COM2", "MR415DK_COM3", "MR415DK_COM4"})
            qunsetenv(name);
    }

    void TilesWriteEachRadioWithItsAniAndAutomaticTakesAPluggedInCable()
    {
        ModalRecorder modals;
        TransferSim good;
        TransferSim failing;
        QVERIFY2(good.Start(NewDocumentImage(), {}, "MR415DK_COM1"), qPrintable(good.Error()));
        QVERIFY2(failing.Start(NewDocumentImage(), {QStringLiteral("--fault"), QStringLiteral("wrong-ack:30")},
                               "MR415DK_COM2"),
                 qPrintable(failing.Error()));
        // COM3's cable is not plugged in yet: its path does not exist.
        const QString cable = m_dir.filePath(QStringLiteral("cable3"));
        qputenv("MR415DK_COM3", cable.toLocal8Bit());

        CStationDlg station(OverrideSetup());
        station.show();
        const std::vector<CStationTile*> tiles = station.Tiles();
        QCOMPARE(tiles.size(), std::size_t{3});
        QCOMPARE(tiles[0]->title(), QStringLiteral("COM1"));
        QCOMPARE(tiles[0]->StateText(), QStringLiteral("空闲"));
        QVERIFY(!tiles[2]->StartButton()->isEnabled());  // nothing to start on an absent port

        station.AniSequenceBox()->setChecked(true);
        station.AniStartField()->setText(QStringLiteral("0099"));
        station.AutomaticButton()->setChecked(true);
        station.OnWriteAll();
        QVERIFY(station.Board().AnyRunning());
        QVERIFY(!station.AniStartField()->isEnabled());  // the sequence is fixed while radios are written
        QTRY_COMPARE_WITH_TIMEOUT(tiles[0]->StateText(), QStringLiteral("完成"), kJobMs);
        QTRY_COMPARE_WITH_TIMEOUT(tiles[1]->StateText(), QStringLiteral("失败"), kJobMs);
        QCOMPARE(CanonicalText(station.Board().Slot(1).message), std::string(kTextWriteBlockErrorIncomplete));
        // Each result is told to a screen reader as it comes: the port, the state, the reason.
        QCOMPARE(tiles[0]->accessibleDescription(), QStringLiteral("%1：完成").arg(tiles[0]->title()));
        QVERIFY2(tiles[1]->accessibleDescription().startsWith(tiles[1]->title() + QStringLiteral("：失败，")) &&
                     tiles[1]->accessibleDescription().contains(QStringLiteral("接收出错中断")),
                 qPrintable(tiles[1]->accessibleDescription()));
        // The failed radio's number went back to the sequence: its tile no longer names it.
        QCOMPARE(tiles[0]->AniText(), QStringLiteral("ANI 0099"));
        QCOMPARE(tiles[1]->AniText(), QString());

        // The cable is plugged in: automatic starts its radio, which gets the number the
        // failed radio gave back.
        TransferSim plugged;
        QVERIFY2(plugged.Start(NewDocumentImage(), {QStringLiteral("--link"), cable}, ""), qPrintable(plugged.Error()));
        QTRY_COMPARE_WITH_TIMEOUT(tiles[2]->StateText(), QStringLiteral("完成"), kJobMs);
        QCOMPARE(tiles[2]->AniText(), QStringLiteral("ANI 0100"));
        QCOMPARE(tiles[1]->AniText(), QString());
        QCOMPARE(station.Counters()->text().section(QStringLiteral("    "), 0, 1),
                 QStringLiteral("已写入 2    失败 1"));

        const RadioImage first = good.Stop();
        const RadioImage third = plugged.Stop();
        failing.Stop();
        QCOMPARE(AniOf(first), std::string("0099"));
        QCOMPARE(AniOf(third), std::string("0100"));
        QVERIFY(std::equal(first.begin() + 0x10, first.begin() + 0x20, Master().begin() + 0x10));

        // One record per radio, each naming its ANI and how it ended.
        const AuditLog log = ReadAuditLog(AuditLogPath());
        QCOMPARE(log.records.size(), std::size_t{3});
        int ok = 0;
        for (const AuditRecord& r : log.records) {
            QCOMPARE(r.source, std::string("station"));
            ok += r.outcome == kAuditOk;
        }
        QCOMPARE(ok, 2);

        // Unplugged, the finished tile is idle again under automatic.
        std::filesystem::remove(cable.toStdString());
        QTRY_COMPARE_WITH_TIMEOUT(tiles[2]->StateText(), QStringLiteral("空闲"), 5000);
        // The station counts its writes, not the tiles on show.
        QCOMPARE(station.Counters()->text().section(QStringLiteral("    "), 0, 1),
                 QStringLiteral("已写入 2    失败 1"));
    }

    void ASequenceThatCannotStartStartsNoRadio()
    {
        ModalRecorder modals;
        TransferSim radio;
        QVERIFY2(radio.Start(NewDocumentImage(), {}, "MR415DK_COM1"), qPrintable(radio.Error()));
        CStationDlg station(OverrideSetup());
        station.AniSequenceBox()->setChecked(true);
        station.AniStartField()->setText(QStringLiteral("12A"));
        station.OnWriteAll();
        QVERIFY(!station.Board().AnyRunning());
        QCOMPARE(modals.m_texts.size(), 1);
        QVERIFY(modals.m_texts[0].contains(QStringLiteral("ANI")));
        radio.Stop();
        QCOMPARE(radio.Counter(QStringLiteral("writeBlocks")), 0);
    }

    // A master file that is not exactly one image (here a PDF of 2048 bytes, whose first 1024
    // would load as an image) is refused before any radio is touched.
    void AMasterFileThatIsNotExactlyAnImageStartsNoRadio()
    {
        const QString file = m_dir.filePath(QStringLiteral("report.pdf"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QByteArray bytes("%PDF-1.4\n");
            bytes.append(QByteArray(2048 - bytes.size(), '\x20'));
            QCOMPARE(out.write(bytes), qint64(2048));
        }
        ModalRecorder modals;
        TransferSim radio;
        QVERIFY2(radio.Start(NewDocumentImage(), {}, "MR415DK_COM1"), qPrintable(radio.Error()));
        CStationDlg station(OverrideSetup());
        station.FileSourceButton()->setChecked(true);
        station.FileField()->setText(file);
        station.OnWriteAll();
        QVERIFY(!station.Board().AnyRunning());
        QCOMPARE(modals.m_texts.size(), 1);
        QCOMPARE(modals.m_texts[0], QStringLiteral("没有可写入的主镜像"));
        radio.Stop();
        QCOMPARE(radio.Counter(QStringLiteral("writeBlocks")), 0);
    }

    // The longest start a sequence takes is in view whole, even with the window made as small
    // as it goes (or its row filled by longer captions): its first digit still shows with the
    // cursor after its last.
    void TheAniStartShowsEveryDigit()
    {
        CStationDlg::Setup setup;
        setup.documentImage = [] { return Master(); };
        setup.listPorts = [](bool) { return std::vector<StationPort>{}; };
        CStationDlg station(setup);
        station.show();
        QVERIFY(QTest::qWaitForWindowExposed(&station));
        station.resize(station.minimumSizeHint());
        QLineEdit* start = station.AniStartField();
        start->setText(QString(static_cast<int>(kAniLength), QLatin1Char('9')));
        start->end(false);
        start->repaint();  // the field scrolls its text as it paints
        const QRect text = start->contentsRect().marginsRemoved(start->textMargins());
        QCOMPARE(start->cursorPositionAt(QPoint(text.left() + 3, text.center().y())), 0);
    }

    // The records of this window's radios go out as the audit log's CSV, and the batch
    // report prints one page per master image; a file in the way is refused, not broken.
    void ExportsItsRecordsAndPrintsOnePagePerMaster()
    {
        ModalRecorder modals;
        TransferSim good;
        TransferSim failing;
        QVERIFY2(good.Start(NewDocumentImage(), {}, "MR415DK_COM1"), qPrintable(good.Error()));
        QVERIFY2(failing.Start(NewDocumentImage(), {QStringLiteral("--fault"), QStringLiteral("wrong-ack:30")},
                               "MR415DK_COM2"),
                 qPrintable(failing.Error()));
        qunsetenv("MR415DK_COM3");
        CStationDlg station(OverrideSetup());
        station.show();

        station.OnExportRecords();  // nothing written yet: told so, no file asked for
        QCOMPARE(modals.m_texts.size(), 1);
        station.AniSequenceBox()->setChecked(true);
        station.AniStartField()->setText(QStringLiteral("0007"));
        station.OnWriteAll();
        QTRY_COMPARE_WITH_TIMEOUT(station.Records().size(), std::size_t{2}, kJobMs);

        // The second master, from a file, into the radio on COM1 again.
        RadioImage other = Master();
        other[kSideKey2] ^= 0x01;
        const QString otherFile = m_dir.filePath(QStringLiteral("other.sin"));
        Message error;
        QVERIFY(SaveSinFile(otherFile.toStdString(), other, error));
        station.FileSourceButton()->setChecked(true);
        station.FileField()->setText(otherFile);
        station.TileFor(QStringLiteral("COM1"))->StartButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(station.Records().size(), std::size_t{3}, kJobMs);
        good.Stop();
        failing.Stop();

        // The CSV holds exactly the records the log got for these three writes, their messages
        // read back whole and shown in the interface language.
        const AuditLog log = ReadAuditLog(AuditLogPath());
        QVERIFY(log.records.size() >= 3);
        const MessageWords words = [](const char* context, const std::string& text) {
            return TrUtf8(context, text.c_str());
        };
        std::multiset<std::string> logged;
        for (auto r = log.records.end() - 3; r != log.records.end(); ++r)
            logged.insert(CsvLine(AuditCsvFields(*r, words)));
        const QString csv = m_dir.filePath(QStringLiteral("records.csv"));
        QString message;
        QVERIFY2(station.ExportRecords(csv, message), qPrintable(message));
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const CsvParse parsed = ParseCsv(written.readAll().toStdString());
        QCOMPARE(parsed.records.size(), std::size_t{4});
        QCOMPARE(parsed.records[0].fields, AuditCsvHeader());
        std::multiset<std::string> exported;
        for (std::size_t i = 1; i < parsed.records.size(); ++i)
            exported.insert(CsvLine(parsed.records[i].fields));
        QCOMPARE(exported, logged);
        QVERIFY(!station.ExportRecords(m_dir.path(), message));  // a folder in the file's place
        QVERIFY(!message.isEmpty());

        // Printed into a PDF: a page per master, each with its checksum and its radios.
        const QString pdf = m_dir.filePath(QStringLiteral("batch.pdf"));
        QVERIFY2(PrintPdf(station, pdf, message), qPrintable(message));
        QCOMPARE(PdfPages(pdf), 2);
        const QString text = PdfText(pdf);
        const auto sum = [](const RadioImage& image) {
            return QString::fromStdString(
                Sha256Hex(std::string_view(reinterpret_cast<const char*>(image.data()), image.size())));
        };
        for (const QString& expected : {sum(Master()), sum(other), QStringLiteral("0007"), QStringLiteral("COM2"),
                                        QStringLiteral("失败"), QStringLiteral("发射限时")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        QVERIFY(text.indexOf(sum(other)) > text.indexOf(QStringLiteral("0007")));
    }

    // Another language chosen while the window is open, with one radio being written and one
    // stopped at the version question: every text follows at once (the refused radio's reason
    // too, and the batch report), and back again; what the window knows and does is kept.
    void FollowsTheLanguageLiveKeepingWhatRuns()
    {
        QVERIFY(UseLanguage(Language::kChinese));
        ModalRecorder modals;
        TransferSim slow;
        TransferSim asking;
        QVERIFY2(slow.Start(NewDocumentImage(), {QStringLiteral("--fault"), QStringLiteral("slow:15")}, "MR415DK_COM1"),
                 qPrintable(slow.Error()));
        QVERIFY2(asking.Start(NewDocumentImage(), {QStringLiteral("--answer"), QStringLiteral("06")}, "MR415DK_COM2"),
                 qPrintable(asking.Error()));
        qunsetenv("MR415DK_COM3");
        CStationDlg station(OverrideSetup());
        station.show();
        station.AniSequenceBox()->setChecked(true);
        station.AniStartField()->setText(QStringLiteral("0042"));
        station.OnWriteAll();
        CStationTile* writing = station.TileFor(QStringLiteral("COM1"));
        CStationTile* refused = station.TileFor(QStringLiteral("COM2"));
        QTRY_COMPARE_WITH_TIMEOUT(refused->StateText(), QStringLiteral("失败"), kJobMs);
        // Where it stopped and the answer it got, not the question as if it were an instruction.
        const QString chineseReason = QStringLiteral("在版本确认处选择了取消");
        QCOMPARE(refused->ReasonText(), chineseReason);
        QVERIFY(VisibleTexts(&station).join(QLatin1Char('\n')).contains(chineseReason));
        QTRY_COMPARE_WITH_TIMEOUT(writing->StateText(), QStringLiteral("正在写"), kJobMs);

        QVERIFY(UseLanguage(Language::kEnglish));
        QTRY_COMPARE(station.windowTitle(), QStringLiteral("Programming several radios"));
        QVERIFY(station.Board().Slot(0).running);  // the switch did not stop the write
        QCOMPARE(writing->StateText(), QStringLiteral("Writing"));
        QCOMPARE(writing->StartButton()->text(), QStringLiteral("Write"));
        QVERIFY2(ChineseTexts(&station).isEmpty(), qPrintable(ChineseTexts(&station).join(QLatin1Char('\n'))));
        QVERIFY(VisibleTexts(&station)
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Stopped at the version question (answered Cancel)")));
        QCOMPARE(station.AniStartField()->accessibleName(), QStringLiteral("ANI start"));
        QTRY_COMPARE_WITH_TIMEOUT(writing->StateText(), QStringLiteral("Done"), kJobMs);
        QCOMPARE(writing->AniText(), QStringLiteral("ANI 0042"));
        QCOMPARE(station.Counters()->text().section(QStringLiteral("    "), 0, 1),
                 QStringLiteral("Written 1    Failed 1"));
        QCOMPARE(station.Records().size(), std::size_t{2});

        // The batch report in English: its title, headers, results and settings; no Chinese.
        const QString pdf = m_dir.filePath(QStringLiteral("batch-en.pdf"));
        QString message;
        QVERIFY2(PrintPdf(station, pdf, message), qPrintable(message));
        const QString text = PdfText(pdf);
        QVERIFY2(!HasChinese(text), qPrintable(text));
        for (const QString& expected :
             {QStringLiteral("Batch report"), QStringLiteral("Radio settings:"), QStringLiteral("Port"),
              QStringLiteral("Result"), QStringLiteral("Done"), QStringLiteral("Cancelled"), QStringLiteral("0042")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));

        QVERIFY(UseLanguage(Language::kChinese));
        QTRY_COMPARE(station.windowTitle(), QStringLiteral("批量写频"));
        QCOMPARE(writing->StateText(), QStringLiteral("完成"));
        QCOMPARE(writing->StartButton()->text(), QStringLiteral("写入"));
        QVERIFY(VisibleTexts(&station).join(QLatin1Char('\n')).contains(chineseReason));
        QCOMPARE(station.Counters()->text().section(QStringLiteral("    "), 0, 1),
                 QStringLiteral("已写入 1    失败 1"));
        QVERIFY(station.AniSequenceBox()->isChecked());
        QCOMPARE(station.AniStartField()->text(), QStringLiteral("0042"));
        QCOMPARE(station.Records().size(), std::size_t{2});
        QCOMPARE(modals.m_texts, QStringList());
        QCOMPARE(AniOf(slow.Stop()), std::string("0042"));
        asking.Stop();
        QCOMPARE(asking.Counter(QStringLiteral("writeBlocks")), 0);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(StationTest)
#include "StationTest.moc"
