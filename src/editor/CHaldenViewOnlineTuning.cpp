// The online tuning command: the dialog holds the radio while it is shown.
#include "desktop/DesktopLinkHost.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenView.h"
#include "model/Codecs.h"
#include "tuning/COnlineTuningDlg.h"

namespace {

// The tuning range starts at the number this text begins with.
constexpr const char* kTuningBaseText = "450MHz";

}  // namespace

void CHaldenView::OnOnlineTuning()
{
    std::optional<mr::RadioBusy::Hold> hold = m_radioBusy.Take();
    if (!hold)
        return;
    mr::DesktopLinkHost host(nullptr, window());
    COnlineTuningDlg dialog(host, m_lineOpener, window());
    dialog.m_dBaseFrequency = mr::CAtof(kTuningBaseText);
    dialog.m_strPort = m_strPort;
    host.SetBoxParent(&dialog);
    m_pTuningDialog = &dialog;
    mr::ExecModal(dialog);
}
