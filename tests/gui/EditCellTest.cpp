// Editing the channel table in place: which editor a key or a click opens and what it
// holds, the Enter key's walk, committing by leaving a cell, and the boxes on the way.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "EditTestSupport.h"
#include "GuiTestSupport.h"
#include "desktop/MessageBoxes.h"
#include "editor/CMSFlexGrid.h"
#include "model/FormTexts.h"

using namespace mr;

namespace {

// Caption expected on every warning box; the name is stored as UTF-8, hence fromUtf8.
const QString kApp = QString::fromUtf8(kAppName);
// Texts of a row after only 145.0125 is entered as its receive frequency: the transmit cell copies
// it in five-decimal form, both tones read OFF, and the last four columns take the values a new
// channel starts with.
const QStringList kNewRow{"145.01250", "145.01250", "OFF", "OFF", "否", "高", "宽", "是"};

// Where the current cell is and which editor is open over it.
QString Where(const EditBench& bench)
{
    // Gives "row,col name", with "-" when no editor is visible; row 1, column 3 under the tone
    // combo gives "1,3 comboTone".
    const QWidget* editor = bench.OpenEditor();
    return QStringLiteral("%1,%2 %3")
        .arg(bench.Grid()->GetRow())
        .arg(bench.Grid()->GetCol())
        .arg(editor ? editor->objectName() : QStringLiteral("-"));
}

// Channel 1 at 145.01250 MHz both ways, "67.0" / "D023N", busy lock on, high, wide, scan.
RadioImage OneChannelImage()
{
    // Only channel 1 is filled, so every other row of the table stays empty.
    RadioImage image = NewDocumentImage();
    SetChannel(image, 1, {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0x70, 0x06, 0x23, 0x80, 0x18});
    return image;
}

}  // namespace

