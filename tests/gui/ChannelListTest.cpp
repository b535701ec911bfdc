// Channel lists from the File menu: import into the open table after a confirmation, and export
// of what the table shows.
#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "model/ChirpCsv.h"

using namespace mr;

namespace {

QStringList RowOf(CMSFlexGrid* grid, int row)
{
    QStringList cells;
    for (int col = 1; col < kTableColumns; ++col)
        cells << grid->GetTextMatrix(row, col);
    return cells;
}

}  // namespace

class ChannelListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseTemporarySettings(m_settings);
        QDir::setCurrent(m_files.path());  // "1.txt" of the save lands here
    }
    void init()
    {
        m_modals = std::make_unique<ModalRecorder>();
        m_names = std::make_unique<FileNameRecorder>();
        // Channel 1 with busy lock on, which a channel list cannot carry.
        RadioImage image = NewDocumentImage();
        SetChannel(image, 1,
                   {0x00, 0x00, 0x00, 0x15, 0x00, 0x00, 0x00, 0x15, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0xFF, 0xFF, 0xFF});
        m_app = StartApp({WriteSinFile(m_files, QStringLiteral("radio.sin"), image)});
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_frame->GetActiveView();
        m_csv = WriteText(m_files, QStringLiteral("list.csv"),
                          "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n"
                          "1,A,146.520000,,0.000000,Tone,100.0,NFM,S,1.0W\r\n"
                          "2,B,147.000000,+,0.600000,,88.5,FM,,5.0W\r\n"
                          "3,C,446.000000,,0.000000,,88.5,FM,,5.0W\r\n");
    }
    void cleanup()
    {
        m_app.reset();
        m_names.reset();
        m_modals.reset();
    }

    void importConfirmsListingTheRowsLeftOutThenFillsTheTable()
    {
        QVERIFY(!m_app->GetDocument()->IsModified());
        m_names->m_answers << m_csv;
        QVERIFY(m_frame->ExecuteCommand(kCmdImportCsv));
        QCOMPARE(m_modals->m_texts.size(), 1);
        const QString& question = m_modals->m_texts.first();
        QVERIFY2(question.contains(QStringLiteral("导入 2 个信道")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("第 4 行，Frequency：446.000000 MHz 不在频段 136-174MHz 之内")),
                 qPrintable(question));
        // What the file does not say and what it says that the radio cannot keep, each once
        // with the rows taken that it concerns.
        QVERIFY2(question.contains(QStringLiteral("文件未写明以下内容，将按此导入：\n"
                                                  "繁忙锁定：CHIRP 文件中没有此项；新信道为关（第 3 行）\n")),
                 qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("以下列不导入：\n"
                                                  "Name：不导入，电台不存储信道名称（第 2-3 行）\n")),
                 qPrintable(question));
        QCOMPARE(question.count(QStringLiteral("不导入，")), 1);

        CMSFlexGrid* grid = m_view->Grid();
        // Channel 1 keeps its busy lock ("是"); channel 2 is new and gets the table's default.
        // Absent tones are empty cells, as a loaded file shows them.
        QCOMPARE(RowOf(grid, 1), (QStringList{"146.52000", "146.52000", "", "100.0", "是", "低", "窄", "否"}));
        QCOMPARE(RowOf(grid, 2), (QStringList{"147.00000", "147.60000", "", "", "否", "高", "宽", "是"}));
        QCOMPARE(RowOf(grid, 3), (QStringList{"", "", "", "", "", "", "", ""}));
        QVERIFY(m_app->GetDocument()->IsModified());

        // A save stores the imported rows and clears the mark.
        QVERIFY(m_frame->ExecuteCommand(kCmdFileSave));
        QVERIFY(!m_app->GetDocument()->IsModified());
        QCOMPARE(m_app->GetDocument()->Image()[ChannelOffset(2) + 3], std::uint8_t{0x14});
        QCOMPARE(RowOf(grid, 2), (QStringList{"147.00000", "147.60000", "", "", "否", "高", "宽", "是"}));
        QVERIFY(m_frame->ExecuteCommand(kCmdFileNew));
        m_names->m_answers << QDir(m_files.path()).filePath(QStringLiteral("radio.sin"));
        QVERIFY(m_frame->ExecuteCommand(kCmdFileOpen));
        QCOMPARE(RowOf(grid, 2), (QStringList{"147.00000", "147.60000", "", "", "否", "高", "宽", "是"}));
    }

    void cancelledImportChangesNothing()
    {
        const QStringList before = RowOf(m_view->Grid(), 1);
        m_modals->m_nMessageAnswer = QMessageBox::Cancel;
        m_names->m_answers << m_csv;
        QVERIFY(m_frame->ExecuteCommand(kCmdImportCsv));
        QCOMPARE(m_modals->m_texts.size(), 1);
        QCOMPARE(RowOf(m_view->Grid(), 1), before);
        QCOMPARE(RowOf(m_view->Grid(), 2), (QStringList{"", "", "", "", "", "", "", ""}));
        QVERIFY(!m_app->GetDocument()->IsModified());
    }

    void fileThatIsNoChannelListIsRefused()
    {
        m_names->m_answers << WriteText(m_files, QStringLiteral("other.csv"), "Name,Phone\r\nAnn,123\r\n");
        QVERIFY(m_frame->ExecuteCommand(kCmdImportCsv));
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY(m_modals->m_texts.first().contains(QStringLiteral("不是 CHIRP CSV 信道表")));
        QVERIFY(!m_app->GetDocument()->IsModified());
    }

    void importWaitsWhileTheRadioIsBusy()
    {
        {
            auto hold = m_view->RadioBusy().Take();
            QVERIFY(hold);
            QVERIFY(!m_frame->Command(kCmdImportCsv)->isEnabled());
            // Export asks for a file name in a modal box, which would hold up the exchange.
            QVERIFY(!m_frame->Command(kCmdExportCsv)->isEnabled());
            m_names->m_answers << m_csv;
            QVERIFY(m_frame->ExecuteCommand(kCmdImportCsv));
            QCOMPARE(m_names->m_nAsked, 0);
        }
        QVERIFY(m_frame->Command(kCmdImportCsv)->isEnabled());
        QVERIFY(m_frame->Command(kCmdExportCsv)->isEnabled());
    }

    void exportWritesWhatTheTableShows()
    {
        m_view->Grid()->SetTextMatrix(1, kColPower, QStringLiteral("低"));  // an edit not stored yet
        const QString out = QDir(m_files.path()).filePath(QStringLiteral("out.csv"));
        m_names->m_answers << out;
        QVERIFY(m_frame->ExecuteCommand(kCmdExportCsv));
        QCOMPARE(m_names->m_proposals, QStringList{QDir(m_files.path()).filePath(QStringLiteral("radio.csv"))});
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromStdString(ExportChirpCsv(m_view->TableTexts()).text));
        QVERIFY(ExportChirpCsv(m_view->TableTexts())
                    .text.find("\r\n1,,150.000000,,0.000000,,88.5,88.5,023,NN,023,"
                               "Tone->Tone,FM,5.00,,1.0W,,,,,\r\n") != std::string::npos);
        QVERIFY(m_modals->m_texts.isEmpty());
    }

    // A tone the file cannot state (odd bytes read from a radio show as CTCSS 842.3) is never
    // written as another kind of signalling: its channel is left out, and the box says so.
    void exportLeavesOutAChannelWithAToneTheFileCannotHold()
    {
        m_view->Grid()->SetTextMatrix(1, kColRxTone, QStringLiteral("842.3"));
        m_view->Grid()->SetTextMatrix(2, kColRxFreq, QStringLiteral("146.00000"));
        m_view->Grid()->SetTextMatrix(2, kColTxFreq, QStringLiteral("146.00000"));
        const QString out = QDir(m_files.path()).filePath(QStringLiteral("out.csv"));
        m_names->m_answers << out;
        QVERIFY(m_frame->ExecuteCommand(kCmdExportCsv));
        QCOMPARE(m_modals->m_texts, QStringList{QStringLiteral("信道 1 的接收信令 842.3 CHIRP 无法表示，未导出。")});
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(!text.contains("\r\n1,"), text.constData());
        QVERIFY2(text.contains("\r\n2,,146.000000,"), text.constData());
    }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    std::unique_ptr<ModalRecorder> m_modals;
    std::unique_ptr<FileNameRecorder> m_names;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
    QString m_csv;
};

QTEST_MAIN(ChannelListTest)
#include "ChannelListTest.moc"
