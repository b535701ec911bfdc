#include "dialogs/SettingsControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/AccessibleNames.h"
#include "frontend/DisplayWord.h"

namespace mr {

QString AccessibleLabel(const QString& caption)
{
    QString name = caption.trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    return name.trimmed();
}

CSettingsCombo::CSettingsCombo(const ItemList& items, bool editable, QWidget* parent) : QComboBox(parent)
{
    // Positions are what the dialogs store; the words are only shown, in the chosen language.
    for (const std::string& item : items)
        addItem(DisplayWord("Settings", item));
    setEditable(editable);
    if (editable) {
        // Typed text never becomes an item, and nothing completes it to one.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &CSettingsCombo::OnTextEdited);
    }
    connect(this, &QComboBox::currentIndexChanged, this, [this] { m_bTyped = false; });
    // Picking an item from the list ends typed text even when it is the item selected before
    // (the index does not change then, and the field shows the item again): the list has
    // that item selected, and OK must store it.
    connect(this, &QComboBox::activated, this, [this] { m_bTyped = false; });
}

int CSettingsCombo::Position() const
{
    if (!m_bTyped)
        return currentIndex();
    // Text typed to read exactly as an item is that item: the field shows it, so OK stores it
    // (battery save typed as "关" must not switch it on). Anything else is no selection.
    return findText(currentText(), Qt::MatchExactly);
}

void CSettingsCombo::SetPosition(int position)
{
    setCurrentIndex(position >= 0 && position < count() ? position : kNoSelection);
    m_bTyped = false;
}

void CSettingsCombo::OnTextEdited()
{
    if (m_nItemOnEdit == kNoSelection) {
        m_bTyped = true;
        return;
    }
    SetPosition(m_nItemOnEdit);
    // The index may not have changed; the field shows the item either way.
    setEditText(itemText(m_nItemOnEdit));
}

DialogPlacer::DialogPlacer(QDialog* dialog) : m_pDialog(dialog), m_units(dialog->font()) {}

CSettingsCombo* DialogPlacer::Combo(const char* name, const ItemList& items, bool editable, QRect rect)
{
    auto* combo = new CSettingsCombo(items, editable, m_pDialog);
    combo->setObjectName(QString::fromLatin1(name));
    const QRect pixels = m_units.Rect(rect.x(), rect.y(), rect.width(), rect.height());
    const int fieldHeight = combo->sizeHint().height();
    combo->setGeometry(pixels.x(), pixels.y(), pixels.width(), fieldHeight);
    // The rest of the height is the drop-down list.
    const int rowHeight = std::max(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(std::max(1, (pixels.height() - fieldHeight) / rowHeight));
    return combo;
}

QLabel* DialogPlacer::Label(const QString& text, QRect rect, QWidget* buddy)
{
    auto* label = new QLabel(text, m_pDialog);
    if (buddy) {
        // A screen reader names the list by its label (without the label's closing colon).
        label->setBuddy(buddy);
        SetAccessibleName(buddy, AccessibleLabel(text));
    }
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QRect pixels = m_units.Rect(rect.x(), rect.y(), rect.width(), rect.height());
    const QSize needed = label->sizeHint();
    const int right = pixels.right();
    pixels.setWidth(std::max(pixels.width(), needed.width()));
    pixels.moveRight(right);
    pixels.setHeight(std::max(pixels.height(), needed.height()));
    label->setGeometry(pixels);
    return label;
}

QCheckBox* DialogPlacer::CheckBox(const char* name, const char* text, QRect rect)
{
    auto* box = new QCheckBox(DisplayWord("Settings", text), m_pDialog);
    box->setObjectName(QString::fromLatin1(name));
    QRect pixels = m_units.Rect(rect.x(), rect.y(), rect.width(), rect.height());
    pixels.setSize(pixels.size().expandedTo(box->sizeHint()));
    box->setGeometry(pixels);
    return box;
}

void DialogPlacer::OkCancel(QRect ok, QRect cancel, const std::function<void()>& onOk)
{
    auto button = [this](const char* name, const QString& text, QRect rect) {
        auto* b = new QPushButton(text, m_pDialog);
        b->setObjectName(QString::fromLatin1(name));
        QRect pixels = m_units.Rect(rect.x(), rect.y(), rect.width(), rect.height());
        pixels.setHeight(std::max(pixels.height(), b->fontMetrics().height() + 6));
        b->setGeometry(pixels);
        return b;
    };
    QPushButton* okButton = button("ok", QCoreApplication::translate("mr::DialogPlacer", "确定"), ok);
    QPushButton* cancelButton = button("cancel", QCoreApplication::translate("mr::DialogPlacer", "取消"), cancel);
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, m_pDialog, onOk);
    QObject::connect(cancelButton, &QPushButton::clicked, m_pDialog, &QDialog::reject);
}

void DialogPlacer::SetSize(int width, int height)
{
    QSize size(m_units.X(width), m_units.Y(height));
    // Grow where a taller font than the layout's needs it.
    for (const QWidget* child : m_pDialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            size = size.expandedTo(
                QSize(child->geometry().right() + 1 + m_units.X(4), child->geometry().bottom() + 1 + m_units.Y(4)));
    m_pDialog->setFixedSize(size);
}

void ShowSettings(QDialog& dialog, SettingDialog which, const SettingsState& state)
{
    for (const SettingRow& row : SettingRows()) {
        if (row.dialog != which)
            continue;
        const QString name = QString::fromLatin1(row.key);
        if (row.check) {
            if (auto* box = dialog.findChild<QCheckBox*>(name))
                box->setChecked(SettingPositionIn(row, state) == kCheckOn);
        } else if (auto* combo = dialog.findChild<CSettingsCombo*>(name)) {
            combo->SetPosition(SettingPositionIn(row, state));
        }
    }
}

SettingsState ControlSettings(const QDialog& dialog, SettingDialog which, SettingsState state)
{
    for (const SettingRow& row : SettingRows()) {
        if (row.dialog != which)
            continue;
        const QString name = QString::fromLatin1(row.key);
        if (row.check) {
            if (const auto* box = dialog.findChild<QCheckBox*>(name))
                SetSettingPosition(row, state, box->isChecked() ? kCheckOn : kCheckOff);
        } else if (const auto* combo = dialog.findChild<CSettingsCombo*>(name)) {
            SetSettingPosition(row, state, combo->Position());
        }
    }
    return state;
}

}  // namespace mr
