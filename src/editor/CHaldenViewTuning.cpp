// Tuning the radio's transmit power live from the window.
#include <QPointer>

#include "desktop/DesktopLinkHost.h"
#include "desktop/MessageBoxes.h"
#include "desktop/WindowPort.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "frontend/DisplayWord.h"
#include "link/PowerTuningSession.h"
#include "tuning/CHighPowerDlg.h"
#include "tuning/CLowPowerDlg.h"

void CHaldenView::OnHighPowerTune()
{
    RunPowerTuning(mr::PowerLevel::kHigh);
}

void CHaldenView::OnLowPowerTune()
{
    RunPowerTuning(mr::PowerLevel::kLow);
}

void CHaldenView::RunPowerTuning(mr::PowerLevel level)
{
    // The token is a member, not a local: should the window go away under the exchange,
    // it goes with the window.
    m_powerTuningHold = m_radioBusy.Take();
    if (!m_powerTuningHold)
        return;
    QPointer<CHaldenView> self(this);
    TunePower(level);
    if (self)
        m_powerTuningHold.reset();
}

void CHaldenView::TunePower(mr::PowerLevel level)
{
    const mr::PowerTuningKind& kind = mr::PowerTuningFor(level);
    mr::WindowPort windowPort(m_lineOpener);
    if (!windowPort.Open(window(), m_strPort, mr::DisplayWord("Tuning", kind.title), mr::kTextTuneOpenFailed))
        return;
    mr::RadioPort& port = windowPort.Port();

    mr::DesktopLinkHost host(nullptr, window());
    QPointer<CHaldenView> self(this);
    const std::optional<std::uint8_t> value = mr::OpenPowerTuning(port.Line(), host, level);
    if (!self || !value)
        return;  // the port closes with windowPort
    // The document keeps the value the radio reported; live writes leave it as it was.
    RecordStep({"Tuning", kind.title}, [&] { m_pDocument->Image()[kind.imageOffset] = *value; });

    mr::PowerTuningSession session(port, host, level);
    QPointer<CPowerTuningDlg> dialog;
    if (level == mr::PowerLevel::kHigh)
        dialog = new CHighPowerDlg(session, *value, this);
    else
        dialog = new CLowPowerDlg(session, *value, this);
    host.SetBoxParent(dialog);
    m_pTuningDialog = dialog.data();
    mr::ExecModal(*dialog);
    delete dialog;  // unless it went with the window
}
