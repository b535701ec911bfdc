// The three settings dialogs: what they show for an image, what OK and Cancel write, the
// typed-text rules of their lists, and their commands in the main window.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "dialogs/CDtmfDlg.h"
#include "dialogs/COptionalFunctionsDlg.h"
#include "dialogs/CSideKeyDlg.h"
#include "dialogs/SettingsControls.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "model/SinFile.h"

using namespace mr;

// Registering the factory type lets QTest data columns carry it, so one data-driven test runs its
// checks against all three dialog classes.
Q_DECLARE_METATYPE(std::function<std::unique_ptr<QDialog>(mr::RadioImage&)>)

namespace {

// Finds a list by object name. A missing name stops the whole run with qFatal, because every
// helper below uses the result without a null check.
CSettingsCombo* Combo(QDialog& dialog, const char* name)
{
    auto* combo = dialog.findChild<CSettingsCombo*>(QString::fromLatin1(name));
    if (!combo)
        qFatal("no list %s", name);
    return combo;
}

// Returns the field's current text; it is empty when the list shows no item, as the out-of-range
// checks below expect.
QString Shown(QDialog& dialog, const char* name)
{
    return Combo(dialog, name)->currentText();
}

QStringList Items(QDialog& dialog, const char* name)
{
    QStringList items;
    const CSettingsCombo* combo = Combo(dialog, name);
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Types key by key into the list's line edit, so the list's reaction to each edit runs as it would
// for a user; only editable lists have a line edit to type into.
void Type(QDialog& dialog, const char* name, const QString& text)
{
    QTest::keyClicks(Combo(dialog, name)->lineEdit(), text);
}

// Selects by exact item text through setCurrentIndex, with no typing. An absent item records a
// failure naming that text.
void Pick(QDialog& dialog, const char* name, const QString& item)
{
    CSettingsCombo* combo = Combo(dialog, name);
    const int index = combo->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
}

void Press(QDialog& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// Picks position as a user does: opens the drop-down list, moves to the item, presses Return.
void PickFromList(CSettingsCombo* combo, int position)
{
    // The popup may not be visible at once, so QTRY_VERIFY waits for it. Return on the list
    // commits the item along the popup's own path, and the second wait makes sure the popup has
    // closed before the caller reads the list.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(position, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

using DialogMaker = std::function<std::unique_ptr<QDialog>(RadioImage&)>;

// Gives a factory that builds the named dialog class over the image it is passed, so that data
// rows can name a dialog class.
template <class Dialog>
DialogMaker Make()
{
    return [](RadioImage& image) { return std::make_unique<Dialog>(image); };
}

}  // namespace

class SettingsDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Settings go to a temporary directory so that values stored in one run cannot show up in
    // another.
    void initTestCase() { UseTemporarySettings(m_settings); }

    void optionalFunctionsShowsAndWrites()
    {
        RadioImage image = NewDocumentImage();
        image[kOptionFlags] = 0xC4 | kOptVoiceChinese;  // alarm, battery save, scrambler: 0 bits
        // The values below are traced through the checks: power 25 shows "8" in the hidden power
        // list, and VOX gain 12 shows an empty field because no item matches it.
        image[kTxPowerLevel] = 25;
        image[kVoxGain] = 12;
        image[kSignalFlags] = 0xF7;  // every bit but the end tone
        // before proves that building and showing the dialog changes no byte before OK.
        const RadioImage before = image;
        COptionalFunctionsDlg dialog(image);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("可选功能"));
        QCOMPARE(Items(dialog, "alarm"), (QStringList{"关", "开"}));
        QCOMPARE(Items(dialog, "timeout").size(), 11);
        QCOMPARE(Shown(dialog, "alarm"), QString("关"));
        QCOMPARE(Shown(dialog, "battery-save"), QString("关"));
        QCOMPARE(Shown(dialog, "squelch"), QString("5"));
        QCOMPARE(Shown(dialog, "timeout"), QString("关"));
        QCOMPARE(Shown(dialog, "voice"), QString("中文"));
        QCOMPARE(Shown(dialog, "vox"), QString());
        QVERIFY(!dialog.findChild<QCheckBox*>("end-tone")->isChecked());
        QCOMPARE(Shown(dialog, "power"), QString("8"));
        QCOMPARE(Shown(dialog, "scrambler"), QString("开"));
        // The radio's three spare lists exist but are never shown.
        for (const char* hidden : {"power", "bandwidth", "scrambler"})
            QVERIFY(!Combo(dialog, hidden)->isVisible());
        for (const char* shown : {"timeout", "vox", "squelch", "alarm", "voice", "battery-save"})
            QVERIFY(Combo(dialog, shown)->isVisible());
        QVERIFY(image == before);

        Pick(dialog, "alarm", "开");
        Pick(dialog, "voice", "无");
        dialog.findChild<QCheckBox*>("end-tone")->setChecked(true);
        // OK writes every list back. The flags keep 0xC4, gain the alarm bit and lose the voice
        // bits for "无"; the hidden power list, showing "8", writes 24 over 25; VOX, with no item
        // shown, keeps 12; the end-tone box fills the one clear bit of 0xF7 to give 0xFF.
        Press(dialog, "ok");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(image[kOptionFlags], std::uint8_t(0xC4 | kOptAlarmTone));
        QCOMPARE(image[kTxPowerLevel], std::uint8_t(24));
        QCOMPARE(image[kVoxGain], std::uint8_t(12));
        QCOMPARE(image[kSignalFlags], std::uint8_t(0xFF));
    }

    void typingIntoTheLists()
    {
        RadioImage image = NewDocumentImage();
        // VOX gain 3 is the byte that OK must leave alone after typing into the VOX list.
        image[kVoxGain] = 3;
        COptionalFunctionsDlg dialog(image);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Four lists jump to a fixed item on any typing, even one they already show.
        Type(dialog, "timeout", "x");
        QCOMPARE(Combo(dialog, "timeout")->lineEdit()->text(), QString("60s"));
        Type(dialog, "alarm", "7");
        QCOMPARE(Combo(dialog, "alarm")->lineEdit()->text(), QString("开"));
        Type(dialog, "squelch", "12");
        QCOMPARE(Combo(dialog, "squelch")->lineEdit()->text(), QString("4"));
        // The power list is hidden, so instead of key clicks its text is cleared and textEdited is
        // emitted by hand with "1", as one keystroke would; the list still jumps to "9".
        Combo(dialog, "power")->lineEdit()->setText("");
        emit Combo(dialog, "power")->lineEdit()->textEdited("1");
        QCOMPARE(Combo(dialog, "power")->lineEdit()->text(), QString("9"));
        // The others keep what was typed and select nothing: OK leaves VOX and voice alone
        // and switches battery save on.
        Type(dialog, "vox", "5");
        Type(dialog, "voice", "a");
        Pick(dialog, "battery-save", "关");
        Type(dialog, "battery-save", "b");
        // Typed text adds no item: the VOX list still holds 10 items, and its field reads "35"
        // after "5" was typed.
        QCOMPARE(Combo(dialog, "vox")->lineEdit()->text(), QString("35"));
        QCOMPARE(Combo(dialog, "vox")->count(), 10);
        // State reads the dialog without writing to the image; kNoSelection in all three lists is
        // why OK skips VOX and voice.
        const OptionalFunctionsState state = dialog.State();
        QCOMPARE(state.vox, kNoSelection);
        QCOMPARE(state.voice, kNoSelection);
        QCOMPARE(state.batterySave, kNoSelection);
        // Return triggers the default button; the result check shows that button is OK.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Traced: timeout "60s" stores 2, squelch "4" stores 4, hidden power "9" stores 27; VOX
        // keeps 3 and the voice bits keep the new document's English setting.
        QCOMPARE(image[kTxTimeout], std::uint8_t(2));
        QCOMPARE(image[kSquelchLevel], std::uint8_t(4));
        QCOMPARE(image[kTxPowerLevel], std::uint8_t(27));
        QCOMPARE(image[kVoxGain], std::uint8_t(3));
        QCOMPARE(image[kOptionFlags] & kOptVoiceAnnounceMask, int(kOptVoiceEnglish));
        QVERIFY(image[kOptionFlags] & kOptBatterySave);
    }

    // Picking an item from a list, the one it had selected or another, always selects that
    // item, whatever was typed into the list's field before: OK stores the item picked.
    void pickingAfterTypingSelectsTheItem_data()
    {
        // Each row pairs a factory for one dialog class with the object name of one list in it.
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("list");
        const char* const optional[] = {"timeout", "vox", "squelch", "alarm", "voice", "battery-save"};
        for (const char* list : optional)
            QTest::newRow(list) << Make<COptionalFunctionsDlg>() << QString(list);
        for (const char* list : {"side-key-2-short", "side-key-2-long", "side-key-3-short", "side-key-3-long"})
            QTest::newRow(list) << Make<CSideKeyDlg>() << QString(list);
        for (const char* list : {"dtmf-first-delay", "dtmf-interval", "dtmf-delay"})
            QTest::newRow(list) << Make<CDtmfDlg>() << QString(list);
    }

    void pickingAfterTypingSelectsTheItem()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, list);
        const QByteArray name = list.toLatin1();
        RadioImage start = NewDocumentImage();
        // With battery save cleared and VOX gain 2, those lists start on a real item; the test
        // needs currentIndex to be at least 0.
        start[kOptionFlags] &= ~kOptBatterySave;  // battery save shows "关"
        start[kVoxGain] = 2;
        // other 0 picks the item already shown and other 1 the next one, wrapping past the end:
        // shown 3 in a four-item list gives picked 0.
        for (int other : {0, 1}) {
            RadioImage image = start;
            std::unique_ptr<QDialog> dialog = make(image);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            CSettingsCombo* combo = Combo(*dialog, name);
            // The DTMF lists take no typing at all.
            if (combo->isEditable())
                Type(*dialog, name, "x");
            const int shown = combo->currentIndex();
            QVERIFY(shown >= 0);
            const int picked = other ? (shown + 1) % combo->count() : shown;
            PickFromList(combo, picked);
            QCOMPARE(combo->Position(), picked);
            QCOMPARE(combo->currentText(), combo->itemText(picked));
            Press(*dialog, "ok");

            // The same item chosen without typing gives the same bytes.
            RadioImage expected = start;
            // The reference dialog starts from the same image and gets the same index with no
            // typing; its bytes are what the typed-then-picked dialog must match.
            std::unique_ptr<QDialog> reference = make(expected);
            Combo(*reference, name)->setCurrentIndex(picked);
            Press(*reference, "ok");
            // Each pass builds new dialogs from start, so the first pass cannot affect the second.
            QVERIFY2(image == expected, other ? "another item" : "the item selected before");
        }
    }

    void typingAnItemsTextSelectsIt_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("list");
        for (const char* list : {"vox", "voice", "battery-save"})
            QTest::newRow(list) << Make<COptionalFunctionsDlg>() << QString(list);
        for (const char* list : {"side-key-2-short", "side-key-3-long"})
            QTest::newRow(list) << Make<CSideKeyDlg>() << QString(list);
    }

    // The field reads as an item after typing: OK stores that item, as if it were picked.
    void typingAnItemsTextSelectsIt()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, list);
        const QByteArray name = list.toLatin1();
        RadioImage start = NewDocumentImage();
        start[kOptionFlags] &= ~kOptBatterySave;  // battery save shows "关"
        // offset 0 commits the shown item's text and offset 1 the next item's.
        for (int offset : {0, 1}) {
            RadioImage image = start;
            std::unique_ptr<QDialog> dialog = make(image);
            CSettingsCombo* combo = Combo(*dialog, name);
            // std::max turns an index of -1, a list showing no item, into 0 before adding the
            // offset and wrapping by the count.
            const int item = (std::max(0, combo->currentIndex()) + offset) % combo->count();
            // Chinese arrives from an input method as one committed string.
            combo->lineEdit()->selectAll();
            // The event goes straight to the line edit of a dialog never shown; the list must
            // react to the committed text alone.
            QInputMethodEvent typed;
            typed.setCommitString(combo->itemText(item));
            QCoreApplication::sendEvent(combo->lineEdit(), &typed);
            QCOMPARE(combo->currentText(), combo->itemText(item));
            QCOMPARE(combo->Position(), item);
            Press(*dialog, "ok");

            RadioImage expected = start;
            std::unique_ptr<QDialog> reference = make(expected);
            Combo(*reference, name)->setCurrentIndex(item);
            Press(*reference, "ok");
            QVERIFY2(image == expected, offset ? "another item's text" : "the shown item's text");
        }
        // Text that is no item still leaves the list without a selection.
        RadioImage image = start;
        std::unique_ptr<QDialog> dialog = make(image);
        // "q" matches no item in these lists, so Position must report kNoSelection.
        Type(*dialog, name, "q");
        QCOMPARE(Combo(*dialog, name)->Position(), kNoSelection);
    }

    void sideKeysShowAndWrite()
    {
        RadioImage image = NewDocumentImage();
        CSideKeyDlg dialog(image);
        // The dialog is never shown here; its titles, items and current text are checked as built.
        QCOMPARE(dialog.windowTitle(), QString("侧键功能"));
        QStringList groups;
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
            groups << box->title();
        // Sorting makes the comparison independent of findChildren's order; the first title keeps
        // its trailing space as the dialog builds it.
        groups.sort();
        QCOMPARE(groups, (QStringList{"侧键功能2： ", "侧键功能3："}));
        QCOMPARE(Items(dialog, "side-key-2-short"),
                 (QStringList{"无", "监听", "扫描  开/关", "扫描暂时取消", "高/低 功率", "脱网", "频率反转",
                              "声控 开/关", "扰频器 开/关"}));
        QCOMPARE(Shown(dialog, "side-key-2-short"), QString("监听"));
        QCOMPARE(Shown(dialog, "side-key-2-long"), QString("扫描  开/关"));
        QCOMPARE(Shown(dialog, "side-key-3-short"), QString("声控 开/关"));
        QCOMPARE(Shown(dialog, "side-key-3-long"), QString("扰频器 开/关"));
        Pick(dialog, "side-key-2-short", "扰频器 开/关");
        Pick(dialog, "side-key-2-long", "无");
        Type(dialog, "side-key-3-short", "q");  // no selection: the short press keeps 7
        Pick(dialog, "side-key-3-long", "无");
        Press(dialog, "ok");
        // Short press goes in the high nibble, long press in the low one. Key 2: "扰频器 开/关" is item
        // 8 and "无" is 0, giving 0x80. Key 3: the short press keeps 7 and "无" gives 0, so 0x70.
        QCOMPARE(image[kSideKey2], std::uint8_t(0x80));
        QCOMPARE(image[kSideKey3], std::uint8_t(0x70));

        // In 0xA3 the high nibble 10 is past the nine items, so the short list shows nothing; the
        // low nibble 3 shows the fourth item, "扫描暂时取消".
        image[kSideKey2] = 0xA3;
        CSideKeyDlg outOfRange(image);
        QCOMPARE(Shown(outOfRange, "side-key-2-short"), QString());
        QCOMPARE(Shown(outOfRange, "side-key-2-long"), QString("扫描暂时取消"));
    }

    void dtmfShowsAndWrites()
    {
        RadioImage image = NewDocumentImage();
        {
            // This dialog lives only inside the block, so the second dialog below can reuse the
            // name over the same image.
            CDtmfDlg dialog(image);
            QCOMPARE(dialog.windowTitle(), QString("DTMF 设置"));
            QVERIFY(!Combo(dialog, "dtmf-first-delay")->isEditable());
            QVERIFY(dialog.findChild<QCheckBox*>("dtmf-side-tone")->isChecked());
            // New-document values; each delay list has 90 items, the last being "6400ms".
            QCOMPARE(Shown(dialog, "dtmf-first-delay"), QString("50ms"));
            QCOMPARE(Shown(dialog, "dtmf-interval"), QString("25ms"));
            QCOMPARE(Shown(dialog, "dtmf-delay"), QString("25ms"));
            QCOMPARE(Items(dialog, "dtmf-first-delay").size(), 90);
            QCOMPARE(Items(dialog, "dtmf-delay").last(), QString("6400ms"));
            Pick(dialog, "dtmf-first-delay", "4500ms");
            Pick(dialog, "dtmf-interval", "6400ms");
            dialog.findChild<QCheckBox*>("dtmf-side-tone")->setChecked(false);
            Press(dialog, "ok");
        }
        // "4500ms" stores 90 and "6400ms" stores 255; the untouched digit delay stays 0, and with
        // side tone cleared the flag byte reads 0x01.
        QCOMPARE(image[kDtmfFirstDelay], std::uint8_t(90));
        QCOMPARE(image[kDtmfInterval], std::uint8_t(255));
        QCOMPARE(image[kDtmfDigitDelay], std::uint8_t(0));
        QCOMPARE(image[kSignalFlags], std::uint8_t(0x01));

        // 91 matches no item, so the list shows nothing, and OK then writes 0 in its place.
        image[kDtmfFirstDelay] = 91;
        CDtmfDlg dialog(image);
        QCOMPARE(Shown(dialog, "dtmf-first-delay"), QString());
        Press(dialog, "ok");
        QCOMPARE(image[kDtmfFirstDelay], std::uint8_t(0));
    }

    void cancelAndEscapeWriteNothing()
    {
        RadioImage image = NewDocumentImage();
        const RadioImage before = image;
        COptionalFunctionsDlg options(image);
        // Every list moves to its last item and end tone is switched on, so any write on Cancel
        // would change bytes.
        for (const char* name : {"timeout", "vox", "squelch", "alarm", "voice", "battery-save"})
            Combo(options, name)->setCurrentIndex(Combo(options, name)->count() - 1);
        options.findChild<QCheckBox*>("end-tone")->setChecked(true);
        // Three ways out are covered: the Cancel button, Esc on a shown dialog, and reject called
        // directly.
        Press(options, "cancel");
        QCOMPARE(options.result(), int(QDialog::Rejected));
        CSideKeyDlg keys(image);
        for (const char* name : {"side-key-2-short", "side-key-2-long", "side-key-3-short", "side-key-3-long"})
            Combo(keys, name)->setCurrentIndex(0);
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        QTest::keyClick(&keys, Qt::Key_Escape);
        QCOMPARE(keys.result(), int(QDialog::Rejected));
        CDtmfDlg dtmf(image);
        Pick(dtmf, "dtmf-delay", "100ms");
        dtmf.findChild<QCheckBox*>("dtmf-side-tone")->setChecked(false);
        dtmf.reject();
        // All three dialogs share image, so one comparison covers all of them.
        QVERIFY(image == before);
    }

    void commandsMarkTheDocumentAndAreGreyedWhileBusy()
    {
        QTemporaryDir dir;
        // The recorders are made before the application so its dialogs and file prompts reach
        // them; dir receives the saved file.
        ModalRecorder modals;
        FileNameRecorder files;
        auto app = StartApp();
        QVERIFY(app);
        CMainFrame* frame = app->GetMainWnd();
        CHaldenDoc* document = app->GetDocument();
        QCOMPARE(frame->Command(kCmdOptionalFunctions)->statusTip(), QString("设置整机参数功能"));
        QCOMPARE(frame->Command(kCmdSideKey)->statusTip(), QString("设置侧键功能"));

        // OK without a change, and Cancel after one, leave the document unmodified.
        modals.m_answer = [](QDialog& dialog) {
            dialog.findChild<QPushButton*>("ok")->click();
            return dialog.result();
        };
        // OK with nothing changed must leave the document unmodified.
        QVERIFY(frame->ExecuteCommand(kCmdSideKey));
        QCOMPARE(modals.m_titles, QStringList{"侧键功能"});
        QVERIFY(!document->IsModified());
        modals.m_answer = [](QDialog& dialog) {
            // Index 9 changes the digit delay in the dialog only; answering Rejected without OK
            // must leave the byte at 0.
            Combo(dialog, "dtmf-delay")->setCurrentIndex(9);
            return static_cast<int>(QDialog::Rejected);
        };
        QVERIFY(frame->ExecuteCommand(kCmdDtmf));
        QVERIFY(!document->IsModified());
        QCOMPARE(document->Image()[kDtmfDigitDelay], std::uint8_t(0));

        // While the radio is busy the three commands are greyed and do nothing.
        {
            // The hold keeps the radio busy until the optional is destroyed at the end of the
            // block; an empty optional fails the verify.
            std::optional<RadioBusy::Hold> hold = app->GetView()->RadioBusy().Take();
            QVERIFY(hold);
            for (int id : {kCmdOptionalFunctions, kCmdSideKey, kCmdDtmf}) {
                QVERIFY(!frame->Command(id)->isEnabled());
                frame->ExecuteCommand(id);
            }
            // Still only the two earlier dialogs, so none of the three greyed commands opened one.
            QCOMPARE(modals.m_titles.size(), 2);
        }
        // Once the hold is released the commands are enabled again.
        QVERIFY(frame->Command(kCmdDtmf)->isEnabled());

        // OK with a change marks the document; closing then offers to save it.
        modals.m_answer = [](QDialog& dialog) {
            // Only the optional-functions dialog gets a change; any other modal is accepted as it
            // is.
            if (dialog.windowTitle() == "可选功能") {
                Pick(dialog, "squelch", "9");
                dialog.findChild<QPushButton*>("ok")->click();
            }
            return static_cast<int>(QDialog::Accepted);
        };
        QVERIFY(frame->ExecuteCommand(kCmdOptionalFunctions));
        QVERIFY(document->IsModified());
        QCOMPARE(document->Image()[kSquelchLevel], std::uint8_t(9));
        const QString path = dir.filePath("changed.sin");
        // The queued path answers the file prompt that saving raises while closing.
        files.m_answers << path;
        frame->close();
        QVERIFY(!frame->isVisible());
        QCOMPARE(modals.m_texts, QStringList{"是否保存对 Write Data 的更改？"});
        // Reads the saved file back; a failed load reports its error text.
        RadioImage saved{};
        Message error;
        QVERIFY2(LoadSinFile(path.toStdString(), saved, error), CanonicalText(error).c_str());
        QCOMPARE(saved[kSquelchLevel], std::uint8_t(9));
        // Saving on close clears the modified flag.
        QVERIFY(!document->IsModified());
    }

    void modifiedDocumentAsksBeforeNew()
    {
        ModalRecorder modals;
        FileNameRecorder files;
        auto app = StartApp();
        QVERIFY(app);
        CHaldenDoc* document = app->GetDocument();
        // The byte is set directly and the flag raised, so the document counts as modified without
        // any dialog.
        document->Image()[kVoxGain] = 5;
        document->SetModifiedFlag();
        // Cancel keeps the document as it is; "否" drops the change.
        modals.m_nMessageAnswer = QMessageBox::Cancel;
        // Cancel to the save question keeps both the value and the flag.
        app->OnFileNew();
        QCOMPARE(document->Image()[kVoxGain], std::uint8_t(5));
        QVERIFY(document->IsModified());
        modals.m_nMessageAnswer = QMessageBox::No;
        app->OnFileNew();
        // "否" drops the change: New resets VOX gain to 0 and clears the flag, and no file name is
        // asked for.
        QCOMPARE(document->Image()[kVoxGain], std::uint8_t(0));
        QVERIFY(!document->IsModified());
        QCOMPARE(modals.m_texts.size(), 2);
        QCOMPARE(files.m_nAsked, 0);
        app->OnFileNew();
        QCOMPARE(modals.m_texts.size(), 2);  // an unmodified document is not asked about
    }

private:
    // Holds the temporary settings directory for every test in this class.
    QTemporaryDir m_settings;
};

QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"
