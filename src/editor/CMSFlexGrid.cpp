#include "editor/CMSFlexGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "frontend/DisplayWord.h"

namespace {
constexpr long kTwipsPerInch = 1440;
constexpr int kStoredRole = Qt::UserRole + 1;  // the cell's word as the program put it

Qt::Alignment AlignmentFromCode(short code)
{
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    static const Qt::Alignment horizontal[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}
}  // namespace

CMSFlexGrid::CMSFlexGrid(int rows, int cols, QWidget* parent) : QTableWidget(parent)
{
    m_colAlignments.assign(static_cast<std::size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter);
    // The fixed row and column stand in for the view's own headers, which stay hidden; hidden
    // before the table gets its size, they never measure their (bold) section labels.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setRowCount(rows);
    setColumnCount(cols);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);

    const QBrush fixedBrush = palette().brush(QPalette::Button);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(m_colAlignments[static_cast<std::size_t>(c)]);
            if (r < FixedRows() || c < FixedCols()) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixedBrush);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(r, c, item);
        }
    }

    ApplyDefaultSizes();

    m_bMoving = true;
    setCurrentCell(m_nRow, m_nCol);
    m_bMoving = false;
    ForgetFocusedCell();
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { OnCurrentCellChanged(row, col); });
}

void CMSFlexGrid::ApplyDefaultSizes()
{
    // Default cell size: six ideographs of the grid's font and a margin.
    const QFontMetrics metrics(font());
    const int columnPx = metrics.horizontalAdvance(QString(6, QChar(0x6587))) + 6;
    const int rowPx = metrics.height() + 6;
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, columnPx);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, rowPx);
}

void CMSFlexGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ShowAllCells();
    // Until the program sizes the cells itself, they follow the font.
    if (event->type() == QEvent::FontChange && !m_bSized)
        ApplyDefaultSizes();
}

QTableWidgetItem* CMSFlexGrid::Item(long row, long col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return nullptr;
    return item(static_cast<int>(row), static_cast<int>(col));
}

void CMSFlexGrid::MoveTo(long row, long col)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    if (row == m_nRow && col == m_nCol)
        return;
    emit LeaveCell();
    m_nRow = row;
    m_nCol = col;
    m_bMoving = true;
    setCurrentCell(static_cast<int>(row), static_cast<int>(col));
    m_bMoving = false;
    ForgetFocusedCell();
    emit EnterCell();
}

void CMSFlexGrid::OnCurrentCellChanged(int row, int col)
{
    if (m_bMoving || row < 0 || col < 0)
        return;
    if (row < FixedRows() || col < FixedCols()) {
        // Fixed cells never become current from the keyboard or the mouse.
        m_bMoving = true;
        setCurrentCell(static_cast<int>(m_nRow), static_cast<int>(m_nCol));
        m_bMoving = false;
        return;
    }
    if (row == m_nRow && col == m_nCol)
        return;
    // The view has already moved; Row/Col keep naming the old cell until LeaveCell is done.
    emit LeaveCell();
    m_nRow = row;
    m_nCol = col;
    emit EnterCell();
}

void CMSFlexGrid::SetRow(long row)
{
    MoveTo(row, m_nCol);
}
void CMSFlexGrid::SetCol(long col)
{
    MoveTo(m_nRow, col);
}

QString CMSFlexGrid::GetText() const
{
    return GetTextMatrix(m_nRow, m_nCol);
}
void CMSFlexGrid::SetText(const QString& text)
{
    SetTextMatrix(m_nRow, m_nCol, text);
}

QString CMSFlexGrid::GetTextMatrix(long row, long col) const
{
    const QTableWidgetItem* cell = Item(row, col);
    return cell ? cell->data(kStoredRole).toString() : QString();
}

void CMSFlexGrid::SetTextMatrix(long row, long col, const QString& text)
{
    QTableWidgetItem* cell = Item(row, col);
    if (!cell)
        return;
    cell->setData(kStoredRole, text);
    ShowCellsNamedBy(row, col);
}

void CMSFlexGrid::ShowCellsNamedBy(long row, long col)
{
    // A cell is announced with its column's heading and its row's channel number: a heading
    // names its column, a channel number its row, the corner every cell; any other cell
    // names only itself.
    const bool wholeColumn = row < FixedRows();
    const bool wholeRow = col < FixedCols();
    const int firstRow = wholeColumn ? 0 : static_cast<int>(row);
    const int lastRow = wholeColumn ? rowCount() - 1 : static_cast<int>(row);
    const int firstCol = wholeRow ? 0 : static_cast<int>(col);
    const int lastCol = wholeRow ? columnCount() - 1 : static_cast<int>(col);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c)
            if (QTableWidgetItem* cell = item(r, c))
                ShowCell(cell);
}

