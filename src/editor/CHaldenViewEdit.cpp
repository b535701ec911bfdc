// In-place editing of the channel table: which editor serves a column, opening it over the
// current cell, the Enter key's walk through a row and committing an editor back into the
// table. What a commit does to a row is decided by the cell rules; this file only moves
// texts between the editors, the grid and those rules, and shows the messages they return.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "desktop/MessageBoxes.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "model/CellRules.h"
#include "model/ChannelBulkChange.h"

namespace {

constexpr int kCharEnter = 13;
constexpr long kTwipsPerInch = 1440;

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A list item's word as the table keeps it: the flag lists show a translation and carry the
// table's word; the tone list shows the table's words themselves.
QString StoredWord(const QComboBox* list, int index)
{
    const QVariant word = list->itemData(index);
    return word.isValid() ? word.toString() : list->itemText(index);
}

QString SelectedWord(const QComboBox* list)
{
    return list->currentIndex() >= 0 ? StoredWord(list, list->currentIndex()) : list->currentText();
}

}  // namespace

void CHaldenView::OnEditChannel()
{
    ShowCellMessage(mr::CellMessage::kDoubleClickTable);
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
        ShowCellEditor(static_cast<unsigned short>(keyAscii), nullptr);
}

void CHaldenView::OnEnterCell()
{
    CreateEditors();
    if (m_grid->GetRow() != 0)
        PreloadCellEditor(GetColumnEditor());
}

void CHaldenView::PreloadCellEditor(QWidget* editor)
{
    const QString text = m_grid->GetText();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        std::vector<std::string> items;
        items.reserve(static_cast<std::size_t>(combo->count()));
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(StoredWord(combo, i).toStdString());
        combo->setCurrentIndex(mr::PreloadIndex(items, text.toStdString()));
    } else {
        m_editCell->setText(text);
    }
}

void CHaldenView::OnLeaveCell()
{
    CommitEditor(false);
}

bool CHaldenView::CommitEditor(bool keepRefused)
{
    if (!m_bEditorsCreated)
        return true;
    const long r = m_grid->GetRow();
    const long c = m_grid->GetCol();
    QWidget* editor = GetColumnEditor();
    if (r == 0 || editor->isHidden())
        return true;

    mr::ChannelRow row = RowTexts(r);
    if (editor == m_editCell) {
        if (c == mr::kColRxFreq || c == mr::kColTxFreq) {
            const mr::CommitResult result = mr::CommitFrequency(
                row, static_cast<int>(c), m_editCell->text().toStdString(), BandIndex(), mr::CommitPath::kLeave);
            ShowCellMessages(result.messages);
            // Every message of a commit is a refusal.
            if (keepRefused && !result.messages.empty()) {
                m_editCell->setFocus();
                return false;
            }
        }
        RecordCellStep(r, c, row);
    } else if (editor == m_comboTone) {
        const std::string typed = m_comboTone->currentText().toStdString();
        row[static_cast<std::size_t>(c)] = mr::ToneCommitValue(row, typed);
        RecordListCellStep(r, c, row, mr::ToneListValue(typed));
    } else {
        const std::string picked = SelectedWord(static_cast<QComboBox*>(editor)).toStdString();
        mr::CommitFlag(row, static_cast<int>(c), picked, mr::CommitPath::kLeave);
        RecordListCellStep(r, c, row, picked);
    }
    CloseCellEditor(editor);
    return true;
}

void CHaldenView::CommitCellEditor()
{
    OnLeaveCell();
}

bool CHaldenView::CommitCellEditorOrKeep()
{
    return CommitEditor(true);
}

void CHaldenView::RecordCellStep(long row, long col, const mr::ChannelRow& texts)
{
    const StepName name{"CHaldenView",
                        QT_TRANSLATE_NOOP("CHaldenView", "修改信道 %1 %2"),
                        {{nullptr, QString::number(row)}, StepName::Column(static_cast<int>(col))}};
    RecordStep(name, [&] { SetRowTexts(row, texts); });
}

void CHaldenView::RecordListCellStep(long row, long col, const mr::ChannelRow& texts, const std::string& value)
{
    const std::vector<int> selected = SelectedChannels();
    if (selected.size() < 2 || std::find(selected.begin(), selected.end(), row) == selected.end()) {
        RecordCellStep(row, col, texts);
        return;
    }
    const mr::BulkChange change = mr::SetColumnOfChannels(TableTexts(), selected, static_cast<int>(col), value);
    if (!change.error.empty()) {
        mr::Alert(this, mr::DisplayMessage(change.error));
        return;
    }
    const auto changed = std::count(change.changed.begin(), change.changed.end(), true);
    StepName name = CountedStep(QT_TR_N_NOOP("修改 %n 个信道的%1"), static_cast<std::size_t>(changed));
    name.values.push_back(StepName::Column(static_cast<int>(col)));
    RecordStep(name, [&] {
        for (int channel : selected)
            SetRowTexts(channel, change.table[static_cast<std::size_t>(channel - 1)]);
    });
}

