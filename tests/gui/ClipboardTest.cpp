// Channels through the clipboard, many channels changed at once, and channel plans, in the
// window: each change is one step of the history, the user is told what cannot be taken
// before anything changes, and the saved file's bytes are what is compared.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

#include "AppTestSupport.h"
#include "EditTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/Translations.h"
#include "model/ImageLayout.h"

Q_DECLARE_METATYPE(mr::Language)

using namespace mr;

namespace {

// Channel 1 on 145.01250 MHz with bytes 13 to 15 of its own; channel 2 on 146.00000 MHz.
RadioImage Fixture()
{
    RadioImage image = NewDocumentImage();
    SetChannel(image, 1,
               {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0x11, 0x22, 0x33});
    SetChannel(image, 2,
               {0x00, 0x00, 0x60, 0x14, 0x00, 0x00, 0x60, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0xFF, 0xFF, 0xFF});
    return image;
}

QByteArray Record(const QByteArray& file, int channel)
{
    return file.mid(static_cast<int>(ChannelOffset(channel)), static_cast<int>(kChannelRecordSize));
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

void SetClipboard(const QString& text, const QByteArray& csv = QByteArray())
{
    auto* data = new QMimeData;
    if (!text.isNull())
        data->setText(text);
    if (!csv.isNull())
        data->setData(QStringLiteral("text/csv"), csv);
    QGuiApplication::clipboard()->setMimeData(data);
}

const char* const kHeaderRow = "接收频率(MHz)\t发射频率(MHz)\t接收信令\t发射信令\t繁忙锁定\t发射功率\t宽/窄\t扫描添加";
const char* const kEnglishHeaderRow =
    "Receive frequency (MHz)\tTransmit frequency (MHz)\tReceive tone\tTransmit tone\tBusy lock\tPower\tWide/narrow\t"
    "Scan add";

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseTemporarySettings(m_settings);
        QDir::setCurrent(m_files.path());  // "1.txt" of the saves lands here
        // The user's plans live in a folder of this test's own.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    }
    void init()
    {
        m_modals = std::make_unique<ModalRecorder>();
        m_names = std::make_unique<FileNameRecorder>();
        m_path = WriteSinFile(m_files, QStringLiteral("radio.sin"), Fixture());
        m_app = StartApp({m_path});
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_app->GetView();
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        m_original = Saved();  // as this program stores the fixture
        QVERIFY(!m_original.isEmpty());
    }
    void cleanup()
    {
        m_app.reset();
        m_names.reset();
        m_modals.reset();
        UseLanguage(Language::kChinese);
    }

    // Copy gives a spreadsheet the table's columns as shown and CHIRP the rows export writes;
    // cut then empties the channels as one step that undo takes back byte for byte.
    void copyGivesBothFormsAndCutEmptiesAsOneStep()
    {
        Select({1, 3});
        m_view->OnCopy();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString(kHeaderRow) + "\n145.01250\t145.01250\t\t\t是\t高\t宽\t是\n\t\t\t\t\t\t\t\n");
        const QString csv = QString::fromUtf8(data->data(QStringLiteral("text/csv")));
        QVERIFY2(csv.startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"), qPrintable(csv));
        QVERIFY2(csv.contains("\r\n1,,145.012500,,0.000000,"), qPrintable(csv));
        QCOMPARE(csv.count("\r\n"), 2);  // the header and channel 1: channel 3 is empty
        QVERIFY(!m_app->GetDocument()->IsModified());

        Select({1, 2});
        m_view->OnCut();
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 1);
        QCOMPARE(m_app->GetDocument()->UndoStack()->undoText(), QString("剪切 2 个信道"));
        QVERIFY(QGuiApplication::clipboard()->text().contains("146.00000\t146.00000"));
        const QByteArray cut = Saved();
        // Both records as an empty channel is saved, the bytes the table hides included.
        for (int channel : {1, 2})
            QCOMPARE(Record(cut, channel), Record(m_original, 3));
        QCOMPARE(cut.mid(0x120), m_original.mid(0x120));
        m_view->OnUndo();
        QCOMPARE(Saved(), m_original);
    }

