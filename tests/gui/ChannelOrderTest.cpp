// Selecting whole channels by their row headers and rearranging them in the window: each
// rearrangement is one step, takes every byte of a channel's record with it and leaves the
// other channels' bytes alone, as the saved file shows; undo gives the file of before back.
#include <QLineEdit>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "AppTestSupport.h"
#include "EditTestSupport.h"
#include "GuiTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "model/ChannelOrder.h"
#include "model/FormTexts.h"
#include "model/ImageLayout.h"

using namespace mr;

namespace {

// Channel 1 on 146.00000 MHz, 2 on 145.01250, 3 empty, 4 on 144.50000 MHz; each used one
// with bytes 13 to 15 of its own, which no column shows.
RadioImage Fixture()
{
    RadioImage image = NewDocumentImage();
    SetChannel(image, 1,
               {0x00, 0x00, 0x60, 0x14, 0x00, 0x00, 0x60, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0x11, 0x22, 0x33});
    SetChannel(image, 2,
               {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0x44, 0x55, 0x66});
    SetChannel(image, 4,
               {0x00, 0x50, 0x44, 0x14, 0x00, 0x50, 0x44, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0x77, 0x88, 0x99});
    return image;
}

RadioImage ImageOf(const QByteArray& bytes)
{
    RadioImage image{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), image.size(), image.begin());
    return image;
}

// The bytes a save writes for image: each channel as the table shows it and stores it back
// (an empty channel's flags as an empty row gives them).
QByteArray SavedBytes(RadioImage image)
{
    for (int channel = 1; channel <= kChannelCount; ++channel)
        StoreChannelRow(image, channel, ChannelRowTexts(image, channel));
    return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
}

void ClickRowHeader(CMSFlexGrid* grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Drags the row headers from row `from` to row `to` with the left button held.
void DragRowHeader(CMSFlexGrid* grid, int from, int to)
{
    QWidget* port = grid->viewport();
    const QPoint start = grid->visualRect(grid->model()->index(from, 0)).center();
    const QPoint end = grid->visualRect(grid->model()->index(to, 0)).center();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
    for (const QPoint& at : {start + QPoint(0, QApplication::startDragDistance() + 1), end}) {
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, end);
}

using Action = std::function<void(CMainFrame*, CMSFlexGrid*)>;
using Expected = std::function<void(RadioImage&)>;

}  // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Expected)

class ChannelOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseTemporarySettings(m_settings);
        QDir::setCurrent(m_files.path());  // "1.txt" of the saves lands here
    }
    void init()
    {
        m_modals = std::make_unique<ModalRecorder>();
        m_path = WriteSinFile(m_files, QStringLiteral("radio.sin"), Fixture());
        m_app = StartApp({m_path});
        QVERIFY(m_app);
        m_frame = m_app->GetMainWnd();
        m_view = m_app->GetView();
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
    }
    void cleanup()
    {
        m_app.reset();
        m_modals.reset();
    }

    void selectingRows()
    {
        CMSFlexGrid* grid = m_view->Grid();
        QSignalSpy changed(m_view, &CHaldenView::ChannelSelectionChanged);
        ClickRowHeader(grid, 3);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{3}));
        QCOMPARE(grid->GetRow(), 3L);  // the row clicked is the current one
        ClickRowHeader(grid, 6, Qt::ShiftModifier);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{3, 4, 5, 6}));
        ClickRowHeader(grid, 4, Qt::ControlModifier);
        ClickRowHeader(grid, 9, Qt::ControlModifier);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{3, 5, 6, 9}));
        // Shift extends from the row Ctrl clicked last.
        ClickRowHeader(grid, 7, Qt::ShiftModifier);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{7, 8, 9}));
        // A click on a selected row alone selects it; a click on a cell ends the selection.
        ClickRowHeader(grid, 8);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{8}));
        QCOMPARE(changed.count(), 6);
        ClickGridCell(grid, 2, 2);
        QVERIFY(m_view->SelectedChannels().empty());
        PressKey(Qt::Key_Escape);

        // Ctrl+A selects all 16 in the table; in a field it stays the field's own.
        m_view->AniField()->setFocus();
        m_view->AniField()->setText("12AB");
        QTest::keyClick(m_view->AniField(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_view->AniField()->selectedText(), QString("12AB"));
        QVERIFY(m_view->SelectedChannels().empty());
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_view->SelectedChannels().size(), std::size_t(16));
    }

    // Each rearrangement: the saved bytes are the core's result on the saved bytes of
    // before, the selection follows the channels moved, and undo gives the file back.
    void rearranging_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<Expected>("expected");
        QTest::addColumn<QString>("step");
        QTest::addColumn<std::vector<int>>("selected");

        QTest::newRow("move up, Alt+Up") << Action([](CMainFrame*, CMSFlexGrid* grid) {
            ClickRowHeader(grid, 2);
            ClickRowHeader(grid, 4, Qt::ShiftModifier);
            QTest::keyClick(grid, Qt::Key_Up, Qt::AltModifier);
        }) << Expected([](RadioImage& image) {
            MoveChannelsByOne(image, {2, 3, 4}, -1);
        }) << "上移 3 个信道" << std::vector<int>{1, 2, 3};
        QTest::newRow("move down, Alt+Down") << Action([](CMainFrame*, CMSFlexGrid* grid) {
            ClickRowHeader(grid, 1);
            ClickRowHeader(grid, 4, Qt::ControlModifier);
            QTest::keyClick(grid, Qt::Key_Down, Qt::AltModifier);
        }) << Expected([](RadioImage& image) {
            MoveChannelsByOne(image, {1, 4}, +1);
        }) << "下移 2 个信道" << std::vector<int>{2, 5};
        QTest::newRow("drag down") << Action([](CMainFrame*, CMSFlexGrid* grid) {
            ClickRowHeader(grid, 1);
            ClickRowHeader(grid, 2, Qt::ShiftModifier);
            DragRowHeader(grid, 1, 5);
        }) << Expected([](RadioImage& image) {
            MoveChannelsTo(image, {1, 2}, 6);
        }) << "移动 2 个信道" << std::vector<int>{4, 5};
        QTest::newRow("drag up") << Action([](CMainFrame*, CMSFlexGrid* grid) {
            ClickRowHeader(grid, 4);
            DragRowHeader(grid, 4, 1);
        }) << Expected([](RadioImage& image) { MoveChannelsTo(image, {4}, 1); })
                                 << "移动 1 个信道" << std::vector<int>{1};
        QTest::newRow("insert, Ins") << Action([](CMainFrame*, CMSFlexGrid* grid) {
            ClickGridCell(grid, 2, 2);
            PressKey(Qt::Key_Escape);
            QTest::keyClick(grid, Qt::Key_Insert);
        }) << Expected([](RadioImage& image) { InsertChannel(image, 2); })
                                     << "插入信道 2" << std::vector<int>{2};
        QTest::newRow("delete, Ctrl+Del") << Action([](CMainFrame*, CMSFlexGrid* grid) {
            ClickRowHeader(grid, 1);
            ClickRowHeader(grid, 3, Qt::ControlModifier);
            QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        }) << Expected([](RadioImage& image) {
            DeleteChannel(image, 3);
            DeleteChannel(image, 1);
        }) << "删除 2 个信道" << std::vector<int>{};
        QTest::newRow("clear, Del") << Action([](CMainFrame*, CMSFlexGrid* grid) {
            ClickRowHeader(grid, 2);
            QTest::keyClick(grid, Qt::Key_Delete);
        }) << Expected([](RadioImage& image) { ClearChannels(image, {2}); })
                                    << "清除 1 个信道" << std::vector<int>{2};
        QTest::newRow("sort, menu") << Action([](CMainFrame* frame, CMSFlexGrid*) {
            frame->Command(kCmdSortChannels)->trigger();
        }) << Expected([](RadioImage& image) { SortChannelsByRxFrequency(image); })
                                    << "按接收频率排序信道" << std::vector<int>{};
    }
    void rearranging()
    {
        QFETCH(Action, action);
        QFETCH(Expected, expected);
        QFETCH(QString, step);
        QFETCH(std::vector<int>, selected);
        CHaldenDoc* doc = m_app->GetDocument();
        QVERIFY(m_app->OnFileSave());
        const QByteArray before = FileBytes(m_path);
        RadioImage wanted = ImageOf(before);
        expected(wanted);
        QVERIFY(wanted != ImageOf(before));

        action(m_frame, m_view->Grid());
        QCOMPARE(doc->UndoStack()->count(), 1);
        QCOMPARE(m_frame->Command(kCmdEditUndo)->toolTip(), "撤销 " + step);
        QCOMPARE(m_view->SelectedChannels(), selected);
        // The current cell stays with the channels it was on.
        if (!selected.empty())
            QVERIFY(std::count(selected.begin(), selected.end(), m_view->Grid()->GetRow()) == 1);
        QVERIFY(m_app->OnFileSave());
        QCOMPARE(FileBytes(m_path), SavedBytes(wanted));

        QTest::keyClick(m_view->Grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_app->OnFileSave());
        QCOMPARE(FileBytes(m_path), before);
        QCOMPARE(m_modals->m_texts, QStringList());
    }

    // Esc during a drag lets the rows go where they were.
    void escapeEndsADrag()
    {
        CMSFlexGrid* grid = m_view->Grid();
        QWidget* port = grid->viewport();
        const ChannelTable table = m_view->TableTexts();
        const QPoint start = grid->visualRect(grid->model()->index(1, 0)).center();
        const QPoint end = grid->visualRect(grid->model()->index(6, 0)).center();
        ClickRowHeader(grid, 1);
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, end, port->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QTest::keyClick(grid, Qt::Key_Escape);
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, end);
        QVERIFY(m_view->TableTexts() == table);
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
        QCOMPARE(m_view->SelectedChannels(), std::vector<int>{1});
    }

    void insertRefusedWhileChannel16IsInUse()
    {
        CMSFlexGrid* grid = m_view->Grid();
        grid->SetTextMatrix(16, 1, "145.50000");
        ClickRowHeader(grid, 2);
        const ChannelTable table = m_view->TableTexts();
        QTest::keyClick(grid, Qt::Key_Insert);
        QCOMPARE(m_modals->m_texts.size(), 1);
        QVERIFY2(m_modals->m_texts.first().contains("16"), qPrintable(m_modals->m_texts.first()));
        QVERIFY(m_view->TableTexts() == table);
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
    }

    // Whole rows from the keyboard: Shift+Space selects the current one, Shift+Up/Down extend
    // the selection, Ctrl+Space adds or takes out a row; none of them types into the cell.
    void selectingRowsFromTheKeyboard()
    {
        CMSFlexGrid* grid = m_view->Grid();
        ClickGridCell(grid, 3, 2);
        PressKey(Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(m_view->SelectedChannels(), std::vector<int>{3});
        PressKey(Qt::Key_Down, Qt::ShiftModifier);
        PressKey(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{3, 4, 5}));
        QCOMPARE(grid->GetRow(), 5L);
        PressKey(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{3, 4}));
        PressKey(Qt::Key_Space, Qt::ControlModifier);  // row 4 out again
        QCOMPARE(m_view->SelectedChannels(), std::vector<int>{3});
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(m_view->SelectedChannels(), (std::vector<int>{3, 6}));
        QVERIFY(!m_view->IsCellEditorOpen());
        QCOMPARE(m_modals->m_texts, QStringList());
        // The rows so chosen are the ones the channel commands take: Del clears them.
        const QString channel4 = grid->GetTextMatrix(4, 1);
        PressKey(Qt::Key_Delete);
        QCOMPARE(grid->GetTextMatrix(3, 1), QString());
        QCOMPARE(grid->GetTextMatrix(4, 1), channel4);
        QVERIFY(!channel4.isEmpty());
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 1);
    }

    // Del with no channel selected empties the current cell as an emptied editor would, as
    // one step; a list cell of a channel in use has no empty value and stays.
    void deleteKeyOnOneCell()
    {
        CMSFlexGrid* grid = m_view->Grid();
        QUndoStack* history = m_app->GetDocument()->UndoStack();
        auto goTo = [grid](int row, int col) {
            grid->SetRow(row);
            grid->SetCol(col);
            grid->setFocus();
        };
        goTo(1, 3);
        TypeText("D023N");
        PressKey(Qt::Key_Return);
        PressKey(Qt::Key_Escape);  // the next cell's editor, opened by Enter
        QCOMPARE(grid->GetTextMatrix(1, 3), QString("D023N"));
        const int before = history->count();
        const QString busyLock = grid->GetTextMatrix(1, 5);
        QVERIFY(!busyLock.isEmpty());

        goTo(1, 3);
        PressKey(Qt::Key_Delete);
        QCOMPARE(grid->GetTextMatrix(1, 3), QString("OFF"));
        QCOMPARE(history->count(), before + 1);

        goTo(1, 5);  // busy lock: "是" or "否", never nothing
        PressKey(Qt::Key_Delete);
        QCOMPARE(grid->GetTextMatrix(1, 5), busyLock);
        QCOMPARE(history->count(), before + 1);

        // A receive frequency takes its tone along.
        const QString transmit = grid->GetTextMatrix(2, 2);
        goTo(2, 1);
        PressKey(Qt::Key_Delete);
        QCOMPARE(grid->GetTextMatrix(2, 1), QString());
        QCOMPARE(grid->GetTextMatrix(2, 2), transmit);
        QCOMPARE(history->count(), before + 2);
        goTo(3, 2);  // an empty channel: nothing to clear, no step
        PressKey(Qt::Key_Delete);
        QCOMPARE(history->count(), before + 2);
        QVERIFY(m_view->SelectedChannels().empty());
        QCOMPARE(m_modals->m_texts, QStringList());

        history->undo();
        QVERIFY(!grid->GetTextMatrix(2, 1).isEmpty());
        history->undo();
        QCOMPARE(grid->GetTextMatrix(1, 3), QString("D023N"));
    }

    // Del in an open cell editor deletes text there, never the selected channels.
    void deleteKeyInACellEditor()
    {
        CMSFlexGrid* grid = m_view->Grid();
        ClickRowHeader(grid, 1);
        grid->SetCol(1);
        TypeText("145.1");
        QVERIFY(m_view->IsCellEditorOpen());
        PressKey(Qt::Key_Left);
        PressKey(Qt::Key_Delete);
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("145."));
        QCOMPARE(grid->GetTextMatrix(1, 1), QString("146.00000"));
        QCOMPARE(m_view->SelectedChannels(), std::vector<int>{1});
        QCOMPARE(m_app->GetDocument()->UndoStack()->count(), 0);
    }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    QString m_path;
    std::unique_ptr<ModalRecorder> m_modals;
    std::unique_ptr<CHaldenApp> m_app;
    CMainFrame* m_frame = nullptr;
    CHaldenView* m_view = nullptr;
};

QTEST_MAIN(ChannelOrderTest)
#include "ChannelOrderTest.moc"
