/*
 * Builds the optional-functions dialog: six visible lists, the end-tone box, OK and Cancel, plus
 * three hidden lists whose rows still pass through ShowSettings and ControlSettings. Every control
 * is named after its settings key, and the image fills them at construction and is written back
 * only in OnOK. Some lists get an item that any typing selects; the rest keep typed text, which
 * reads as no selection unless it matches an item exactly.
 */
#include "dialogs/COptionalFunctionsDlg.h"

#include <QCheckBox>
#include <QLabel>

#include "desktop/TemplateFont.h"
#include "dialogs/SettingsControls.h"

using namespace mr;

COptionalFunctionsDlg::COptionalFunctionsDlg(RadioImage& image, QWidget* parent) : QDialog(parent), m_image(image)
{
    setWindowTitle(tr("可选功能"));
    // 8 pt here; the placer measures dialog units from this font, so it must be set before the
    // placer is made.
    setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 8));
    DialogPlacer place(this);

    // Left column, then right column, row by row; each label sits left of its list.
    m_comboTimeout = place.Combo("timeout", TimeoutItems(), true, {73, 15, 55, 119});
    place.Label(tr("发射限时"), {28, 17, 43, 8}, m_comboTimeout);
    m_comboVox = place.Combo("vox", VoxItems(), true, {195, 15, 55, 184});
    place.Label(tr("声控增益电平"), {136, 16, 57, 8}, m_comboVox);
    m_comboSquelch = place.Combo("squelch", SquelchItems(), true, {73, 32, 55, 104});
    place.Label(tr("静噪等级"), {27, 34, 44, 8}, m_comboSquelch);
    m_comboAlarm = place.Combo("alarm", AlarmItems(), true, {195, 32, 55, 90});
    place.Label(tr("报警音提示"), {145, 34, 48, 8}, m_comboAlarm);
    m_comboVoice = place.Combo("voice", VoiceItems(), true, {73, 49, 55, 120});
    place.Label(tr("报号选择"), {24, 51, 47, 8}, m_comboVoice);
    m_comboBatterySave = place.Combo("battery-save", BatterySaveItems(), true, {195, 49, 55, 46});
    place.Label(tr("电池省电"), {152, 51, 41, 8}, m_comboBatterySave);

    m_checkEndTone = place.CheckBox("end-tone", kEndToneText, {36, 74, 53, 11});
    place.OkCancel({121, 73, 34, 14}, {180, 73, 34, 14}, [this] { OnOK(); });

    // The radio's program keeps three lists it never shows, stacked at one spot. Power and
    // scrambler are still read and written back; bandwidth is a channel setting and unbound.
    const QRect hidden(230, 73, 23, 0);
    // The shared rectangle has zero height, so each list's added height, 112, 80 or 184 units, is
    // all drop-down below its field.
    m_comboPower = place.Combo("power", PowerItems(), true, hidden.adjusted(0, 0, 0, 112));
    m_comboBandwidth = place.Combo("bandwidth", BandwidthItems(), true, hidden.adjusted(0, 0, 0, 80));
    m_comboScrambler = place.Combo("scrambler", ScramblerItems(), true, hidden.adjusted(0, 0, 0, 184));
    // Each label still names its list for screen readers before it is hidden.
    place.Label(tr("发射功率"), hidden.adjusted(0, 0, 0, 8), m_comboPower)->hide();
    place.Label(tr("频带宽度"), hidden.adjusted(0, 0, 0, 8), m_comboBandwidth)->hide();
    place.Label(tr("扰频器激活"), hidden.adjusted(0, 0, 0, 8), m_comboScrambler)->hide();
    // SetSize skips hidden children, so hiding these before it keeps the stacked lists from
    // widening or deepening the dialog.
    for (QWidget* control : {static_cast<QWidget*>(m_comboPower), static_cast<QWidget*>(m_comboBandwidth),
                             static_cast<QWidget*>(m_comboScrambler)})
        control->hide();

    // Typing into these four fields snaps straight to the given item and shows its text.
    m_comboTimeout->SetItemOnEdit(kTimeoutOnEdit);
    m_comboAlarm->SetItemOnEdit(kAlarmOnEdit);
    m_comboSquelch->SetItemOnEdit(kSquelchOnEdit);
    m_comboPower->SetItemOnEdit(kPowerOnEdit);

    place.SetSize(274, 100);
    OnInitDialog();
}

void COptionalFunctionsDlg::OnInitDialog()
{
    ShowSettings(*this, SettingDialog::kOptionalFunctions, SettingsFromImage(m_image));
}

OptionalFunctionsState COptionalFunctionsDlg::State() const
{
    // Rows outside this dialog come from the image unchanged.
    return ControlSettings(*this, SettingDialog::kOptionalFunctions, SettingsFromImage(m_image)).optional;
}

void COptionalFunctionsDlg::OnOK()
{
    StoreOptionalFunctions(m_image, State());
    accept();
}