void CMSFlexGrid::ShowCell(QTableWidgetItem* cell)
{
    const QString shown = mr::DisplayWord("Channel", cell->data(kStoredRole).toString());
    cell->setText(shown);
    const int row = cell->row();
    const int col = cell->column();
    if (row < FixedRows() || col < FixedCols()) {
        ShowHeader(cell);
        return;
    }
    const QTableWidgetItem* header = item(0, col);
    const QTableWidgetItem* channel = item(row, 0);
    // An empty cell is said to be empty (a tone column: off), not left unsaid.
    QString said = shown;
    if (said.isEmpty()) {
        const auto word = m_emptyWords.find(col);
        said = word == m_emptyWords.end()
                   ? tr("空", "an empty cell")
                   : QCoreApplication::translate(word->second.context, word->second.text, word->second.disambiguation);
    }
    cell->setData(Qt::AccessibleTextRole,
                  tr("%1 %2，%3：%4")
                      .arg(item(0, 0) ? item(0, 0)->text() : QString(), channel ? channel->text() : QString(),
                           header ? header->text() : QString(), said));
}

void CMSFlexGrid::ShowHeader(QTableWidgetItem* cell)
{
    // The fixed row and column are the table's headers for a screen reader too: the view's own
    // (hidden) headers carry their texts, not the section numbers.
    const int row = cell->row();
    const int col = cell->column();
    auto label = [this](QTableWidgetItem* existing, const QString& text, auto set, int section) {
        if (existing)
            existing->setText(text);
        else
            (this->*set)(section, new QTableWidgetItem(text));
    };
    if (row == 0)
        label(horizontalHeaderItem(col), cell->text(), &QTableWidget::setHorizontalHeaderItem, col);
    if (col == 0)
        label(verticalHeaderItem(row), cell->text(), &QTableWidget::setVerticalHeaderItem, row);
}

void CMSFlexGrid::SetEmptyWord(long col, const EmptyWord& word)
{
    m_emptyWords[col] = word;
    ShowCellsNamedBy(0, col);
}

void CMSFlexGrid::focusInEvent(QFocusEvent* event)
{
    RestoreFocusedCell();
    QTableWidget::focusInEvent(event);
}

void CMSFlexGrid::RestoreFocusedCell()
{
    // The current cell is the table's focus again (see ForgetFocusedCell); keys move from it.
    if (currentIndex().isValid())
        return;
    m_bMoving = true;
    selectionModel()->setCurrentIndex(model()->index(static_cast<int>(m_nRow), static_cast<int>(m_nCol)),
                                      QItemSelectionModel::NoUpdate);
    m_bMoving = false;
}

void CMSFlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    ForgetFocusedCell();
}

void CMSFlexGrid::ForgetFocusedCell()
{
    // A screen reader takes the view's current cell for the focused one: while the focus is
    // elsewhere there is none. Row and Col keep the cell, and the selection stays.
    if (hasFocus())
        return;
    m_bMoving = true;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_bMoving = false;
}

void CMSFlexGrid::ShowAllCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c))
                ShowCell(cell);
}

long CMSFlexGrid::ToTwipsX(int px) const
{
    return px * kTwipsPerInch / logicalDpiX();
}
long CMSFlexGrid::ToTwipsY(int px) const
{
    return px * kTwipsPerInch / logicalDpiY();
}
int CMSFlexGrid::ToPixelsX(long twips) const
{
    return static_cast<int>(twips * logicalDpiX() / kTwipsPerInch);
}
int CMSFlexGrid::ToPixelsY(long twips) const
{
    return static_cast<int>(twips * logicalDpiY() / kTwipsPerInch);
}

QRect CMSFlexGrid::CurrentCellRect() const
{
    return visualRect(model()->index(static_cast<int>(m_nRow), static_cast<int>(m_nCol)));
}

long CMSFlexGrid::GetCellLeft() const
{
    return ToTwipsX(CurrentCellRect().x());
}
long CMSFlexGrid::GetCellTop() const
{
    return ToTwipsY(CurrentCellRect().y());
}
long CMSFlexGrid::GetCellWidth() const
{
    return ToTwipsX(CurrentCellRect().width());
}
long CMSFlexGrid::GetCellHeight() const
{
    return ToTwipsY(CurrentCellRect().height());
}