bool CHaldenView::CellEditorChanged() const
{
    if (!m_editCell->isHidden())
        return m_editCell->text() != m_grid->GetText();
    for (QWidget* editor : CellEditors())
        if (editor != m_editCell && !editor->isHidden())
            return static_cast<QComboBox*>(editor)->currentText() != m_strEditorOpened;
    return false;
}

bool CHaldenView::IsCellEditorOpen() const
{
    for (const QWidget* editor : CellEditors())
        if (editor && !editor->isHidden())
            return true;
    return false;
}

void CHaldenView::DiscardCellEditor()
{
    for (QWidget* editor : CellEditors())
        if (editor && !editor->isHidden())
            CloseCellEditor(editor);
}

std::array<QWidget*, 6> CHaldenView::CellEditors() const
{
    return {m_editCell, m_comboTone, m_comboBusyLock, m_comboPower, m_comboWidth, m_comboScanAdd};
}

void CHaldenView::ShowCellEditor(int ch, QWidget* editor)
{
    CreateEditors();
    if (!editor)
        editor = GetColumnEditor();
    const long c = m_grid->GetCol();
    // A closed editor opens from the cell as it is now: the cell may have changed since it
    // was entered (a rejected value emptied by a commit, a read from the radio), and an old
    // text must not come back in front of the character typed.
    if (editor->isHidden())
        PreloadCellEditor(editor);

    if (editor == m_editCell) {
        const mr::EditorOpening opening = mr::OpenEditField(ch, static_cast<int>(c), m_editCell->text().toStdString(),
                                                            m_grid->GetText().toStdString());
        if (opening.alertEnterData)
            ShowCellMessage(mr::CellMessage::kEnterData);
        m_editCell->setText(Text(opening.text));
        if (opening.selectAll)
            m_editCell->selectAll();
        else
            m_editCell->end(false);
    } else if (editor == m_comboTone) {
        // The drop-down lists keep the item preselected when the cell was entered.
        const mr::EditorOpening opening = mr::OpenToneEditor(ch, m_comboTone->currentText().toStdString());
        m_comboTone->setEditText(Text(opening.text));
        if (opening.selectAll)
            m_comboTone->lineEdit()->selectAll();
        else
            m_comboTone->lineEdit()->end(false);
    }

    // The editor covers the current cell; the grid reports it in twips.
    const int dx = m_grid->logicalDpiX();
    const int dy = m_grid->logicalDpiY();
    editor->setGeometry(static_cast<int>(m_grid->GetCellLeft() * dx / kTwipsPerInch),
                        static_cast<int>(m_grid->GetCellTop() * dy / kTwipsPerInch),
                        static_cast<int>(m_grid->GetCellWidth() * dx / kTwipsPerInch),
                        static_cast<int>(m_grid->GetCellHeight() * dy / kTwipsPerInch));
    m_strEditorOpened = editor == m_editCell ? m_editCell->text() : static_cast<QComboBox*>(editor)->currentText();
    editor->show();
    // Over the grid's own drawing and over the other (hidden) editors.
    editor->raise();
    editor->setFocus();
    m_grid->viewport()->update();
}

QWidget* CHaldenView::GetColumnEditor() const
{
    switch (m_grid->GetCol()) {
        case mr::kColRxTone:
        case mr::kColTxTone:
            return m_comboTone;
        case mr::kColBusyLock:
            return m_comboBusyLock;
        case mr::kColPower:
            return m_comboPower;
        case mr::kColWidth:
            return m_comboWidth;
        case mr::kColScanAdd:
            return m_comboScanAdd;
        default:
            return m_editCell;
    }
}

