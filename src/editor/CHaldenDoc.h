#pragma once
// The program's one document: the radio image, the file it came from and its title.
// New and Open reuse the same object for the whole run. It is marked modified when a
// settings dialog changes the image, so that closing, New and Open offer to save it first.
#include <QObject>
#include <QString>

#include "model/RadioImage.h"

class CHaldenView;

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

    // New, a successful Open and a successful save clear the flag.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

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

private:
    mr::RadioImage m_image;
    QString m_strPathName;
    QString m_strDetachedPathName;
    QString m_strTitle;
    CHaldenView* m_pView = nullptr;
    bool m_bModified = false;
};