void CMSFlexGrid::SetColAlignment(long col, short alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    m_colAlignments[static_cast<std::size_t>(col)] = AlignmentFromCode(alignment);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* cell = Item(r, col))
            cell->setTextAlignment(m_colAlignments[static_cast<std::size_t>(col)]);
}

long CMSFlexGrid::GetColWidth(long col) const
{
    return ToTwipsX(columnWidth(static_cast<int>(col)));
}
void CMSFlexGrid::SetColWidth(long col, long twips)
{
    m_bSized = true;
    setColumnWidth(static_cast<int>(col), ToPixelsX(twips));
}
long CMSFlexGrid::GetRowHeight(long row) const
{
    return ToTwipsY(rowHeight(static_cast<int>(row)));
}
void CMSFlexGrid::SetRowHeight(long row, long twips)
{
    m_bSized = true;
    setRowHeight(static_cast<int>(row), ToPixelsY(twips));
}

QSize CMSFlexGrid::ContentSize() const
{
    int width = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    int height = 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    return QSize(width, height);
}

void CMSFlexGrid::keyPressEvent(QKeyEvent* event)
{
    RestoreFocusedCell();
    // Esc lets go of rows being dragged: nothing moves.
    if (m_bDragging && event->key() == Qt::Key_Escape) {
        m_bDragging = false;
        m_bDragPossible = false;
        m_nDropBefore = -1;
        viewport()->unsetCursor();
        viewport()->update();
        event->accept();
        return;
    }
    // Whole rows from the keyboard, as in a spreadsheet: Shift+Space selects the current row,
    // Ctrl+Space adds it to the selection or takes it out again, and Shift+Up/Down extend the
    // selection while rows are selected. None of them types into the cell.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Space && (modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier)) {
        if (modifiers == Qt::ShiftModifier) {
            m_nAnchorRow = static_cast<int>(m_nRow);
            SelectRows({static_cast<int>(m_nRow)});
        } else {
            PressRowHeader(static_cast<int>(m_nRow), Qt::ControlModifier);
        }
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && modifiers == Qt::ShiftModifier &&
        !m_selectedRows.empty()) {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        const int row = std::clamp(static_cast<int>(m_nRow) + step, FixedRows(), rowCount() - 1);
        PressRowHeader(row, Qt::ShiftModifier);
        scrollToItem(item(row, static_cast<int>(m_nCol)));
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool navigation = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Ctrl with a key is a command key, bound by the window's accelerators or by nothing;
    // Alt and Meta with a key belong to the menu bar and the desktop. None of them types
    // into a cell.
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (command) {
        event->ignore();
        return;
    }
    if (!text.isEmpty() && !navigation) {
        short keyAscii = static_cast<short>(text.at(0).unicode());
        emit KeyPress(keyAscii);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void CMSFlexGrid::SelectRows(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < FixedRows() || row >= rowCount(); });
    if (rows == m_selectedRows)
        return;
    const std::vector<int> before = std::exchange(m_selectedRows, std::move(rows));
    PaintSelection(before);
    emit RowSelectionChanged();
}

void CMSFlexGrid::PaintSelection(const std::vector<int>& before)
{
    const QBrush fixedBrush = palette().brush(QPalette::Button);
    for (int row : before) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* cell = item(row, c)) {
                cell->setData(Qt::BackgroundRole, c < FixedCols() ? QVariant(fixedBrush) : QVariant());
                cell->setData(Qt::ForegroundRole, QVariant());
            }
        }
    }
    for (int row : m_selectedRows) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* cell = item(row, c)) {
                cell->setBackground(palette().brush(QPalette::Highlight));
                cell->setForeground(palette().brush(QPalette::HighlightedText));
            }
        }
    }
}