// Each test gets a fresh message log and form, built in init and released in cleanup, inside a
// temporary current directory.
class EditCellTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Nothing here may leave a "1.txt" in the source or build tree.
        QVERIFY(m_dir.isValid());
        // Saved so cleanup can restore it once the test leaves the temporary directory.
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // The log comes first so its modal hook is in place before the form is built and can
        // answer any box shown while it starts.
        m_log = std::make_unique<MessageLog>();
        m_bench = std::make_unique<EditBench>();
        // Tests that type without focusing the grid rely on the form giving some widget focus at
        // start-up.
        QVERIFY(QApplication::focusWidget());
    }
    void cleanup()
    {
        // Form before log: the log's destructor replaces the hook, so boxes raised while the form
        // closes still reach it.
        m_bench.reset();
        m_log.reset();
        QDir::setCurrent(m_oldCurrent);
    }

    void enterWalksReceiveTransmitTonesBusyLockThenNextRow()
    {
        EditBench& b = *m_bench;
        // With no cell being edited, the menu command only warns, and the grid keeps focus at row
        // 1, column 1.
        m_view()->OnEditChannel();
        QCOMPARE(m_log->m_boxes.size(), 1);
        QCOMPARE(m_log->m_boxes[0].text, QString("Please directly double click inside the table"));
        QCOMPARE(m_log->m_boxes[0].caption, kApp);
        QCOMPARE(m_log->m_boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(QApplication::focusWidget(), b.Grid());
        QCOMPARE(Where(b), QString("1,1 -"));

        // On the grid itself Enter moves one cell right and opens nothing.
        b.Enter();
        QCOMPARE(Where(b), QString("1,2 -"));
        b.Press(Qt::Key_Left);
        QCOMPARE(Where(b), QString("1,1 -"));

        // A digit typed on the grid opens the line editor over the current cell, holding that
        // digit and what follows.
        b.Type("145.0125");
        QCOMPARE(Where(b), QString("1,1 editCell"));
        // Each Enter commits the cell and opens the next column's editor; after busy lock (column
        // 5) it skips power, width and scan add and wraps to row 2's receive cell.
        const QStringList walk{"1,2 editCell", "1,3 comboTone", "1,4 comboTone", "1,5 comboBusyLock", "2,1 editCell"};
        for (const QString& expected : walk) {
            b.Enter();
            QCOMPARE(Where(b), expected);
            // For an editable combo the focus sits in its inner line edit, hence the ancestor
            // check.
            QVERIFY(b.OpenEditor()->hasFocus() || b.OpenEditor()->isAncestorOf(QApplication::focusWidget()));
        }
        // Only the receive frequency was typed, yet the whole row is filled and no further box
        // appeared.
        QCOMPARE(b.RowTexts(1), kNewRow);
        QVERIFY(m_log->m_boxes.size() == 1);
        // The next row's empty receive cell opens empty.
        QCOMPARE(b.EditorText(), QString());
    }

    void editorsOpenOverTheCellShowingItsText()
    {
        EditBench& b = *m_bench;
        m_doc()->Image() = OneChannelImage();
        m_view()->OnInitialUpdate();
        // One text per column from receive frequency to scan add, indexed by col - 1 because the
        // receive column is column 1.
        const QStringList shown{"145.01250", "145.01250", "67.0", "D023N", "是", "高", "宽", "是"};
        for (int col = kColRxFreq; col <= kColScanAdd; ++col) {
            b.ClickCell(1, col);
            QWidget* editor = b.OpenEditor();
            QVERIFY(editor);
            QCOMPARE(b.EditorText(), shown[col - 1]);
            const QRect cell = b.Grid()->visualRect(b.Grid()->model()->index(1, col));
            // The editor's top-left corner must sit within 2 pixels of the cell's; on failure the
            // message shows the current cell and editor.
            QVERIFY2(qAbs(editor->x() - cell.x()) <= 2 && qAbs(editor->y() - cell.y()) <= 2, qPrintable(Where(b)));
            // Drawn over the grid: the editor is what the cell's middle shows.
            QWidget* top = b.Grid()->viewport()->childAt(cell.center());
            // childAt may return an inner child of a composite editor, such as a combo's line
            // edit.
            QVERIFY(top == editor || editor->isAncestorOf(top));
        }
        // The text fields open with everything selected, ready to be typed over.
        b.ClickCell(1, kColTxTone);
        // Tone combos are editable, so their selected text lives in the inner line edit.
        QCOMPARE(static_cast<QComboBox*>(b.OpenEditor())->lineEdit()->selectedText(), QString("D023N"));
        b.ClickCell(1, kColRxFreq);
        QCOMPARE(static_cast<QLineEdit*>(b.OpenEditor())->selectedText(), QString("145.01250"));
        // Clicking through every cell and back commits nothing new.
        b.ClickCell(2, kColRxFreq);
        QCOMPARE(b.RowTexts(1), shown);
        QVERIFY(m_log->m_boxes.isEmpty());
    }

    // Alt and Meta keys are for the menu bar: they never type into an open editor, so
    // leaving the cell keeps what it held.
    void altKeysNeverTypeIntoAnEditor()
    {
        EditBench& b = *m_bench;
        m_doc()->Image() = OneChannelImage();
        m_view()->OnInitialUpdate();
        const QStringList shown{"145.01250", "145.01250", "67.0", "D023N", "是", "高", "宽", "是"};
        // One line editor and one editable combo are tried.
        for (int col : {kColRxFreq, kColRxTone}) {
            b.ClickCell(1, col);
            QVERIFY(b.OpenEditor());
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            // Sent straight to the focused widget so the modifiers reach the editor with each key.
            QTest::keyClick(focus, Qt::Key_D, Qt::AltModifier);
            QTest::keyClick(focus, Qt::Key_5, Qt::AltModifier);
            QTest::keyClick(focus, Qt::Key_E, Qt::MetaModifier);
            QCOMPARE(b.EditorText(), shown[col - 1]);
            // Leaving the cell commits whatever the editor still holds; the row check below shows
            // nothing changed.
            b.ClickCell(2, col);
        }
        QCOMPARE(b.RowTexts(1), shown);
        QVERIFY(m_log->m_boxes.isEmpty());
    }

    void leavingACellCommitsIt()
    {
        EditBench& b = *m_bench;
        // The fresh document has empty rows, so the typed frequency starts a new channel in row 1.
        b.ClickCell(1, kColRxFreq);
        b.Type("145.0125");
        // Clicking another cell commits the receive frequency and fills the rest of the row,
        // matching kNewRow.
        b.ClickCell(1, kColRxTone);
        QCOMPARE(b.RowTexts(1), kNewRow);
        QCOMPARE(Where(b), QString("1,3 comboTone"));

        // Typed in lower case, stored as "D023N", as the row check below shows.
        b.Type("d023n");
        b.ClickCell(1, kColTxTone);
        b.Type("67");  // no list entry: not completed to "67.0"
        b.ClickCell(1, kColBusyLock);
        // Up on the busy-lock combo and Down on the width combo each switch to the other entry;
        // the row check below shows both.
        b.Press(Qt::Key_Up);
        b.ClickCell(1, kColWidth);
        b.Press(Qt::Key_Down);
        b.ClickCell(3, kColRxTone);  // a row without a frequency
        b.Press(Qt::Key_Down);
        b.ClickCell(3, kColBusyLock);
        b.Press(Qt::Key_Up);
        b.ClickCell(1, kColTxFreq);
        // The transmit tone keeps "OFF" because "67" matched no entry of the tone list.
        QCOMPARE(b.RowTexts(1), (QStringList{"145.01250", "145.01250", "D023N", "OFF", "是", "高", "窄", "是"}));
        // Row 3 has no frequency, so the tone and busy-lock choices made there left it blank in
        // every column.
        QCOMPARE(b.RowTexts(3), (QStringList{"", "", "", "", "", "", "", ""}));

        // A tone cell clicked and left keeps its tone.
        b.ClickCell(1, kColRxTone);
        QCOMPARE(b.EditorText(), QString("D023N"));
        b.ClickCell(2, kColRxFreq);
        // Read from the grid once the editor has closed on leaving.
        QCOMPARE(b.Grid()->GetTextMatrix(1, kColRxTone), QString("D023N"));
        QVERIFY(m_log->m_boxes.isEmpty());
    }

    void rejectedFrequencies_data()
    {
        // band is the index set on the form's band field; typed goes into row 1's receive cell;
        // byEnter commits with Enter instead of clicking row 2; texts lists the boxes in order;
        // cell and after are the receive text and Where() result afterwards.
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("after");

        // The two step messages differ only in the case of one K: leaving the cell shows the
        // first, Enter the second.
        const QString step = "输入数据错误，请按6.25K/5k/2.5k的倍数重新输入";
        const QString stepEnter = "输入数据错误，请按6.25K/5k/2.5K的倍数重新输入";
        // Shown for values below 60 MHz or above 600 MHz, whichever band is chosen.
        const QString range = "输入数据错误，请按正确的格式及大小重新输入";
        // Leaving the cell checks the band and then the step, showing both boxes; the cell ends
        // empty and the move to row 2 still happens.
        QTest::newRow("leave: outside band and off step")
            << 4 << "145.0025" << false << QStringList{"Out of range!", step} << ""
            << "2,1 editCell";
        // A step failure on Enter still moves on to the transmit cell.
        QTest::newRow("enter: off step") << 0 << "145.0025" << true << QStringList{stepEnter} << ""
                                         << "1,2 editCell";
        // A band failure on Enter keeps the editor over the same cell, emptied of the rejected
        // text.
        QTest::newRow("enter: outside band keeps the editor open")
            << 4 << "145.00000" << true << QStringList{"Out of range!"} << ""
            << "1,1 editCell";
        QTest::newRow("leave: below 60 MHz") << 0 << "59.99999" << false << QStringList{range} << ""
                                             << "2,1 editCell";
        QTest::newRow("enter: above 600 MHz") << 5 << "600.00001" << true << QStringList{range} << ""
                                              << "1,2 editCell";
        // Digits beyond 10 Hz are cut, not rounded: 145.006259 becomes 145.00625 rather than
        // 145.00626, and no box appears.
        QTest::newRow("leave: checked value, truncated to 10 Hz")
            << 0 << "145.006259" << false << QStringList{} << "145.00625"
            << "2,1 editCell";
        // Band index 4 accepts 435.00625 though it refuses 145.00000.
        QTest::newRow("enter: inside band 400-470") << 4 << "435.00625" << true << QStringList{} << "435.00625"
                                                    << "1,2 editCell";
    }
    void rejectedFrequencies()
    {
        QFETCH(int, band);
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(QStringList, texts);
        QFETCH(QString, cell);
        QFETCH(QString, after);
        EditBench& b = *m_bench;
        // Chosen before typing, so the frequency is checked against this band.
        m_view()->BandField()->setCurrentIndex(band);
        b.ClickCell(1, kColRxFreq);
        b.Type(typed);
        if (byEnter)
            b.Enter();
        else
            b.ClickCell(2, kColRxFreq);

        QCOMPARE(m_log->Texts(), texts);
        for (const ShownBox& box : m_log->m_boxes) {
            // Only the band box has its own caption and an information icon; every other box is a
            // warning under the application name.
            const bool prompt = box.text == "Out of range!";
            QCOMPARE(box.caption, prompt ? QString("Prompt") : kApp);
            QCOMPARE(box.icon, prompt ? QMessageBox::Information : QMessageBox::Warning);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QCOMPARE(b.Grid()->GetTextMatrix(1, kColRxFreq), cell);
        QCOMPARE(Where(b), after);
        // When the editor stayed open it must have been emptied of the rejected text.
        if (after == "1,1 editCell")
            QCOMPARE(b.EditorText(), QString());
        // A rejected value leaves the new row empty; an accepted one fills its defaults.
        QCOMPARE(b.Grid()->GetTextMatrix(1, kColScanAdd), cell.isEmpty() ? QString() : QString("是"));
    }

    void emptiedFrequencies_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("emptied");
        // Leaving both cells empties the whole row; with Enter, power, width and scan add keep
        // their values.
        QTest::newRow("leaving the cells")
            << false << "输入数据错误，请按6.25K/5k/2.5k的倍数重新输入" << QStringList{"", "", "", "", "", "", "", ""};
        QTest::newRow("with Enter") << true << "输入数据错误，请按6.25K/5k/2.5K的倍数重新输入"
                                    << QStringList{"", "", "", "", "", "高", "宽", "是"};
    }
    void emptiedFrequencies()
    {
        QFETCH(bool, byEnter);
        QFETCH(QString, step);
        QFETCH(QStringList, emptied);
        EditBench& b = *m_bench;
        m_doc()->Image() = OneChannelImage();
        m_view()->OnInitialUpdate();

        // A rejected receive frequency takes the receive tone with it; the rest stays.
        b.ClickCell(1, kColRxFreq);
        // 145.0025 is off step, so the receive frequency is refused.
        b.Type("145.0025");
        if (byEnter)
            b.Enter();
        else
            b.ClickCell(1, kColTxFreq);
        QCOMPARE(m_log->Texts(), QStringList{step});
        QCOMPARE(b.RowTexts(1), (QStringList{"", "145.01250", "", "D023N", "是", "高", "宽", "是"}));

        // The transmit frequency deleted too: the row is left without frequencies or tones.
        QCOMPARE(Where(b), QString("1,2 editCell"));
        b.Press(Qt::Key_Delete);  // the cell's text opened selected
        if (byEnter)
            b.Enter();
        else
            b.ClickCell(2, kColRxFreq);
        QCOMPARE(b.RowTexts(1), emptied);
        // Emptying the transmit frequency raises no box of its own; the step box is still the only
        // one.
        QCOMPARE(m_log->m_boxes.size(), 1);
    }

    void typedCharacterOpensTheColumnsEditor_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("editor");
        // Power, column 6, is the one column where a typed character opens no editor.
        QTest::newRow("receive") << 1 << "editCell";
        QTest::newRow("transmit") << 2 << "editCell";
        QTest::newRow("receive tone") << 3 << "comboTone";
        QTest::newRow("transmit tone") << 4 << "comboTone";
        QTest::newRow("busy lock") << 5 << "comboBusyLock";
        QTest::newRow("power opens nothing") << 6 << "-";
        QTest::newRow("width") << 7 << "comboWidth";
        QTest::newRow("scan add") << 8 << "comboScanAdd";
    }
    void typedCharacterOpensTheColumnsEditor()
    {
        QFETCH(int, col);
        QFETCH(QString, editor);
        EditBench& b = *m_bench;
        m_doc()->Image() = OneChannelImage();
        m_view()->OnInitialUpdate();
        // The grid needs focus so the typed key reaches it rather than the widget focused at
        // start-up.
        b.Grid()->setFocus();
        // The row stays at 1, the current row of a freshly filled form.
        b.Grid()->SetCol(col);
        const QString before = b.Grid()->GetTextMatrix(1, col);
        b.Type("5");
        QCOMPARE(Where(b), QString("1,%1 %2").arg(col).arg(editor));
        if (editor == "editCell" || editor == "comboTone") {
            // Just the typed character, the caret after it.
            auto* edit = editor == "editCell" ? static_cast<QLineEdit*>(b.OpenEditor())
                                              : static_cast<QComboBox*>(b.OpenEditor())->lineEdit();
            QCOMPARE(edit->text(), QString("5"));
            QCOMPARE(edit->cursorPosition(), 1);
            QVERIFY(!edit->hasSelectedText());
        }
        // The cell keeps its text until the editor is committed.
        QCOMPARE(b.Grid()->GetTextMatrix(1, col), before);
        QVERIFY(m_log->m_boxes.isEmpty());
    }

    void nonDigitOnFrequencyCell_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("opened");
        // A letter on the receive cell always warns; an empty cell's editor opens empty, while a
        // filled cell's editor takes the letter in place of its text.
        QTest::newRow("empty cell") << false << QStringList{"请输入数据"} << "";
        QTest::newRow("filled cell: the character replaces the text") << true << QStringList{"请输入数据"} << "x";
    }
    void nonDigitOnFrequencyCell()
    {
        QFETCH(bool, filled);
        QFETCH(QStringList, texts);
        QFETCH(QString, opened);
        EditBench& b = *m_bench;
        if (filled) {
            m_doc()->Image() = OneChannelImage();
            m_view()->OnInitialUpdate();
        }
        b.Grid()->setFocus();
        // Row 1, column 1 is current after the form is filled, so the letter lands on the receive
        // cell.
        b.Type("x");
        QCOMPARE(m_log->Texts(), texts);
        for (const ShownBox& box : m_log->m_boxes) {
            QCOMPARE(box.caption, kApp);
            QCOMPARE(box.icon, QMessageBox::Warning);
        }
        QCOMPARE(Where(b), QString("1,1 editCell"));
        QCOMPARE(b.EditorText(), opened);
    }

    void openingEditorsLeavesTheClipboardAlone()
    {
        EditBench& b = *m_bench;
        m_doc()->Image() = OneChannelImage();
        m_view()->OnInitialUpdate();
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text, so any overwrite made by opening an editor shows up.
        clipboard->setText("the user's own text");
        struct Case {
            int row, col;
            QString typed;
        };
        // Digits and letters on frequency and tone cells of rows 1 and 2.
        for (const Case& c : {Case{1, 1, "7"}, Case{1, 2, "q"}, Case{2, 1, "3"}, Case{1, 3, "d"}, Case{2, 4, "D"}}) {
            m_view()->OnInitialUpdate();  // closes the editor without committing it
            b.Grid()->setFocus();
            b.Grid()->SetRow(c.row);
            b.Grid()->SetCol(c.col);
            b.Type(c.typed);
            QCOMPARE(b.EditorText(), c.typed);
            QCOMPARE(clipboard->text(), QString("the user's own text"));
            // The selection clipboard exists only where the platform supports one; there, the
            // editor's text must not end up in it.
            if (clipboard->supportsSelection())
                QVERIFY(clipboard->text(QClipboard::Selection) != c.typed);
        }
    }

    void enterOnLastBusyLockClosesTheEditor()
    {
        EditBench& b = *m_bench;
        RadioImage image = NewDocumentImage();
        // Only channel 16 is filled, the row checked below.
        SetChannel(image, 16, {0x00, 0x50, 0x62, 0x43, 0x00, 0x50, 0x62, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB});
        m_doc()->Image() = image;
        m_view()->OnInitialUpdate();
        b.ClickCell(16, kColBusyLock);
        QCOMPARE(b.EditorText(), QString("否"));
        // Up switches busy lock to the other entry, which Enter then commits.
        b.Press(Qt::Key_Up);
        b.Enter();
        // Unlike the wrap from row 1 in the first test, this Enter leaves no editor open and takes
        // focus away from the grid.
        QCOMPARE(Where(b), QString("16,5 -"));
        QCOMPARE(b.Grid()->GetTextMatrix(16, kColBusyLock), QString("是"));
        // The focus went on to another control of the form.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY(focus != b.Grid() && !b.Grid()->isAncestorOf(focus));
        QVERIFY(m_view()->isAncestorOf(focus));
    }

    void commitForTheWriteTransfer()
    {
        EditBench& b = *m_bench;
        b.ClickCell(4, kColRxFreq);
        b.Type("999");
        // The direct commit runs the same range check as leaving a cell: 999 is refused with the
        // range box, the editor closes and row 4 stays empty.
        m_view()->CommitCellEditor();
        QCOMPARE(m_log->Texts(), QStringList{"输入数据错误，请按正确的格式及大小重新输入"});
        QVERIFY(!m_view()->IsCellEditorOpen());
        QCOMPARE(b.Grid()->GetTextMatrix(4, kColRxFreq), QString());
        // The rejected text does not come back in front of the next digit typed there.
        b.Grid()->setFocus();
        b.Type("1");
        QCOMPARE(b.EditorText(), QString("1"));
        // Appended after the "1" already in the editor, giving 146.00625.
        b.Type("46.00625");
        m_view()->CommitCellEditor();
        // The new row gets the same defaults as kNewRow, with 146.00625 in both frequency cells.
        QCOMPARE(b.RowTexts(4), (QStringList{"146.00625", "146.00625", "OFF", "OFF", "否", "高", "宽", "是"}));
        m_view()->CommitCellEditor();  // nothing open: nothing happens
        QCOMPARE(m_log->m_boxes.size(), 1);
    }

    void cellEmptiedByAReadOpensEmpty()
    {
        EditBench& b = *m_bench;
        m_doc()->Image() = OneChannelImage();
        m_view()->OnInitialUpdate();
        b.Grid()->SetCol(kColTxFreq);  // entered: its text is ready in the editor
        m_doc()->Image() = NewDocumentImage();
        m_view()->DisplayImage();  // as a read from the radio does
        b.Grid()->setFocus();
        // The editor must hold only the typed digit, not the transmit text readied before the
        // image changed.
        b.Type("1");
        QCOMPARE(b.EditorText(), QString("1"));
    }

private:
    // Valid only between init and cleanup, while the bench exists.
    CHaldenView* m_view() const { return m_bench->m_view.get(); }
    CHaldenDoc* m_doc() const { return m_bench->m_doc.get(); }

    // One temporary directory serves every test of the class, since a single test object runs them
    // all.
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    std::unique_ptr<MessageLog> m_log;
    std::unique_ptr<EditBench> m_bench;
};

// Creates the QApplication the widget tests need and runs every private slot as a test.
QTEST_MAIN(EditCellTest)
#include "EditCellTest.moc"
