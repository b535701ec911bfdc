/*
 * Holds the radio image being edited with its path, title and modified state. The document counts
 * as modified when the undo stack is away from its clean index or a flag for changes outside the
 * history is set; SetModifiedFlag(false) clears both. New and open replace the image and empty the
 * history; save first pulls the view's pending edits into the image. A detached path is kept so
 * ProposedPathName can still offer it while the document has no file.
 */
#include "editor/CHaldenDoc.h"

#include <QFileInfo>
#include <QUndoStack>
#include <filesystem>
#include <string>

#include "config/ConfigFile.h"
#include "editor/CDocumentStep.h"
#include "editor/CHaldenView.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "model/SinFile.h"

namespace {
std::filesystem::path ToPath(const QString& path)
{
    // Built from UTF-16, so names outside the local code page keep their characters.
    return std::filesystem::path(path.toStdU16String());
}
}  // namespace

CHaldenDoc::CHaldenDoc(QObject* parent)
    : QObject(parent), m_image(mr::NewDocumentImage()), m_pUndoStack(new QUndoStack(this))
{
    // Changes outside the history emit this signal themselves.
    connect(m_pUndoStack, &QUndoStack::cleanChanged, this, &CHaldenDoc::TitleOrModifiedChanged);
}

bool CHaldenDoc::IsModified() const
{
    return m_bModifiedOutsideHistory || !m_pUndoStack->isClean();
}

void CHaldenDoc::SetModifiedFlag(bool modified)
{
    m_bModifiedOutsideHistory = modified;
    // Only clearing touches the stack; setting modified is carried by the flag alone.
    if (!modified)
        m_pUndoStack->setClean();
    emit TitleOrModifiedChanged();
}

void CHaldenDoc::RenameSteps()
{
    for (int i = 0; i < m_pUndoStack->count(); ++i)
        // The stack hands its steps out read-only; the steps are the document's own.
        if (auto* step = dynamic_cast<CDocumentStep*>(const_cast<QUndoCommand*>(m_pUndoStack->command(i))))
            step->Rename();
    emit StepsRenamed();
}

bool CHaldenDoc::OnNewDocument()
{
    m_strPathName.clear();
    m_strDetachedPathName.clear();
    m_strTitle = QStringLiteral("Write Data");
    m_image = mr::NewDocumentImage();
    m_pUndoStack->clear();
    m_bModifiedOutsideHistory = false;
    emit TitleOrModifiedChanged();
    return true;
}

bool CHaldenDoc::OnOpenDocument(const QString& path, QString& error)
{
    mr::Message message;
    if (!mr::LoadImageFile(ToPath(path), m_image, message)) {
        error = mr::DisplayMessage(message);
        return false;
    }
    // Reached only after a successful load.
    m_pUndoStack->clear();
    m_bModifiedOutsideHistory = false;
    emit TitleOrModifiedChanged();
    return true;
}

bool CHaldenDoc::OnSaveDocument(const QString& path, QString& error)
{
    // The view may hold edits not yet in the image; storing them first makes the file match what
    // is shown.
    if (m_pView)
        m_pView->StoreImage();
    mr::Message message;
    if (!mr::SaveImageFile(ToPath(path), m_image, message, mr::DisplayWords())) {
        error = mr::DisplayMessage(message);
        return false;
    }
    // Marks the current stack index clean, so undoing past it makes the document modified again.
    SetModifiedFlag(false);
    return true;
}

void CHaldenDoc::SetPathName(const QString& path)
{
    m_strPathName = path;
    m_strDetachedPathName.clear();
    // e.g. "a/b/x.sin" gives the title "x.sin"; an empty path leaves an empty title.
    m_strTitle = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    emit TitleOrModifiedChanged();
}

void CHaldenDoc::DetachFromFile()
{
    // A second detach keeps the first remembered path rather than clearing it.
    if (m_strPathName.isEmpty())
        return;
    m_strDetachedPathName = m_strPathName;
    m_strPathName.clear();
}

QString CHaldenDoc::ProposedPathName() const
{
    return m_strPathName.isEmpty() ? m_strDetachedPathName : m_strPathName;
}
