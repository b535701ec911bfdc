#include "dialogs/CSideKeyDlg.h"

#include <QGroupBox>
#include <QLabel>

#include "desktop/TemplateFont.h"
#include "dialogs/SettingsControls.h"

using namespace mr;

CSideKeyDlg::CSideKeyDlg(RadioImage& image, QWidget* parent) : QDialog(parent), m_image(image)
{
    setWindowTitle(tr("侧键功能"));
    setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 8));
    DialogPlacer place(this);

    auto group = [&](const QString& title, QRect rect) {
        auto* box = new QGroupBox(title, this);
        box->setGeometry(place.Units().Rect(rect.x(), rect.y(), rect.width(), rect.height()));
        box->lower();  // the key's labels and lists are the dialog's own, drawn over it
    };
    // Key 2's title ends in a full-width colon and a space, key 3's in the colon alone.
    group(tr("侧键功能2： "), {14, 12, 163, 47});
    m_comboKey2Short = place.Combo("side-key-2-short", SideKeyItems(), true, {62, 23, 105, 138});
    place.Label(tr("短按"), {21, 23, 17, 8}, m_comboKey2Short)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_comboKey2Short->setAccessibleName(tr("侧键%1 - 短按").arg(2));
    m_comboKey2Long = place.Combo("side-key-2-long", SideKeyItems(), true, {62, 39, 105, 138});
    place.Label(tr("长按"), {21, 38, 17, 8}, m_comboKey2Long)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_comboKey2Long->setAccessibleName(tr("侧键%1 - 长按").arg(2));
    group(tr("侧键功能3："), {14, 64, 163, 47});
    m_comboKey3Short = place.Combo("side-key-3-short", SideKeyItems(), true, {62, 75, 105, 138});
    place.Label(tr("短按"), {21, 76, 17, 8}, m_comboKey3Short)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_comboKey3Short->setAccessibleName(tr("侧键%1 - 短按").arg(3));
    m_comboKey3Long = place.Combo("side-key-3-long", SideKeyItems(), true, {62, 91, 105, 138});
    place.Label(tr("长按"), {21, 93, 17, 8}, m_comboKey3Long)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_comboKey3Long->setAccessibleName(tr("侧键%1 - 长按").arg(3));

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
