#pragma once
// The channel table's grid: a table of texts with one fixed header row and one fixed
// column, a current cell, and the events the channel editor relies on. Sizes and positions
// are in twips (1/1440 inch), rows and columns count from 0 including the fixed ones.
//
// Ordering guarantees: putting Row or Col raises LeaveCell while Row/Col still name the
// old cell, then EnterCell with the new one, before the put returns. A click makes the
// clicked cell current (with the same two events) before MouseDown is raised; a double
// click raises DblClick with the double-clicked cell current. The grid never edits text.
//
// A cell holds the program's own word ("高", "是", a frequency); the user sees it in the
// chosen language. GetTextMatrix gives back the word as it was put, whatever is shown, and
// a screen reader hears each cell with its column's header.
//
// Whole rows are selected by their header cells (the fixed column): a click selects that
// row, Shift+click the rows from the last one clicked, Ctrl+click adds or removes one. A
// click on another cell ends the row selection. Selected rows can be dragged by their
// headers to another place; the grid only reports where they were dropped.
#include <QTableWidget>
#include <map>
#include <vector>

class CMSFlexGrid : public QTableWidget {
    Q_OBJECT
public:
    CMSFlexGrid(int rows, int cols, QWidget* parent = nullptr);

    long GetRow() const { return m_nRow; }
    void SetRow(long row);
    long GetCol() const { return m_nCol; }
    void SetCol(long col);
    long GetColSel() const { return m_nCol; }

    QString GetText() const;
    void SetText(const QString& text);
    QString GetTextMatrix(long row, long col) const;
    void SetTextMatrix(long row, long col, const QString& text);

    // Rectangle of the current cell inside the client area, in twips.
    long GetCellLeft() const;
    long GetCellTop() const;
    long GetCellWidth() const;
    long GetCellHeight() const;

    // 0..8: left/centre/right x top/centre/bottom, as rows of three; 9 general.
    void SetColAlignment(long col, short alignment);
    long GetColWidth(long col) const;
    void SetColWidth(long col, long twips);
    long GetRowHeight(long row) const;
    void SetRowHeight(long row, long twips);

    // The selected rows (1 to the last row), ascending.
    const std::vector<int>& SelectedRows() const { return m_selectedRows; }
    // Replaces the selection; rows outside the table are left out.
    void SelectRows(std::vector<int> rows);
    // Columns whose value the owner gives to every selected row: a click on such a cell of
    // a selected row keeps the selection. A click on any other cell ends it, once the cell
    // left has been told (LeaveCell still sees the selection).
    void SetColumnsForSelection(std::vector<int> columns) { m_selectionColumns = std::move(columns); }

    // What a screen reader says for an empty cell of col (by default "空", empty).
    struct EmptyWord {
        const char* context;
        const char* text;
        const char* disambiguation = nullptr;
    };
    void SetEmptyWord(long col, const EmptyWord& word);

    int FixedRows() const { return 1; }
    int FixedCols() const { return 1; }
    // Width and height the whole table needs without scroll bars, in pixels.
    QSize ContentSize() const;

signals:
    void DblClick();
    void EnterCell();
    void LeaveCell();
    // keyAscii may be set to 0 by a handler to swallow the character.
    void KeyPress(short& keyAscii);
    // button: 1 left, 2 right, 4 middle; shift: 1 shift, 2 ctrl, 4 alt; x, y in twips.
    void MouseDown(short button, short shift, long x, long y);
    void RowSelectionChanged();
    // The selected rows were dragged by their headers and dropped before row `before`
    // (rowCount(): after the last row).
    void RowsDragged(const std::vector<int>& rows, int before);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ApplyDefaultSizes();
    void MoveTo(long row, long col);
    void OnCurrentCellChanged(int row, int col);
    QTableWidgetItem* Item(long row, long col) const;
    long ToTwipsX(int px) const;
    long ToTwipsY(int px) const;
    int ToPixelsX(long twips) const;
    int ToPixelsY(long twips) const;
    QRect CurrentCellRect() const;
    void ShowCell(QTableWidgetItem* cell);
    void ShowHeader(QTableWidgetItem* cell);
    void ForgetFocusedCell();
    void RestoreFocusedCell();
    void ShowAllCells();
    // A press on a row's header cell: selects, extends or starts a drag.
    void PressRowHeader(int row, Qt::KeyboardModifiers modifiers);
    // The row a drag dropped at y (viewport pixels) goes before.
    int DropBefore(int y) const;
    void PaintSelection(const std::vector<int>& before);
    // The cells whose shown text or accessible name depends on the cell at (row, col).
    void ShowCellsNamedBy(long row, long col);

    long m_nRow = 1;
    long m_nCol = 1;
    bool m_bMoving = false;
    bool m_bSized = false;
    std::vector<Qt::Alignment> m_colAlignments;
    std::vector<int> m_selectedRows;
    std::vector<int> m_selectionColumns;
    std::map<long, EmptyWord> m_emptyWords;
    int m_nAnchorRow = 0;  // the row Shift+click extends from
    QPoint m_dragStart;    // where a press on a selected row's header was
    bool m_bDragPossible = false;
    bool m_bDragging = false;
    int m_nDropBefore = -1;  // where dragged rows would land now, shown by a line
};
