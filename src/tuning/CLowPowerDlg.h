#pragma once
// Live tuning of the low-power value (slider 1..200).
#include "tuning/CPowerTuningDlg.h"

class CLowPowerDlg : public CPowerTuningDlg {
public:
    CLowPowerDlg(mr::PowerTuningSession& session, int value, QWidget* parent)
        : CPowerTuningDlg(session, value, parent, 1097, 1096)
    {
    }
};