void CMSFlexGrid::PressRowHeader(int row, Qt::KeyboardModifiers modifiers)
{
    std::vector<int> rows = m_selectedRows;
    if (modifiers & Qt::ShiftModifier) {
        const int from = m_nAnchorRow >= FixedRows() ? m_nAnchorRow : row;
        rows.clear();
        for (int r = std::min(from, row); r <= std::max(from, row); ++r)
            rows.push_back(r);
    } else if (modifiers & Qt::ControlModifier) {
        const auto found = std::find(rows.begin(), rows.end(), row);
        if (found == rows.end())
            rows.push_back(row);
        else
            rows.erase(found);
        m_nAnchorRow = row;
    } else {
        // A press on a selected row may start dragging the whole selection; a plain click
        // on one row selects it alone (when the button comes up without a drag).
        m_nAnchorRow = row;
        if (std::find(rows.begin(), rows.end(), row) != rows.end())
            m_bDragPossible = true;
        else
            rows = {row};
    }
    // The row's cells become the current ones, as a click on one of them would.
    MoveTo(row, m_nCol);
    SelectRows(std::move(rows));
}

int CMSFlexGrid::DropBefore(int y) const
{
    const int row = rowAt(y);
    if (row < 0)
        return y < 0 ? FixedRows() : rowCount();
    if (row < FixedRows())
        return FixedRows();
    // Rows dropped on a row below them go after it, on a row above them before it.
    const bool below = !m_selectedRows.empty() && row > m_selectedRows.front();
    return below ? row + 1 : row;
}

void CMSFlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragPossible && (event->buttons() & Qt::LeftButton)) {
        if (!m_bDragging &&
            (event->position().toPoint() - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
            m_bDragging = true;
            viewport()->setCursor(Qt::ClosedHandCursor);
        }
        if (m_bDragging) {
            const int before = DropBefore(event->position().toPoint().y());
            if (before != std::exchange(m_nDropBefore, before))
                viewport()->update();
        }
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void CMSFlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragPossible) {
        QTableWidget::mouseReleaseEvent(event);
        return;
    }
    m_bDragPossible = false;
    if (!std::exchange(m_bDragging, false)) {
        // A click without a drag on a row of the selection selects that row alone.
        const int row = rowAt(event->position().toPoint().y());
        if (row >= FixedRows())
            SelectRows({row});
        return;
    }
    viewport()->unsetCursor();
    m_nDropBefore = -1;
    viewport()->update();
    const int before = DropBefore(event->position().toPoint().y());
    const std::vector<int> rows = m_selectedRows;
    // Dropped where they already stand: nothing moves.
    const bool inPlace = rows.back() - rows.front() + 1 == static_cast<int>(rows.size()) &&
                         (before == rows.front() || before == rows.back() + 1);
    if (!inPlace)
        emit RowsDragged(rows, before);
}

void CMSFlexGrid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (!m_bDragging || m_nDropBefore < FixedRows())
        return;
    // A line between the rows where the dragged ones would land.
    const int last = rowCount() - 1;
    const int y =
        m_nDropBefore <= last ? rowViewportPosition(m_nDropBefore) : rowViewportPosition(last) + rowHeight(last) - 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.drawLine(0, y, viewport()->width(), y);
}

void CMSFlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() < FixedCols() && index.row() >= FixedRows()) {
        if (event->button() == Qt::LeftButton) {
            m_dragStart = event->position().toPoint();
            PressRowHeader(index.row(), event->modifiers());
        } else if (event->button() == Qt::RightButton &&
                   std::find(m_selectedRows.begin(), m_selectedRows.end(), index.row()) == m_selectedRows.end()) {
            // The table's menu acts on the row clicked unless it is part of the selection.
            MoveTo(index.row(), m_nCol);
            SelectRows({index.row()});
        }
        return;
    }
    const auto contains = [](const std::vector<int>& list, int value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    const bool endsSelection = index.isValid() && index.row() >= FixedRows() && event->button() == Qt::LeftButton &&
                               !(contains(m_selectedRows, index.row()) && contains(m_selectionColumns, index.column()));
    QTableWidget::mousePressEvent(event);
    // A click on a cell ends a selection of whole rows.
    if (endsSelection)
        SelectRows({});
    if (!index.isValid() || index.row() < FixedRows() || index.column() < FixedCols())
        return;
    short button = 0;
    switch (event->button()) {
        case Qt::LeftButton:
            button = 1;
            break;
        case Qt::RightButton:
            button = 2;
            break;
        case Qt::MiddleButton:
            button = 4;
            break;
        default:
            break;
    }
    short shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPoint at = event->position().toPoint();
    emit MouseDown(button, shift, ToTwipsX(at.x()), ToTwipsY(at.y()));
}

void CMSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableWidget::mouseDoubleClickEvent(event);
    if (index.isValid() && index.row() >= FixedRows() && index.column() >= FixedCols())
        emit DblClick();
}