bool CHaldenView::PreTranslateMessage(QObject* target, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Alt and Meta keys belong to the menu bar and the desktop: typed into a cell editor,
    // Alt+D would put a "d" where a frequency was.
    if ((key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && m_bEditorsCreated) {
        auto* widget = qobject_cast<QWidget*>(target);
        for (QWidget* editor : CellEditors())
            if (widget && (widget == editor || editor->isAncestorOf(widget)))
                return true;
    }
    // Shift+Space and Ctrl+Space choose rows (no cell holds a space): from an open editor
    // they end the editing as leaving the cell would, then go to the table.
    if (key->key() == Qt::Key_Space && m_bEditorsCreated &&
        ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier ||
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)) {
        auto* widget = qobject_cast<QWidget*>(target);
        for (QWidget* editor : CellEditors())
            if (widget && !editor->isHidden() && (widget == editor || editor->isAncestorOf(widget))) {
                CommitCellEditor();
                if (!IsCellEditorOpen()) {
                    m_grid->setFocus(Qt::OtherFocusReason);
                    QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                    QCoreApplication::sendEvent(m_grid, &forwarded);
                }
                return true;
            }
    }
    // Esc in an open editor leaves the cell as it was and closes the editor.
    if (key->key() == Qt::Key_Escape && m_bEditorsCreated) {
        auto* widget = qobject_cast<QWidget*>(target);
        for (QWidget* editor : CellEditors())
            if (widget && !editor->isHidden() && (widget == editor || editor->isAncestorOf(widget))) {
                CloseCellEditor(editor);
                return true;
            }
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Only the widget that has the focus acts on the key, not the parents it would
    // propagate to.
    auto* focus = qobject_cast<QWidget*>(target);
    if (!focus || focus != QApplication::focusWidget() || focus->window() != window() || !m_bFormSetUp)
        return false;
    OnEnterKey(focus);
    return true;
}

void CHaldenView::OnEnterKey(QWidget* focus)
{
    const long r = m_grid->GetRow();
    const long c = m_grid->GetCol();

    if (focus == m_grid) {
        // On the grid, Enter moves one cell to the right.
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(m_grid, &right);
        return;
    }

    if (focus == m_editCell && (c == mr::kColRxFreq || c == mr::kColTxFreq)) {
        mr::ChannelRow row = RowTexts(r);
        const mr::CommitResult result = mr::CommitFrequency(row, static_cast<int>(c), m_editCell->text().toStdString(),
                                                            BandIndex(), mr::CommitPath::kEnter);
        ShowCellMessages(result.messages);
        if (result.keepEditorOpen) {
            // Outside the band: the user types the value again in the same cell.
            m_editCell->clear();
            return;
        }
        RecordCellStep(r, c, row);
        CloseCellEditor(m_editCell);
        m_grid->SetCol(c + 1);
        ShowCellEditor(kCharEnter, nullptr);
        return;
    }

    // The tone editor's focus is its edit field (or the box itself, its focus proxy).
    if (m_comboTone && !m_comboTone->isHidden() && (focus == m_comboTone || m_comboTone->isAncestorOf(focus))) {
        mr::ChannelRow row = RowTexts(r);
        const std::string typed = m_comboTone->currentText().toStdString();
        row[static_cast<std::size_t>(c)] = mr::ToneCommitValue(row, typed);
        RecordListCellStep(r, c, row, mr::ToneListValue(typed));
        CloseCellEditor(m_comboTone);
        m_grid->SetCol(c + 1);
        ShowCellEditor(kCharEnter, nullptr);
        return;
    }

    if (focus == m_comboBusyLock || focus == m_comboPower || focus == m_comboWidth || focus == m_comboScanAdd) {
        auto* list = static_cast<QComboBox*>(focus);
        mr::ChannelRow row = RowTexts(r);
        const std::string picked = SelectedWord(list).toStdString();
        mr::CommitFlag(row, static_cast<int>(c), picked, mr::CommitPath::kEnter);
        RecordListCellStep(r, c, row, picked);
        CloseCellEditor(list);
        if (r < mr::kChannelCount) {
            m_grid->SetRow(r + 1);
            m_grid->SetCol(1);
            ShowCellEditor(kCharEnter, nullptr);
            return;
        }
    }

    // Anywhere else Enter acts as Tab: on to the next control of the form.
    focusNextChild();
}

mr::ChannelRow CHaldenView::RowTexts(long row) const
{
    mr::ChannelRow texts;
    for (int col = 0; col < mr::kTableColumns; ++col)
        texts[static_cast<std::size_t>(col)] = m_grid->GetTextMatrix(row, col).toStdString();
    return texts;
}

void CHaldenView::SetRowTexts(long row, const mr::ChannelRow& texts)
{
    for (int col = mr::kColRxFreq; col < mr::kTableColumns; ++col) {
        const QString text = Text(texts[static_cast<std::size_t>(col)]);
        if (m_grid->GetTextMatrix(row, col) != text)
            m_grid->SetTextMatrix(row, col, text);
    }
}

void CHaldenView::CloseCellEditor(QWidget* editor)
{
    // A hidden widget hands its focus to the next control of the form; the keyboard stays
    // with the table instead, where typing opens the next editor.
    if (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()))
        m_grid->setFocus();
    editor->hide();
}

void CHaldenView::ShowCellMessage(mr::CellMessage message)
{
    const mr::MessageSpec box = mr::CellMessageSpec(message);
    const QString caption = box.caption ? mr::DisplayWord("Channel", box.caption) : QString::fromUtf8(mr::kAppName);
    const QMessageBox::Icon icon =
        box.icon == mr::MessageIcon::kInformation ? QMessageBox::Information : QMessageBox::Warning;
    mr::ShowMessage(this, caption, mr::DisplayWord("Channel", box.text), icon, QMessageBox::Ok);
}

void CHaldenView::ShowCellMessages(const std::vector<mr::CellMessage>& messages)
{
    for (const mr::CellMessage message : messages)
        ShowCellMessage(message);
}
