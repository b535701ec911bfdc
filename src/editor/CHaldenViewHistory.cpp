// The document's history as the form records it: every change the user makes (a cell, a
// header field, a dialog's OK, an import, a read) becomes one step holding the document as
// it stood before and after, and undo and redo put one of those back into the image, the
// table and the header fields.
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QUndoStack>

#include "editor/CDocumentStep.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"

namespace {

// The step of the header fields changed: named after the field when only one changed.
StepName HeaderStep(const mr::HeaderFields& before, const mr::HeaderFields& after)
{
    constexpr const char* kContext = "CHaldenView";
    std::vector<StepName::Value> changed;
    if (before.modelIndex != after.modelIndex)
        changed.push_back({kContext, QString::fromUtf8(QT_TRANSLATE_NOOP("CHaldenView", "机型"))});
    if (before.bandIndex != after.bandIndex)
        changed.push_back({kContext, QString::fromUtf8(QT_TRANSLATE_NOOP("CHaldenView", "频段"))});
    if (before.commandWord != after.commandWord)
        changed.push_back({kContext, QString::fromUtf8(QT_TRANSLATE_NOOP("CHaldenView", "命令字"))});
    if (before.pttIdIndex != after.pttIdIndex)
        changed.push_back({nullptr, QStringLiteral("PTTID")});
    if (before.ani != after.ani)
        changed.push_back({nullptr, QStringLiteral("ANI")});
    if (changed.size() == 1)
        return {kContext, QT_TRANSLATE_NOOP("CHaldenView", "修改%1"), changed};
    return {kContext, QT_TRANSLATE_NOOP("CHaldenView", "修改整机设置")};
}

}  // namespace

mr::HeaderFields CHaldenView::HeaderShown() const
{
    mr::HeaderFields header;
    header.modelIndex = m_comboModel->currentIndex();
    header.bandIndex = m_comboBand->currentIndex();
    header.pttIdIndex = m_comboPttId->currentIndex();
    header.commandWord = m_editCommandWord->text().toStdString();
    header.ani = m_editAni->text().toStdString();
    return header;
}

DocumentState CHaldenView::CurrentState() const
{
    return DocumentState{m_pDocument->Image(), TableTexts(), HeaderShown()};
}

void CHaldenView::RestoreState(const DocumentState& state)
{
    // Typing not yet in the table belongs to the state being left.
    DiscardCellEditor();
    m_pDocument->Image() = state.image;
    for (int channel = 1; channel <= mr::kChannelCount; ++channel)
        SetRowTexts(channel, state.table[static_cast<std::size_t>(channel - 1)]);
    const mr::HeaderFields& header = state.header;
    m_comboModel->setCurrentIndex(header.modelIndex);
    if (header.modelIndex < 0)
        m_comboModel->setEditText(QString());
    m_comboBand->setCurrentIndex(header.bandIndex);
    m_comboPttId->setCurrentIndex(header.pttIdIndex);
    m_strCommandWord = QString::fromStdString(header.commandWord);
    m_strAni = QString::fromStdString(header.ani);
    UpdateData(false);
    m_recordedHeader = header;
}

bool CHaldenView::RecordStep(const StepName& name, const std::function<void()>& change)
{
    RecordHeaderEdits();
    DocumentState before = CurrentState();
    change();
    return PushStep(name, std::move(before));
}

StepName CHaldenView::CountedStep(const char* source, std::size_t count)
{
    return StepName::Counted(staticMetaObject.className(), source, count);
}

bool CHaldenView::PushStep(StepName name, DocumentState before, int mergeId)
{
    DocumentState after = CurrentState();
    m_recordedHeader = after.header;
    if (after == before)
        return false;
    QPointer<CHaldenView> self(this);
    m_pDocument->UndoStack()->push(new CDocumentStep(
        std::move(name), std::move(before), std::move(after),
        [self](const DocumentState& state) {
            if (self)
                self->RestoreState(state);
        },
        mergeId));
    return true;
}

void CHaldenView::RecordHeaderEdits(int mergeId)
{
    if (!m_bFormSetUp)
        return;  // the form has not shown a document yet
    const mr::HeaderFields shown = HeaderShown();
    if (shown == m_recordedHeader)
        return;
    DocumentState before = CurrentState();
    before.header = m_recordedHeader;
    PushStep(HeaderStep(m_recordedHeader, shown), std::move(before), mergeId);
}

void CHaldenView::OnHeaderTyped()
{
    // Every key counts at once (the document is modified, undo takes it back), and the keys
    // typed into one field until the user leaves it are one step.
    RecordHeaderEdits(m_nHeaderTyping);
}

void CHaldenView::OnHeaderEditFinished()
{
    RecordHeaderEdits();
    // Typing after this is a new step.
    m_nHeaderTyping = m_nHeaderTyping == kLastHeaderTyping ? kFirstHeaderTyping : m_nHeaderTyping + 1;
}

bool CHaldenView::CommitPendingEdits()
{
    if (!CommitCellEditorOrKeep())
        return false;
    RecordHeaderEdits();
    return true;
}

void CHaldenView::OnUndo()
{
    if (IsLinkBusy())
        return;
    // Typing in an open cell editor is taken back first, on its own: it never reached the table.
    if (IsCellEditorOpen()) {
        const bool typed = CellEditorChanged();
        DiscardCellEditor();
        if (typed)
            return;
    }
    RecordHeaderEdits();
    m_pDocument->UndoStack()->undo();
}

void CHaldenView::OnRedo()
{
    if (IsLinkBusy())
        return;
    DiscardCellEditor();
    RecordHeaderEdits();
    m_pDocument->UndoStack()->redo();
}