    // A spreadsheet's rows (header row, CR LF) from the current row on: the bad row is named
    // with its reason before anything changes and left out; its channel keeps what it had.
    void pasteSpreadsheetRowsLeavesOutTheBadOne()
    {
        SetClipboard(QString(kHeaderRow) +
                     "\r\n146.52\t146.52\t88.5\tOFF\t否\t低\t窄\t是\r\n"
                     "450.000\t450.000\t\t\t否\t高\t宽\t是\r\n"
                     "147.0\t147.6\tD023N\t\t是\t高\t宽\t否\r\n");
        ClickGridCell(m_view->Grid(), 2, 3);
        m_modals->m_nMessageAnswer = QMessageBox::Cancel;
        m_view->OnPaste();
        QCOMPARE(m_modals->m_texts.size(), 1);
        const QString question = m_modals->m_texts.first();
        QVERIFY2(question.contains("从信道 2 起粘贴 2 个信道"), qPrintable(question));
        QVERIFY2(question.contains("第 3 行，接收频率(MHz)：“450.000”不在频段 136-174MHz 之内"), qPrintable(question));
        QCOMPARE(Saved(), m_original);  // cancelled: nothing changed

        m_modals->m_nMessageAnswer = QMessageBox::Ok;
        m_view->OnPaste();
        QCOMPARE(m_app->GetDocument()->UndoStack()->undoText(), QString("粘贴 2 个信道"));
        const QByteArray pasted = Saved();
        QCOMPARE(Record(pasted, 2).left(12),
                 Bytes({0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14, 0x85, 0x08, 0xFF, 0xFF}));
        QCOMPARE(static_cast<std::uint8_t>(pasted[static_cast<int>(ChannelOffset(2) + kRecFlags)]) & kFlagsOwned,
                 kFlagBusyLockOff | kFlagNarrow | kFlagScanAdd);
        QCOMPARE(Record(pasted, 3), Record(m_original, 3));  // the bad row's channel
        QCOMPARE(Record(pasted, 4).left(12),
                 Bytes({0x00, 0x00, 0x70, 0x14, 0x00, 0x00, 0x76, 0x14, 0x23, 0x80, 0xFF, 0xFF}));
        QCOMPARE(static_cast<std::uint8_t>(pasted[static_cast<int>(ChannelOffset(4) + kRecFlags)]) & kFlagsOwned,
                 kFlagHighPower);
        QCOMPARE(Record(pasted, 1), Record(m_original, 1));
        m_view->OnUndo();
        QCOMPARE(Saved(), m_original);
    }

