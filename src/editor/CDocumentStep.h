#pragma once
// One step of the document's history: the document as it stood before a change and as the
// change left it. Undo puts the first back, redo the second.
#include <QUndoCommand>
#include <functional>

#include "editor/DocumentState.h"
#include "editor/StepName.h"

class CDocumentStep : public QUndoCommand {
public:
    using Restore = std::function<void(const DocumentState&)>;
    // The change has been made already: pushing the step does not make it again. Steps with
    // the same mergeId (not -1) pushed one after the other become one step: the keys typed
    // into one field in one go.
    CDocumentStep(StepName name, DocumentState before, DocumentState after, Restore restore, int mergeId = -1);

    // Names the step again in the interface language.
    void Rename();

    void undo() override;
    void redo() override;
    int id() const override { return m_nMergeId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    StepName m_name;
    DocumentState m_before;
    DocumentState m_after;
    Restore m_restore;
    int m_nMergeId;
    bool m_bDone = true;
};
