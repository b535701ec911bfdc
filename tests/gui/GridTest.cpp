// The channel table's grid: current cell moves and the order of its events.
#include <QtTest>

#include "editor/CMSFlexGrid.h"

namespace {
// Every event the grid raises, with the current cell at that moment.
struct EventLog {
    // One entry per signal, in the order raised: "leave r,c", "enter r,c", "dblclick r,c", "downN
    // r,c" or "key N". The cell is read when the signal fires, so a log shows whether the grid
    // moved before or after raising it.
    QStringList events;
    // The lambdas capture this, so the log must stay at one address while the grid lives; the
    // member m_log does.
    void Attach(CMSFlexGrid& grid)
    {
        // Reads GetRow and GetCol at call time, not at attach time; each lambda below holds its
        // own copy.
        auto cell = [&grid] { return QString("%1,%2").arg(grid.GetRow()).arg(grid.GetCol()); };
        QObject::connect(&grid, &CMSFlexGrid::LeaveCell, [this, cell] { events << "leave " + cell(); });
        QObject::connect(&grid, &CMSFlexGrid::EnterCell, [this, cell] { events << "enter " + cell(); });
        QObject::connect(&grid, &CMSFlexGrid::DblClick, [this, cell] { events << "dblclick " + cell(); });
        // Only the button is logged: 1 for the left button and 2 for the right, as the click test
        // expects.
        QObject::connect(&grid, &CMSFlexGrid::MouseDown, [this, cell](short button, short, long, long) {
            events << QString("down%1 ").arg(button) + cell();
        });
        // The key's numeric value is logged, for example 53 for '5', 97 for an unshifted 'a' and
        // 13 for Return.
        QObject::connect(&grid, &CMSFlexGrid::KeyPress, [this](short& key) { events << QString("key %1").arg(key); });
    }
};

// Viewport coordinates, the ones QTest::mouseClick on the viewport expects.
QPoint CellCentre(CMSFlexGrid& grid, int row, int col)
{
    return grid.visualRect(grid.model()->index(row, col)).center();
}
}  // namespace

class GridTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // 17 rows by 9 columns: row 0 and column 0 hold the fixed headers, so data rows run from 1
        // to 16.
        m_grid = std::make_unique<CMSFlexGrid>(17, 9);
        m_grid->resize(900, 500);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        // A fresh log for each test; the old grid's connections went with it in cleanup.
        m_log = EventLog();
        m_log.Attach(*m_grid);
    }
    void cleanup() { m_grid.reset(); }

    void putRowAndColRaiseLeaveThenEnter()
    {
        QCOMPARE(m_grid->GetRow(), 1L);
        QCOMPARE(m_grid->GetCol(), 1L);
        m_grid->SetCol(3);
        QCOMPARE(m_log.events, (QStringList{"leave 1,1", "enter 1,3"}));
        m_grid->SetRow(16);
        // Setting the row the grid is already on raises nothing.
        m_grid->SetRow(16);  // no move, no events
        QCOMPARE(m_log.events, (QStringList{"leave 1,1", "enter 1,3", "leave 1,3", "enter 16,3"}));
        QCOMPARE(m_grid->GetColSel(), 3L);
        // Rows run 0..16 in a 17-row grid.
        m_grid->SetRow(17);  // outside the table: ignored
        QCOMPARE(m_grid->GetRow(), 16L);
    }

    void clickMovesBeforeMouseDown()
    {
        // The grid moves to the clicked cell before it raises MouseDown, so "down1" already
        // reports 4,2.
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(*m_grid, 4, 2));
        QCOMPARE(m_log.events, (QStringList{"leave 1,1", "enter 4,2", "down1 4,2"}));
        m_log.events.clear();
        // A right click on the current cell only reports the press.
        QTest::mouseClick(m_grid->viewport(), Qt::RightButton, {}, CellCentre(*m_grid, 4, 2));
        QCOMPARE(m_log.events, QStringList{"down2 4,2"});
        m_log.events.clear();
        QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(*m_grid, 5, 5));
        QVERIFY(m_log.events.contains("dblclick 5,5"));
        // The double click's first press moves from 4,2 to 5,5, so the move comes first.
        QCOMPARE(m_log.events.first(), QString("leave 4,2"));
    }

    // A column's header does nothing; a row's header selects the row and makes the row's
    // cell in the current column current, never the header itself.
    void fixedCellsNeverBecomeCurrent()
    {
        // A click on a column header raises nothing and leaves the current cell where it is.
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(*m_grid, 0, 3));
        QVERIFY(m_log.events.isEmpty());
        QCOMPARE(m_grid->GetRow(), 1L);
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(*m_grid, 6, 0));
        QCOMPARE(m_log.events, (QStringList{"leave 1,1", "enter 6,1"}));
        QCOMPARE(m_grid->GetCol(), 1L);
        QCOMPARE(m_grid->SelectedRows(), std::vector<int>{6});
    }

    void keyboardMovesAndTypedCharacters()
    {
        m_grid->setFocus();
        QTest::keyClick(m_grid.get(), Qt::Key_Down);
        QCOMPARE(m_log.events, (QStringList{"leave 1,1", "enter 2,1"}));
        m_log.events.clear();
        QTest::keyClick(m_grid.get(), Qt::Key_5);
        QTest::keyClick(m_grid.get(), Qt::Key_A);
        QTest::keyClick(m_grid.get(), Qt::Key_Return);
        // Command keys, not typing: Ctrl for the accelerators, Alt and Meta for the menu bar.
        QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(m_grid.get(), Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(m_grid.get(), Qt::Key_5, Qt::AltModifier);
        QTest::keyClick(m_grid.get(), Qt::Key_E, Qt::MetaModifier);
        QTest::keyClick(m_grid.get(), Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
        // Only the three unmodified keys reach KeyPress. The Ctrl, Alt, Meta and Alt+Shift presses
        // raise nothing.
        QCOMPARE(m_log.events, (QStringList{"key 53", "key 97", "key 13"}));
        QCOMPARE(m_grid->GetRow(), 2L);  // typing never moves or edits
        QVERIFY(m_grid->GetText().isEmpty());
    }

    void textsAndSizes()
    {
        m_grid->SetTextMatrix(3, 4, "D023N");
        m_grid->SetTextMatrix(3, 5, "");
        QCOMPARE(m_grid->GetTextMatrix(3, 4), QString("D023N"));
        QCOMPARE(m_grid->GetTextMatrix(3, 5), QString());
        m_grid->SetRow(3);
        m_grid->SetCol(4);
        QCOMPARE(m_grid->GetText(), QString("D023N"));
        m_grid->SetText("OFF");
        QCOMPARE(m_grid->GetTextMatrix(3, 4), QString("OFF"));

        // 1440 twips to the inch, so at 96 dpi this is 15. Integer division drops any remainder.
        const long twipsPerPixel = 1440 / m_grid->logicalDpiX();
        m_grid->SetColWidth(2, 1500);
        // Widths are held in whole pixels, so a twips value comes back within one pixel of what
        // was set.
        QVERIFY(qAbs(m_grid->GetColWidth(2) - 1500) < twipsPerPixel);
        // The current cell's rectangle: to the right of the columns before it.
        long left = 0;
        for (int col = 0; col < 4; ++col)
            left += m_grid->GetColWidth(col);
        // The left edge is the sum of four column widths, each rounded to pixels, so up to four
        // pixels of difference are allowed.
        QVERIFY(qAbs(m_grid->GetCellLeft() - left) <= 4 * twipsPerPixel);
        QVERIFY(qAbs(m_grid->GetCellWidth() - m_grid->GetColWidth(4)) <= twipsPerPixel);
        QVERIFY(qAbs(m_grid->GetCellHeight() - m_grid->GetRowHeight(3)) <= twipsPerPixel);
    }

    // A cell is announced with the corner's, its row's and its column's fixed texts: setting
    // one of them renames exactly the cells it names, whenever it is set.
    void fixedTextsNameTheirCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("heading") << 0 << 4;
        QTest::newRow("channel number") << 3 << 0;
        QTest::newRow("corner") << 0 << 0;
    }
    void fixedTextsNameTheirCells()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        m_grid->SetTextMatrix(0, 0, "CH");
        for (int c = 1; c < 9; ++c)
            m_grid->SetTextMatrix(0, c, QString("col%1").arg(c));
        for (int r = 1; r < 17; ++r)
            m_grid->SetTextMatrix(r, 0, QString::number(r));
        m_grid->SetTextMatrix(3, 4, "D023N");
        m_grid->SetTextMatrix(row, col, "NEW");
        // The announced name is the item's AccessibleTextRole text.
        auto name = [this](int r, int c) { return m_grid->item(r, c)->data(Qt::AccessibleTextRole).toString(); };
        QVERIFY(name(3, 4).contains("D023N"));
        for (int r = 1; r < 17; ++r)
            for (int c = 1; c < 9; ++c) {
                // Heading (0,4) renames only column 4's cells. Channel number (3,0) renames only
                // row 3's cells. Corner (0,0) renames every cell. The test sets "NEW" after the
                // other texts, so a late change must still rename them.
                const bool named = (row == 0 || r == row) && (col == 0 || c == col);
                QVERIFY2(name(r, c).contains("NEW") == named,
                         qPrintable(QString("%1,%2: %3").arg(r).arg(c).arg(name(r, c))));
            }
    }

private:
    std::unique_ptr<CMSFlexGrid> m_grid;
    EventLog m_log;
};

// QTEST_MAIN supplies main, which creates the application that each test's grid needs.
QTEST_MAIN(GridTest)
#include "GridTest.moc"
