/*
 * Helpers for driving the channel form from tests. MessageLog installs a modal hook that records
 * each message box's text, caption, icon and buttons and answers Ok, and replaces the hook when
 * destroyed. EditBench owns a new document and its form, shows the form and waits for it to become
 * active, and reads the grid, its one visible cell editor, that editor's text and a row's cell
 * texts. The free functions send characters, single keys and clicks to whatever holds focus or to
 * a grid cell's centre. Creating the log before the bench lets it catch boxes shown while the form
 * starts.
 */
#include "EditTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "desktop/MessageBoxes.h"
#include "editor/CMSFlexGrid.h"
#include "model/FormTexts.h"

MessageLog::MessageLog()
{
    mr::SetModalHook([this](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        // Dialogs other than message boxes are refused as if closed.
        if (!box)
            return static_cast<int>(QDialog::Rejected);
        m_boxes.append({box->text(), box->windowTitle(), box->icon(), box->standardButtons()});
        // Every box is answered Ok, whatever buttons it offers.
        return static_cast<int>(QMessageBox::Ok);
    });
}

MessageLog::~MessageLog()
{
    // An empty hook replaces the one that writes into this log.
    mr::SetModalHook({});
}

QStringList MessageLog::Texts() const
{
    QStringList texts;
    for (const ShownBox& box : m_boxes)
        texts << box.text;
    return texts;
}

// The view receives the document's raw pointer, so the document must exist first.
EditBench::EditBench() : m_doc(std::make_unique<CHaldenDoc>()), m_view(std::make_unique<CHaldenView>(m_doc.get()))
{
    m_doc->OnNewDocument();
    m_view->OnInitialUpdate();
    m_view->show();
    m_view->activateWindow();
    // Only warns; checks on keyboard focus would then fail later.
    if (!QTest::qWaitForWindowActive(m_view.get()))
        qWarning("the form did not become the active window");
}

EditBench::~EditBench()
{
    // The view goes before the document it points to.
    m_view.reset();
    m_doc.reset();
}

CMSFlexGrid* EditBench::Grid() const
{
    return m_view->Grid();
}

QWidget* EditBench::OpenEditor() const
{
    QWidget* open = nullptr;
    // Only direct children of the viewport count, so a combo's inner line edit is not taken as a
    // second editor; if several are visible, the last one found is returned.
    for (QWidget* editor : Grid()->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible()) {
            if (open)
                qWarning("more than one cell editor is open");
            open = editor;
        }
    }
    return open;
}

QString EditBench::EditorText() const
{
    QWidget* editor = OpenEditor();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    return QString();
}

QStringList EditBench::RowTexts(int row) const
{
    QStringList texts;
    // Reads from kColRxFreq up to but not including kTableColumns.
    for (int col = mr::kColRxFreq; col < mr::kTableColumns; ++col)
        texts << Grid()->GetTextMatrix(row, col);
    return texts;
}

void TypeText(const QString& text)
{
    for (const QChar c : text) {
        // Focus is read again for each character, because a keystroke may open an editor that
        // takes focus.
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            qWarning("nothing has the keyboard focus");
            return;
        }
        // Digits and letters map to their key codes, letters by upper-case offset from Key_A;
        // anything else uses its Unicode value, so '.' (0x2E) gives Qt::Key_Period.
        const Qt::Key key = c.isDigit()    ? static_cast<Qt::Key>(Qt::Key_0 + c.digitValue())
                            : c.isLetter() ? static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A'))
                                           : static_cast<Qt::Key>(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        // The release goes to the widget focused after the press, or to the first one if nothing
        // has focus.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : focus, &release);
    }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        qWarning("nothing has the keyboard focus");
        return;
    }
    QTest::keyClick(focus, key, modifiers);
}

void ClickGridCell(CMSFlexGrid* grid, int row, int col)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    // visualRect is in viewport coordinates, so the click goes to the viewport at the cell's
    // centre.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}
