#pragma once
// The program's one document: the radio image, the file it came from, its title and the
// history of its changes. New and Open reuse the same object for the whole run. Every change
// is a step of the history; the document is modified while the history stands away from the
// point of the last save, New or Open, so that closing, New, Open and a Read offer to save.
#include <QObject>
#include <QString>

#include "model/RadioImage.h"

class CHaldenView;
class QUndoStack;

class CHaldenDoc : public QObject {
    Q_OBJECT
public:
    explicit CHaldenDoc(QObject* parent = nullptr);

    // Fills the image with the factory defaults; empties path and title.
    bool OnNewDocument();
    // Loads path into the image. On failure returns false with error set; the image, the
    // path and the title are left as they were.
    bool OnOpenDocument(const QString& path, QString& error);
    // Has the view store the form into the image (and write "1.txt"), then saves the image
    // safely to path. On failure returns false with error set; the old file stays intact.
    bool OnSaveDocument(const QString& path, QString& error);

    mr::RadioImage& Image() { return m_image; }
    const mr::RadioImage& Image() const { return m_image; }

    // Modified: the history stands away from its clean point, or a change was made outside
    // the history. New, a successful Open and a successful save clear it (the point where the
    // history stands becomes the clean one).
    bool IsModified() const;
    void SetModifiedFlag(bool modified = true);

    // The steps of the document's changes, for undo and redo. New and Open empty it: undo
    // never reaches past them. The view records the steps (CHaldenView::RecordStep).
    QUndoStack* UndoStack() const { return m_pUndoStack; }
    // Names every step of the history again in the interface language (the steps keep what
    // their names are made of), then tells StepsRenamed: the stack itself tells nothing when
    // only the names change.
    void RenameSteps();

    const QString& GetPathName() const { return m_strPathName; }
    // Sets the path and the title (the file name without its folder).
    void SetPathName(const QString& path);
    // The image now holds what was read from the radio: the file it came from no longer
    // holds the document, so the next save asks for a name, proposing that file's path.
    void DetachFromFile();
    // The file the next Save As proposes: the path, or the file a read detached it from;
    // empty when the document never had a file.
    QString ProposedPathName() const;
    const QString& GetTitle() const { return m_strTitle; }

    void SetView(CHaldenView* view) { m_pView = view; }
    CHaldenView* GetView() const { return m_pView; }

signals:
    void StepsRenamed();
    // The title or the modified state may have changed.
    void TitleOrModifiedChanged();

private:
    mr::RadioImage m_image;
    QString m_strPathName;
    QString m_strDetachedPathName;
    QString m_strTitle;
    CHaldenView* m_pView = nullptr;
    QUndoStack* m_pUndoStack;
    bool m_bModifiedOutsideHistory = false;
};
