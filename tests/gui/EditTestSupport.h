#pragma once
// A shown main form on a new document, a keyboard that types into whatever holds the
// focus (as a user's keyboard does), a mouse for the table's cells, and a log of the
// message boxes the form shows.
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>

#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"

class CMSFlexGrid;

struct ShownBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Answers every message box with OK and keeps what it showed.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    QList<ShownBox> m_boxes;
    QStringList Texts() const;
};

class EditBench {
public:
    // A new document shown in an active top-level form.
    EditBench();
    ~EditBench();

    CMSFlexGrid* Grid() const;
    // The cell editor that is open, or nullptr.
    QWidget* OpenEditor() const;
    // Text of the open editor (edit field or combo box), empty when none is open.
    QString EditorText() const;
    QStringList RowTexts(int row) const;

    void Type(const QString& text);
    void Press(Qt::Key key);
    void Enter() { Press(Qt::Key_Return); }
    void ClickCell(int row, int col);

    std::unique_ptr<CHaldenDoc> m_doc;
    std::unique_ptr<CHaldenView> m_view;
};
