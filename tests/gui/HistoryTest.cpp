// The document's history in the window: every kind of change is one step that undo takes
// back and redo makes again, byte for byte in the saved file; the modified flag follows the
// history; New, Open and a read ask before unsaved changes go; typing still in a cell editor
// is committed by a save (or keeps its editor when refused) and Esc takes it back.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "AppTestSupport.h"
#include "EditTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "dialogs/SettingsControls.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/Translations.h"
#include "model/ImageLayout.h"

using namespace mr;

namespace {

// Channel 1 on 145.01250 MHz with bytes 13 to 15 of its own; channel 2 on 146.00000 MHz.
RadioImage Fixture()
{
    // Only the records of channels 1 and 2 differ from NewDocumentImage's bytes.
    RadioImage image = NewDocumentImage();
    SetChannel(image, 1,
               {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0x11, 0x22, 0x33});
    SetChannel(image, 2,
               {0x00, 0x00, 0x60, 0x14, 0x00, 0x00, 0x60, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0xFF, 0xFF, 0xFF});
    return image;
}

using Change = std::function<void(CMainFrame*, CHaldenView*, ModalRecorder&, const QTemporaryDir&, FileNameRecorder&)>;

}  // namespace

// The declaration lets QTest::addColumn and QFETCH carry the std::function through the data table.
Q_DECLARE_METATYPE(Change)

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Settings go to m_settings, which lives for the whole run, so every test shares one
        // temporary settings store.
        UseTemporarySettings(m_settings);
        QDir::setCurrent(m_files.path());  // "1.txt" of the saves lands here
    }
    void init()
    {
        // The recorders exist before the program starts, so every question it asks is already
        // answered. cleanup destroys them only after the program, because their hooks point back
        // at them.
        m_modals = std::make_unique<ModalRecorder>();
        m_names = std::make_unique<FileNameRecorder>();
        // Each test rewrites radio.sin from Fixture, so bytes saved by an earlier test never carry
        // over.
        m_path = WriteSinFile(m_files, QStringLiteral("radio.sin"), Fixture());
        m_app = StartApp({m_path});
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_app->GetView();
        m_frame->activateWindow();
        // The keys the tests press go to the active window, so the test waits until the frame has
        // become active.
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
    }
    void cleanup()
    {
        // Chinese is restored because eachChangeIsOneStep switches language, and a failed check
        // there can return while English is still chosen.
        UseLanguage(Language::kChinese);
        m_app.reset();
        m_names.reset();
        m_modals.reset();
    }

    // Each kind of change: undo gives back the saved bytes of before, redo those of after,
    // and the Edit menu names the step.
    void eachChangeIsOneStep_data()
    {
        // Each row is a change made through the interface, the step name the Edit menu should show
        // in Chinese and in English, and one byte of the saved file with the value the change
        // gives it.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("english");  // the step's name in English
        QTest::addColumn<int>("offset");       // a byte the change alters in the saved file
        QTest::addColumn<int>("value");

        QTest::newRow("cell") << Change([](CMainFrame*, CHaldenView* view, ModalRecorder&, const QTemporaryDir&,
                                           FileNameRecorder&) {
            // Row 3, column 1 is channel 3's receive frequency, which is the step name this row
            // expects.
            ClickGridCell(view->Grid(), 3, 1);
            TypeText("145.025");
            ClickGridCell(view->Grid(), 3, 3);  // leaving the cell commits it
        }) << "修改信道 3 接收频率"
                              << "Change Receive frequency of channel 3" << 0x31 << 0x25;
        QTest::newRow("tone cell, Enter")
            << Change([](CMainFrame*, CHaldenView* view, ModalRecorder&, const QTemporaryDir&, FileNameRecorder&) {
                   ClickGridCell(view->Grid(), 1, 4);
                   // Sets the tone combo's text directly, so Enter is what commits it.
                   view->Grid()->findChild<QComboBox*>("comboTone")->setEditText("D023N");
                   PressKey(Qt::Key_Return);
               })
            << "修改信道 1 发射信令"
            << "Change Transmit tone of channel 1" << 0x1A << 0x23;
        QTest::newRow("command word") << Change([](CMainFrame*, CHaldenView* view, ModalRecorder&, const QTemporaryDir&,
                                                   FileNameRecorder&) {
            // The field is focused first so the typed keys reach it, and Tab then leaves the
            // field, which ends the edit.
            view->CommandWordField()->setFocus();
            TypeText("1234");
            PressKey(Qt::Key_Tab);
        }) << "修改命令字"
                                      << "Change Command word" << 0x03 << 0x34;
        QTest::newRow("PTT-ID list") << Change([](CMainFrame*, CHaldenView* view, ModalRecorder&, const QTemporaryDir&,
                                                  FileNameRecorder&) {
            view->PttIdField()->setFocus();
            PressKey(Qt::Key_Down);
        }) << "修改PTTID"
                                     << "Change PTTID" << static_cast<int>(kSignalFlags) << 0x06;
        QTest::newRow("settings dialog OK") << Change([](CMainFrame* frame, CHaldenView*, ModalRecorder& modals,
                                                         const QTemporaryDir&, FileNameRecorder&) {
            // The hook runs inside the dialog's modal call. It picks squelch 9, clicks OK and
            // returns the dialog's own result, so the command sees the dialog accepted.
            modals.m_answer = [](QDialog& dialog) {
                auto* squelch = dialog.findChild<CSettingsCombo*>("squelch");
                squelch->setCurrentIndex(squelch->findText("9"));
                dialog.findChild<QPushButton*>("ok")->click();
                return dialog.result();
            };
            frame->ExecuteCommand(kCmdOptionalFunctions);
        }) << "修改可选功能"
                                            << "Change optional functions" << static_cast<int>(kSquelchLevel) << 9;
        QTest::newRow("CSV import") << Change([](CMainFrame* frame, CHaldenView*, ModalRecorder&,
                                                 const QTemporaryDir& files, FileNameRecorder& names) {
            // The file answer is queued before the command runs, so the import's open question
            // receives the CSV path. This is the only row whose change asks for a file name, which
            // the m_nAsked check below relies on.
            names.m_answers << WriteText(files, "list.csv",
                                         "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n"
                                         "4,A,146.520000,,0.000000,,88.5,NFM,S,1.0W\r\n");
            frame->ExecuteCommand(kCmdImportCsv);
        }) << "导入 1 个信道"
                                    << "Import 1 channel" << 0x42 << 0x65;
        // Channels 1 to 3 down one place: channel 1's record moves to channel 2's.
        QTest::newRow("move 3 channels") << Change([](CMainFrame* frame, CHaldenView* view, ModalRecorder&,
                                                      const QTemporaryDir&, FileNameRecorder&) {
            view->SelectChannels({1, 2, 3});
            frame->Command(kCmdMoveChannelsDown)->trigger();
        }) << "下移 3 个信道"
                                         << "Move 3 channels down" << 0x2D << 0x11;
    }
    void eachChangeIsOneStep()
    {
        QFETCH(Change, change);
        QFETCH(QString, step);
        QFETCH(QString, english);
        QFETCH(int, offset);
        QFETCH(int, value);
        CHaldenDoc* doc = m_app->GetDocument();
        QAction* undo = m_frame->Command(kCmdEditUndo);
        QAction* redo = m_frame->Command(kCmdEditRedo);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QString("撤销(&U)\tCtrl+Z"));
        // Saves once before the change, so that "before" holds the program's own output rather
        // than the fixture bytes.
        QVERIFY(m_app->OnFileSave());
        const QByteArray before = FileBytes(m_path);

        change(m_frame, m_view, *m_modals, m_files, *m_names);
        QVERIFY(doc->IsModified());
        // The whole change, however many keys or clicks it took, must be a single entry on the
        // undo stack.
        QCOMPARE(doc->UndoStack()->count(), 1);
        QCOMPARE(undo->text(), QString("撤销 %1(&U)\tCtrl+Z").arg(step));
        QCOMPARE(undo->toolTip(), "撤销 " + step);
        QVERIFY(m_app->OnFileSave());
        const QByteArray after = FileBytes(m_path);
        // The byte is cast to uint8_t before int, so a byte such as 0xFA compares as 250 and not
        // as -6.
        QCOMPARE(static_cast<int>(static_cast<std::uint8_t>(after[offset])), value);

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        // After undo the document differs from the file just saved with the change, so it counts
        // as modified.
        QVERIFY(doc->IsModified());  // the file holds the change now
        QCOMPARE(redo->text(), QString("重做 %1(&R)\tCtrl+Y").arg(step));
        QVERIFY(m_app->OnFileSave());
        QCOMPARE(FileBytes(m_path), before);
        // With one entry undone, nothing is left to undo.
        QVERIFY(!undo->isEnabled());

        PressKey(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(m_app->OnFileSave());
        QCOMPARE(FileBytes(m_path), after);
        // Undo followed by redo returns to the state of the last save, so the document must report
        // no change.
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo too
        QVERIFY(!doc->IsModified());                                   // back where it was saved
        QVERIFY(m_app->OnFileSave());
        QCOMPARE(FileBytes(m_path), after);
        // Offset 0x42 marks the CSV row. That row's import asks for a file name exactly once, and
        // undo and redo never ask again.
        QCOMPARE(m_names->m_nAsked, offset == 0x42 ? 1 : 0);

        // Recorded in Chinese, the step is named again in the language chosen, and back.
        UseLanguage(Language::kEnglish);
        // QTRY_COMPARE polls, because the texts change to the newly chosen language only after
        // events are processed.
        QTRY_COMPARE(undo->toolTip(), "Undo " + english);
        QCOMPARE(undo->text(), QString("&Undo %1\tCtrl+Z").arg(english));
        // Undoing here gives redo a step to name in English.
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(redo->text(), QString("&Redo %1\tCtrl+Y").arg(english));
        QCOMPARE(redo->toolTip(), "Redo " + english);
        UseLanguage(Language::kChinese);
        QTRY_COMPARE(redo->toolTip(), "重做 " + step);
        QCOMPARE(redo->text(), QString("重做 %1(&R)\tCtrl+Y").arg(step));
    }

    void modifiedFlagFollowsTheHistory()
    {
        CHaldenDoc* doc = m_app->GetDocument();
        // Channel 2's receive frequency is changed from the fixture's 146.00000 to 146.5.
        ClickGridCell(m_view->Grid(), 2, 1);
        TypeText("146.5");
        ClickGridCell(m_view->Grid(), 2, 3);
        QVERIFY(doc->IsModified());
        m_view->OnUndo();
        QVERIFY(!doc->IsModified());
        m_view->OnRedo();
        QVERIFY(doc->IsModified());
        // Keys typed into one field in one go are one step; typing them back away leaves no step.
        m_view->CommandWordField()->setFocus();
        TypeText("12");
        // The cell change is one entry, and the two keys typed into the field together make a
        // second.
        QCOMPARE(doc->UndoStack()->count(), 2);
        PressKey(Qt::Key_Backspace);
        PressKey(Qt::Key_Backspace);
        // Backspacing the typed text away removes the typing step itself, leaving only the cell
        // change.
        QCOMPARE(doc->UndoStack()->count(), 1);
        TypeText("7");
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        // The first undo takes back the "7" and leaves the field empty. The second undo takes back
        // the cell change.
        QCOMPARE(m_view->CommandWordField()->text(), QString());
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, 1), QString("146.00000"));
        // Both steps are undone, so the document matches the file it was loaded from.
        QVERIFY(!doc->IsModified());
    }

    // Undo never reaches past New or Open, and both ask before unsaved changes go.
    void newAndOpenAskAndEmptyTheHistory()
    {
        CHaldenDoc* doc = m_app->GetDocument();
        // Channel 5 is empty in the fixture, so the committed 145.50000 shows that the edit was
        // taken in.
        ClickGridCell(m_view->Grid(), 5, 1);
        TypeText("145.5");
        // Still in the editor: Ctrl+N commits it first, so it counts as a change.
        m_modals->m_nMessageAnswer = QMessageBox::Cancel;
        PressKey(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_modals->m_texts, QStringList{"是否保存对 radio.sin 的更改？"});
        QCOMPARE(m_view->Grid()->GetTextMatrix(5, 1), QString("145.50000"));
        // The answer stays set for the rest of this test. The Open question is answered No, which
        // discards the change, and Open then reads the queued path, whose channel 5 is empty.
        m_modals->m_nMessageAnswer = QMessageBox::No;
        m_names->m_answers << m_path;
        PressKey(Qt::Key_O, Qt::ControlModifier);
        // Open asked the second save question, because the change kept after the cancelled New was
        // still unsaved.
        QCOMPARE(m_modals->m_texts.size(), 2);
        QCOMPARE(m_view->Grid()->GetTextMatrix(5, 1), QString());
        QVERIFY(!doc->IsModified());
        QVERIFY(!m_frame->Command(kCmdEditUndo)->isEnabled());
        ClickGridCell(m_view->Grid(), 5, 1);
        TypeText("145.5");
        // The recorder still answers No, so New discards the new edit after the third question.
        PressKey(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_modals->m_texts.size(), 3);
        QCOMPARE(doc->UndoStack()->count(), 0);
        // Channel 1 is blank after New, while the fixture that was opened had a frequency there.
        QCOMPARE(m_view->Grid()->GetTextMatrix(1, 1), QString());
    }

    void saveCommitsTheOpenEditorOrKeepsARefusedOne()
    {
        ClickGridCell(m_view->Grid(), 2, 1);
        // "999" is refused, so Ctrl+S shows the input-error box and leaves the editor open with
        // the typed text.
        TypeText("999");
        PressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_modals->m_texts, QStringList{"输入数据错误，请按正确的格式及大小重新输入"});
        auto* editor = m_view->Grid()->findChild<QLineEdit*>("editCell");
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QString("999"));
        // The file still holds exactly the 1024 fixture bytes it was written with, so the refused
        // save wrote nothing.
        QCOMPARE(FileBytes(m_path), QByteArray(reinterpret_cast<const char*>(Fixture().data()), 1024));

        editor->setText("147.5");
        PressKey(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!editor->isVisible());
        // The four bytes at 0x20 are checked to show that the accepted text reached the file and
        // that the save left the document unmodified.
        QCOMPARE(FileBytes(m_path).mid(0x20, 4), QByteArray("\x00\x00\x75\x14", 4));
        QVERIFY(!m_app->GetDocument()->IsModified());
    }

    void escapeTakesBackTheTyping()
    {
        ClickGridCell(m_view->Grid(), 1, 1);
        TypeText("150");
        // Esc closes the editor and puts back 145.01250, so clicking another cell afterwards
        // commits nothing and the stack stays empty.
        PressKey(Qt::Key_Escape);
        QVERIFY(!m_view->IsCellEditorOpen());
        QCOMPARE(m_view->Grid()->GetTextMatrix(1, 1), QString("145.01250"));
        ClickGridCell(m_view->Grid(), 1, 2);
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
        // Typing in an open editor is what Ctrl+Z takes back first.
        ClickGridCell(m_view->Grid(), 1, 1);
        TypeText("146");
        // Clicking row 2 commits the 146 in row 1 as a step and then opens an editor on row 2
        // holding 147.
        ClickGridCell(m_view->Grid(), 2, 1);
        TypeText("147");
        // The first Ctrl+Z only discards the open editor's 147, so row 2 keeps 146.00000. The
        // second Ctrl+Z undoes row 1's committed step.
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_view->IsCellEditorOpen());
        QCOMPARE(m_view->Grid()->GetTextMatrix(1, 1), QString("146.00000"));
        QCOMPARE(m_view->Grid()->GetTextMatrix(2, 1), QString("146.00000"));
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_view->Grid()->GetTextMatrix(1, 1), QString("145.01250"));
    }

    void greyedWhileTheRadioIsBusy()
    {
        ClickGridCell(m_view->Grid(), 3, 1);
        TypeText("145.5");
        ClickGridCell(m_view->Grid(), 3, 3);
        QAction* undo = m_frame->Command(kCmdEditUndo);
        QVERIFY(undo->isEnabled());
        {
            // While the returned hold exists, undo is disabled and Ctrl+Z changes nothing. Leaving
            // the block destroys the hold and enables undo again.
            std::optional<RadioBusy::Hold> hold = m_view->RadioBusy().Take();
            QVERIFY(!undo->isEnabled());
            PressKey(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(m_view->Grid()->GetTextMatrix(3, 1), QString("145.50000"));
        }
        QVERIFY(undo->isEnabled());
    }

private:
    // The temporary folders are declared first, so they are destroyed after the program that uses
    // them. m_frame and m_view are not owned: they belong to m_app.
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    QString m_path;
    std::unique_ptr<ModalRecorder> m_modals;
    std::unique_ptr<FileNameRecorder> m_names;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
};

// QTEST_MAIN creates the application and runs every private slot in order. The included .moc file
// supplies the meta-object code the slots need.
QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
