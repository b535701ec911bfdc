// In-place editing of the channel table: which editor serves a column, opening it over the
// current cell and committing it back into the table.
#include <QComboBox>
#include <QLineEdit>

#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "editor/MessageBoxes.h"

void CHaldenView::OnEditChannel()
{
    mr::Alert(this, QStringLiteral("Please directly double click inside the table"));
    m_grid->SetCol(1);
    m_grid->SetRow(1);
    m_grid->setFocus();
}

void CHaldenView::OnDblClickGrid()
{
    if (m_grid->GetCol() != 0 && m_grid->GetRow() != 0)
        ShowCellEditor(0, nullptr);
}

void CHaldenView::OnMouseDownGrid(short button, short, long, long)
{
    constexpr short kRightButton = 2;
    if (button != kRightButton && m_grid->GetCol() != 0 && m_grid->GetRow() != 0)
        ShowCellEditor(0, nullptr);
}

void CHaldenView::OnKeyPressGrid(short& keyAscii)
{
    // Typing on the power column opens nothing.
    const long col = m_grid->GetCol();
    if (col != 0 && m_grid->GetRow() != 0 && col != mr::kColPower)
        ShowCellEditor(keyAscii, nullptr);
}

void CHaldenView::OnEnterCell() {}

void CHaldenView::OnLeaveCell() {}

void CHaldenView::ShowCellEditor(int, QWidget*) {}

QWidget* CHaldenView::GetColumnEditor() const
{
    switch (m_grid->GetCol()) {
    case mr::kColRxTone:
    case mr::kColTxTone: return m_comboTone;
    case mr::kColBusyLock: return m_comboBusyLock;
    case mr::kColPower: return m_comboPower;
    case mr::kColWidth: return m_comboWidth;
    case mr::kColScanAdd: return m_comboScanAdd;
    default: return m_editCell;
    }
}

bool CHaldenView::PreTranslateMessage(QObject*, QEvent*) { return false; }