    // CHIRP CSV (as CHIRP puts it on the clipboard: text/csv only) from the current row on,
    // in order, whatever Location says; a row the radio cannot hold is named and left out.
    void pasteChirpCsvWithABadRow()
    {
        SetClipboard(QString(),
                     "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n"
                     "7,,146.520000,,0.000000,,88.5,NFM,S,1.0W\r\n"
                     "8,,146.523000,,0.000000,,88.5,NFM,,1.0W\r\n"
                     "9,,147.000000,+,0.600000,,88.5,FM,,5.0W\r\n");
        ClickGridCell(m_view->Grid(), 5, 1);  // a cell being typed leaves the channels to the table
        m_view->OnPaste();
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY2(m_modals->m_texts.first().contains("第 3 行，Frequency："), qPrintable(m_modals->m_texts.first()));
        const QByteArray pasted = Saved();
        QCOMPARE(Record(pasted, 5).left(8), Bytes({0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14}));
        QCOMPARE(Record(pasted, 6), Record(m_original, 6));
        QCOMPARE(Record(pasted, 7).left(8), Bytes({0x00, 0x00, 0x70, 0x14, 0x00, 0x00, 0x76, 0x14}));
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 1);
    }

    // A copy in English gives a spreadsheet the English titles and words; pasted back into
    // other channels it stores the bytes the same copy and paste store in Chinese.
    void copiedRowsPasteBackAlikeInBothLanguages()
    {
        QMap<Language, QByteArray> saved;
        for (const auto& [language, header, words] :
             {std::tuple{Language::kChinese, kHeaderRow, "是\t高\t宽\t是"},
              std::tuple{Language::kEnglish, kEnglishHeaderRow, "Yes\tHigh\tWide\tYes"}}) {
            cleanup();  // another run of the program on the fixture
            init();
            UseLanguage(language);
            Select({1, 2});
            m_view->OnCopy();
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QString("%1\n145.01250\t145.01250\t\t\t%2\n146.00000\t146.00000\t\t\t%2\n").arg(header, words));
            Select({9});
            m_view->OnPaste();
            QCOMPARE(m_modals->m_texts, QStringList{});
            saved[language] = Saved();
            QCOMPARE(Record(saved[language], 9).left(12), Record(m_original, 1).left(12));
            QCOMPARE(Record(saved[language], 10).left(12), Record(m_original, 2).left(12));
        }
        QCOMPARE(saved[Language::kEnglish].toHex(), saved[Language::kChinese].toHex());
    }

    // Rows in either language paste in either window, as the same bytes; a word of neither
    // language is refused with its reason in the window's language.
    void pasteRowsOfEitherLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");  // empty: the row is taken
        QTest::newRow("English rows, Chinese window")
            << Language::kChinese << QString(kEnglishHeaderRow) + "\n146.52\t146.52\t88.5\tOFF\tNo\tLow\tNarrow\tYes\n"
            << "";
        QTest::newRow("Chinese rows, English window")
            << Language::kEnglish << QString(kHeaderRow) + "\n146.52\t146.52\t88.5\tOFF\t否\t低\t窄\t是\n"
            << "";
        QTest::newRow("typed by hand, English window")
            << Language::kEnglish << "2\t146.52\t146.52\t88.5\toff\tno\tLOW\tnarrow\tyes\n"
            << "";
        QTest::newRow("neither language, English window")
            << Language::kEnglish << "146.52\t146.52\t88.5\tOFF\tNein\tLow\tNarrow\tYes\n"
            << "line 1, Busy lock: \"Nein\" is not Yes or No";
        QTest::newRow("neither language, Chinese window")
            << Language::kChinese << "146.52\t146.52\t88.5\tOFF\tNo\tNiedrig\t窄\t是\n"
            << "第 1 行，发射功率：“Niedrig”不是高或低";
    }
    void pasteRowsOfEitherLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        UseLanguage(language);
        SetClipboard(text);
        Select({2});
        m_view->OnPaste();
        const QByteArray pasted = Saved();
        if (!refusal.isEmpty()) {
            QCOMPARE(m_modals->m_texts.size(), 1);
            QVERIFY2(m_modals->m_texts.first().contains(refusal), qPrintable(m_modals->m_texts.first()));
            QCOMPARE(pasted, m_original);
            return;
        }
        QCOMPARE(m_modals->m_texts, QStringList{});
        QCOMPARE(Record(pasted, 2).left(12),
                 Bytes({0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14, 0x85, 0x08, 0xFF, 0xFF}));
        QCOMPARE(static_cast<std::uint8_t>(pasted[static_cast<int>(ChannelOffset(2) + kRecFlags)]) & kFlagsOwned,
                 kFlagBusyLockOff | kFlagNarrow | kFlagScanAdd);
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, kColPower), QString("低"));  // the table's own word
    }

    // One word into the power cell in either language and either window: "Low" then "High"
    // give back the bytes the file had; a word of neither language changes nothing.
    void pasteOneWordOfEitherLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("refusal");  // empty: both are taken
        QTest::newRow("English, English window") << Language::kEnglish << "Low"
                                                 << "High"
                                                 << "";
        QTest::newRow("Chinese, English window") << Language::kEnglish << "低"
                                                 << "高"
                                                 << "";
        QTest::newRow("English, Chinese window") << Language::kChinese << " low \r\n"
                                                 << "HIGH"
                                                 << "";
        QTest::newRow("Chinese, Chinese window") << Language::kChinese << "低"
                                                 << "高"
                                                 << "";
        QTest::newRow("neither, English window")
            << Language::kEnglish << "Hoch"
            << ""
            << "“Hoch” cannot be pasted into Power of channel 2: \"Hoch\" is not High or Low";
        QTest::newRow("another column's word, Chinese window") << Language::kChinese << "Yes"
                                                               << ""
                                                               << "“Yes”不能粘贴到信道 2 的发射功率：“Yes”不是高或低";
    }
    void pasteOneWordOfEitherLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, refusal);
        UseLanguage(language);
        ClickGridCell(m_view->Grid(), 2, kColPower);
        PressKey(Qt::Key_Escape);  // the click opened the cell's list
        SetClipboard(low);
        m_view->OnPaste();
        if (!refusal.isEmpty()) {
            QCOMPARE(m_modals->m_texts, QStringList{refusal});
            QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
            QCOMPARE(Saved(), m_original);
            return;
        }
        QCOMPARE(m_modals->m_texts, QStringList{});
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, kColPower), QString("低"));
        const QByteArray lowered = Saved();
        QCOMPARE(static_cast<std::uint8_t>(lowered[static_cast<int>(ChannelOffset(2) + kRecFlags)]) & kFlagHighPower,
                 0);
        SetClipboard(high);
        m_view->OnPaste();
        QCOMPARE(m_modals->m_texts, QStringList{});
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, kColPower), QString("高"));
        QCOMPARE(Saved(), m_original);
    }

    // Rows that would run past channel 16 are refused whole, not cut; so is a text that
    // holds no channels.
    void pasteRefusedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        const QString row = "146.52\t146.52\tOFF\tOFF\t否\t低\t窄\t是\n";
        QTest::newRow("past 16") << row + row + row << 15 << "从信道 15 起的 3 个信道超出信道 16，一个也未放入";
        QTest::newRow("no channels") << "Name,Phone\nAnn,123\n" << 1 << "无法粘贴";
    }
    void pasteRefusedWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(QString, message);
        SetClipboard(text);
        ClickGridCell(m_view->Grid(), row, 1);
        PressKey(Qt::Key_Escape);
        m_view->OnPaste();
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY2(m_modals->m_texts.first().contains(message), qPrintable(m_modals->m_texts.first()));
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
        QCOMPARE(Saved(), m_original);
    }

    // One value into the current cell, through the cell's checks: a refused one changes
    // nothing and says why.
    void pasteOneValueIntoTheCurrentCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("cells");  // the row afterwards; empty: refused
        QTest::newRow("new channel") << 4 << 1 << "146.52\n"
                                     << QStringList{"146.52000", "146.52000", "OFF", "OFF", "否", "高", "宽", "是"};
        QTest::newRow("tone, any case") << 1 << 4 << "d023n"
                                        << QStringList{"145.01250", "145.01250", "", "D023N", "是", "高", "宽", "是"};
        QTest::newRow("flag") << 2 << 6 << "低"
                              << QStringList{"146.00000", "146.00000", "", "", "是", "低", "宽", "是"};
        QTest::newRow("outside the band") << 1 << 1 << "446.0" << QStringList{};
        QTest::newRow("not a frequency") << 1 << 2 << "abc" << QStringList{};
        QTest::newRow("not in the tone list") << 1 << 3 << "99.9" << QStringList{};
    }
    void pasteOneValueIntoTheCurrentCell()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, value);
        QFETCH(QStringList, cells);
        ClickGridCell(m_view->Grid(), row, col);
        PressKey(Qt::Key_Escape);  // the click opened the cell's editor
        QVERIFY(!m_view->IsCellEditorOpen());
        const QStringList before = RowOf(row);
        SetClipboard(value);
        m_view->OnPaste();
        if (cells.isEmpty()) {
            QCOMPARE(m_modals->m_texts.size(), 1);
            QVERIFY2(m_modals->m_texts.first().contains(QString("不能粘贴到信道 %1").arg(row)),
                     qPrintable(m_modals->m_texts.first()));
            QCOMPARE(RowOf(row), before);
            QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
        } else {
            QCOMPARE(m_modals->m_texts, QStringList{});
            QCOMPARE(RowOf(row), cells);
            QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 1);
        }
    }

    // Typing in a cell: one value goes into the typing, whole channels into the table; a
    // header field takes the text as it is.
    void aTextFieldWithTheFocusTakesOneValue()
    {
        ClickGridCell(m_view->Grid(), 3, 1);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        SetClipboard("147.5\r\n");  // a spreadsheet's single cell
        m_view->OnPaste();
        QCOMPARE(editor->text(), QString("147.5"));
        QCOMPARE(m_view->Grid()->GetTextMatrix(3, 1), QString());
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);

        m_view->CommandWordField()->setFocus();
        SetClipboard("1234");
        m_view->OnPaste();
        QCOMPARE(m_view->CommandWordField()->text(), QString("1234"));
    }

    // A value picked in a list column with several channels selected goes into each of
    // them with a frequency, as one step; a typed frequency goes into its own channel only.
    void bulkChangeSetsEverySelectedChannel()
    {
        ClickRowHeader(1);
        ClickRowHeader(3, Qt::ShiftModifier);
        ClickGridCell(m_view->Grid(), 1, 6);  // the power column's list, in a selected row
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{1, 2, 3}));
        auto* power = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(power);
        power->setCurrentIndex(power->findData(QStringLiteral("低")));
        ClickGridCell(m_view->Grid(), 5, 1);  // leaving the cell commits it
        QCOMPARE(m_view->SelectedChannels(), std::vector<int>{});
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 1);
        QCOMPARE(m_app->GetDocument()->UndoStack()->undoText(), QString("修改 2 个信道的发射功率"));
        const QByteArray changed = Saved();
        for (int channel : {1, 2}) {
            const int flags = static_cast<std::uint8_t>(changed[static_cast<int>(ChannelOffset(channel) + kRecFlags)]);
            QCOMPARE(flags & kFlagHighPower, 0);
            QCOMPARE(Record(changed, channel).left(12), Record(m_original, channel).left(12));
        }
        QCOMPARE(Record(changed, 3), Record(m_original, 3));  // empty: stays empty
        m_view->OnUndo();
        QCOMPARE(Saved(), m_original);

        // The Enter key commits a list for the selection too; a frequency typed goes into
        // its own channel only.
        ClickRowHeader(1);
        ClickRowHeader(2, Qt::ControlModifier);
        ClickGridCell(m_view->Grid(), 2, 8);
        auto* scan = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(scan);
        scan->setCurrentIndex(scan->findData(QStringLiteral("否")));
        PressKey(Qt::Key_Return);
        QCOMPARE(m_view->Grid()->GetTextMatrix(1, 8), QString("否"));
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, 8), QString("否"));
        ClickRowHeader(1);
        ClickRowHeader(2, Qt::ControlModifier);
        ClickGridCell(m_view->Grid(), 2, 1);
        TypeText("147");
        PressKey(Qt::Key_Return);
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, 1), QString("147.00000"));
        QCOMPARE(m_view->Grid()->GetTextMatrix(1, 1), QString("145.01250"));
    }

    // PMR446 on a 400-470 MHz document; refused, saying why, on a 136-174 MHz one; undone
    // byte for byte.
    void planAppliedAndUndone()
    {
        m_modals->m_answer = [](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("PMR446"));
            return static_cast<int>(QDialog::Accepted);
        };
        m_view->OnApplyChannelPlan();
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY2(m_modals->m_texts.first().contains("400-470MHz") && m_modals->m_texts.first().contains("136-174MHz"),
                 qPrintable(m_modals->m_texts.first()));
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);

        m_view->BandField()->setCurrentIndex(4);  // 400-470MHz
        const QByteArray before = Saved();
        m_view->OnApplyChannelPlan();
        QCOMPARE(m_modals->m_texts.size(), 2);
        QVERIFY2(m_modals->m_texts.last().contains("16 个信道") && !m_modals->m_texts.last().contains("CHIRP"),
                 qPrintable(m_modals->m_texts.last()));
        QCOMPARE(m_app->GetDocument()->UndoStack()->undoText(), QString("应用频道方案 PMR446"));
        const QByteArray applied = Saved();
        QCOMPARE(Record(applied, 1).left(12),
                 Bytes({0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44, 0xFF, 0xFF, 0xFF, 0xFF}));
        QCOMPARE(Record(applied, 16).left(8), Bytes({0x75, 0x93, 0x61, 0x44, 0x75, 0x93, 0x61, 0x44}));
        const int flags = static_cast<std::uint8_t>(applied[static_cast<int>(ChannelOffset(16) + kRecFlags)]);
        QCOMPARE(flags & kFlagsOwned, kFlagNarrow | kFlagScanAdd | kFlagBusyLockOff);
        m_view->OnUndo();
        QCOMPARE(Saved(), before);
    }

    // A plan named with "&": the Edit menu shows the name as it is, no key made of it.
    void ampersandInAStepNameIsNoMnemonic()
    {
        QVERIFY(QDir().mkpath(m_data.path() + "/mr415dk/plans"));
        QVERIFY(!WriteText(m_data, "mr415dk/plans/R&D.csv",
                           "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n"
                           "1,A,146.520000,,0.000000,,88.5,NFM,,1.0W\r\n")
                     .isEmpty());
        m_modals->m_answer = [](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("R&D"));
            return static_cast<int>(QDialog::Accepted);
        };
        m_view->OnApplyChannelPlan();
        QAction* undo = m_frame->Command(kCmdEditUndo);
        QCOMPARE(undo->text(), QString("撤销 应用频道方案 R&&D(&U)\tCtrl+Z"));
        QCOMPARE(undo->toolTip(), QString("撤销 应用频道方案 R&D"));
        QVERIFY(QFile::remove(m_data.path() + "/mr415dk/plans/R&D.csv"));
    }

    // New from plan: the plan's band and channels in a new document, after the offer to save.
    void newFromPlanTakesThePlansBand()
    {
        ClickGridCell(m_view->Grid(), 5, 1);
        TypeText("145.5");
        m_modals->m_answer = [](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("PMR446"));
            return static_cast<int>(QDialog::Accepted);
        };
        m_modals->m_nMessageAnswer = QMessageBox::No;
        m_app->OnFileNewFromPlan();
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY(m_modals->m_texts.first().startsWith("是否保存对"));
        QCOMPARE(m_view->BandField()->currentText(), QString("400-470MHz"));
        QCOMPARE(m_view->Grid()->GetTextMatrix(16, 1), QString("446.19375"));
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
        QCOMPARE(FileBytes(m_path), m_original);  // "No": the file keeps what it had
    }

    // The table's channels as a plan of the user's, then offered by name; a folder that
    // cannot be written leaves no file and says why.
    void savedPlanIsOfferedAndAFailedSaveLeavesNothing()
    {
        QString offered;
        m_modals->m_answer = [&offered](QDialog& dialog) {
            auto& ask = static_cast<QInputDialog&>(dialog);
            if (ask.comboBoxItems().isEmpty()) {
                ask.setTextValue(QStringLiteral("club"));
            } else {
                offered = ask.comboBoxItems().join(',');
                ask.setTextValue(QStringLiteral("club"));
            }
            return static_cast<int>(QDialog::Accepted);
        };
        m_view->OnSaveAsChannelPlan();
        const QString file = m_data.path() + "/mr415dk/plans/club.csv";
        QVERIFY(QFile::exists(file));
        QVERIFY(FileBytes(file).contains("\r\n2,,146.000000,"));

        Select({1, 2});
        m_view->OnCut();
        m_view->OnApplyChannelPlan();
        QCOMPARE(offered, QString("PMR446,club"));
        const QByteArray applied = Saved();
        for (int channel : {1, 2})
            QCOMPARE(Record(applied, channel).left(12), Record(m_original, channel).left(12));

        // A file where the folder should be: nothing is written, the message says so.
        QDir(m_data.path() + "/mr415dk/plans").removeRecursively();
        QVERIFY(!WriteText(m_data, "mr415dk/plans", "not a folder").isEmpty());
        m_modals->m_texts.clear();
        m_view->OnSaveAsChannelPlan();
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY2(m_modals->m_texts.first().contains("未保存"), qPrintable(m_modals->m_texts.first()));
        QVERIFY(QFile::remove(m_data.path() + "/mr415dk/plans"));
    }

private:
    void Select(const std::vector<int>& channels) { m_view->SelectChannels(channels); }
    // A click on a row's header, as the user selects channels.
    void ClickRowHeader(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        CMSFlexGrid* grid = m_view->Grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualRect(grid->model()->index(row, 0)).center());
    }
    QStringList RowOf(int row) const
    {
        QStringList cells;
        for (int col = 1; col < kTableColumns; ++col)
            cells << m_view->Grid()->GetTextMatrix(row, col);
        return cells;
    }
    QByteArray Saved()
    {
        if (!m_app->OnFileSave())
            return QByteArray();
        return FileBytes(m_path);
    }

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    QTemporaryDir m_data;
    std::unique_ptr<ModalRecorder> m_modals;
    std::unique_ptr<FileNameRecorder> m_names;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
    QString m_path;
    QByteArray m_original;
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
