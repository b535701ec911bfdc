#include "editor/CDocumentStep.h"

#include <utility>

CDocumentStep::CDocumentStep(StepName name, DocumentState before, DocumentState after, Restore restore, int mergeId)
    : QUndoCommand(name.Text()),
      m_name(std::move(name)),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_restore(std::move(restore)),
      m_nMergeId(mergeId)
{
}

void CDocumentStep::Rename()
{
    setText(m_name.Text());
}

bool CDocumentStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const CDocumentStep*>(other);
    m_after = next->m_after;
    // Typed and typed back: the step changes nothing and leaves the history.
    setObsolete(m_after == m_before);
    return true;
}

void CDocumentStep::undo()
{
    m_restore(m_before);
    m_bDone = false;
}

void CDocumentStep::redo()
{
    if (m_bDone)
        return;  // pushed after the change was made
    m_restore(m_after);
    m_bDone = true;
}
