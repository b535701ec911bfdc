#pragma once
// Live tuning of the high-power value (slider 1..250).
#include "tuning/CPowerTuningDlg.h"

class CHighPowerDlg : public CPowerTuningDlg {
public:
    CHighPowerDlg(mr::PowerTuningSession& session, int value, QWidget* parent)
        : CPowerTuningDlg(session, value, parent, 1094, 1095)
    {
    }
};
