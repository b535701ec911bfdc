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

// Types text into whatever holds the keyboard focus, key by key, as a keyboard does.
void TypeText(const QString& text);
// One key into the widget holding the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left click on a cell of the table.
void ClickGridCell(CMSFlexGrid* grid, int row, int col);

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

    void Type(const QString& text) { TypeText(text); }
    void Press(Qt::Key key) { PressKey(key); }
    void Enter() { Press(Qt::Key_Return); }
    void ClickCell(int row, int col) { ClickGridCell(Grid(), row, col); }

    std::unique_ptr<CHaldenDoc> m_doc;
    std::unique_ptr<CHaldenView> m_view;
};
