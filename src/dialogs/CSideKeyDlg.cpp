#include "dialogs/CSideKeyDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "desktop/AccessibleNames.h"
#include "desktop/TemplateFont.h"
#include "dialogs/SettingsControls.h"

using namespace mr;

CSideKeyDlg::CSideKeyDlg(RadioImage& image, QWidget* parent) : QDialog(parent), m_image(image)
{
    setWindowTitle(tr("侧键功能"));
    setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 8));
    DialogPlacer place(this);

    // Each key's group holds its two lists and their labels, so that a screen reader reads
    // which key a list belongs to. Positions are the dialog's; a group's children sit
    // relative to it.
    auto group = [&](const QString& title, QRect rect) {
        auto* box = new QGroupBox(title, this);
        box->setGeometry(place.Units().Rect(rect.x(), rect.y(), rect.width(), rect.height()));
        return box;
    };
    auto list = [&](QGroupBox* box, int key, const char* name, bool longPress, QRect listRect, QRect labelRect) {
        CSettingsCombo* combo = place.Combo(name, SideKeyItems(), true, listRect);
        QLabel* label = place.Label(longPress ? tr("长按") : tr("短按"), labelRect, combo);
        // The label starts where the template puts it and grows towards its list, never
        // over the group's frame on the left.
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const int left = place.Units().X(labelRect.x());
        label->setGeometry(left, label->y(), std::max(label->width(), label->sizeHint().width()), label->height());
        if (label->geometry().right() + place.Units().X(2) > combo->x()) {
            const int shift = label->geometry().right() + place.Units().X(2) - combo->x();
            combo->setGeometry(combo->x() + shift, combo->y(), combo->width(), combo->height());
        }
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(combo)}) {
            const QPoint at = w->pos() - box->pos();
            w->setParent(box);
            w->move(at);
        }
        SetAccessibleName(combo, (longPress ? tr("侧键%1 - 长按") : tr("侧键%1 - 短按")).arg(key));
        return combo;
    };
    // Key 2's title ends in a full-width colon and a space, key 3's in the colon alone.
    QGroupBox* key2 = group(tr("侧键功能2： "), {14, 12, 163, 47});
    m_comboKey2Short = list(key2, 2, "side-key-2-short", false, {62, 23, 105, 138}, {21, 23, 17, 8});
    m_comboKey2Long = list(key2, 2, "side-key-2-long", true, {62, 39, 105, 138}, {21, 38, 17, 8});
    QGroupBox* key3 = group(tr("侧键功能3："), {14, 64, 163, 47});
    m_comboKey3Short = list(key3, 3, "side-key-3-short", false, {62, 75, 105, 138}, {21, 76, 17, 8});
    m_comboKey3Long = list(key3, 3, "side-key-3-long", true, {62, 91, 105, 138}, {21, 93, 17, 8});
    // A list moved right for a long label widens its group with it.
    for (QGroupBox* box : {key2, key3}) {
        int right = box->width();
        for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            right = std::max(right, child->geometry().right() + 1 + place.Units().X(10));
        box->resize(right, box->height());
    }

    place.OkCancel({198, 21, 50, 14}, {198, 41, 50, 14}, [this] { OnOK(); });

    place.SetSize(262, 126);
    OnInitDialog();
}

void CSideKeyDlg::OnInitDialog()
{
    ShowSettings(*this, SettingDialog::kSideKeys, SettingsFromImage(m_image));
}

SideKeyState CSideKeyDlg::State() const
{
    return ControlSettings(*this, SettingDialog::kSideKeys, SettingsFromImage(m_image)).sideKeys;
}

void CSideKeyDlg::OnOK()
{
    StoreSideKeys(m_image, State());
    accept();
}
