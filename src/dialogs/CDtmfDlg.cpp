/*
 * Builds the DTMF dialog from controls named after their settings keys, so ShowSettings and
 * ControlSettings find them by name. The image fills them at construction and is written back only
 * through OnOK.
 */
#include "dialogs/CDtmfDlg.h"

#include <QCheckBox>
#include <QLabel>

#include "desktop/TemplateFont.h"
#include "dialogs/SettingsControls.h"

using namespace mr;

CDtmfDlg::CDtmfDlg(RadioImage& image, QWidget* parent) : QDialog(parent), m_image(image)
{
    setWindowTitle(tr("DTMF 设置"));
    // The placer below measures dialog units from this font, so it must be set first.
    setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 9));
    DialogPlacer place(this);

    m_checkSideTone = place.CheckBox("dtmf-side-tone", kDtmfSideToneText, {54, 20, 74, 9});

    // Plain drop-down lists: nothing can be typed into them.
    m_comboFirstDelay = place.Combo("dtmf-first-delay", DtmfFirstDelayItems(), false, {80, 36, 59, 72});
    place.Label(tr("首位数码延迟时间"), {17, 38, 57, 8}, m_comboFirstDelay);
    m_comboInterval = place.Combo("dtmf-interval", DtmfStepItems(), false, {80, 61, 59, 79});
    place.Label(tr("数码间隔时间"), {18, 64, 56, 8}, m_comboInterval);
    m_comboDigitDelay = place.Combo("dtmf-delay", DtmfStepItems(), false, {80, 87, 59, 63});
    place.Label(tr("数码延迟时间"), {30, 89, 44, 8}, m_comboDigitDelay);

    place.OkCancel({32, 113, 38, 15}, {90, 113, 38, 15}, [this] { OnOK(); });

    place.SetSize(161, 144);
    // Runs after every control exists, since each is looked up by name.
    OnInitDialog();
}

void CDtmfDlg::OnInitDialog()
{
    ShowSettings(*this, SettingDialog::kDtmf, SettingsFromImage(m_image));
}

DtmfState CDtmfDlg::State() const
{
    // Starts from the image's settings, so only this dialog's rows change.
    return ControlSettings(*this, SettingDialog::kDtmf, SettingsFromImage(m_image)).dtmf;
}

void CDtmfDlg::OnOK()
{
    StoreDtmf(m_image, State());
    accept();
}
