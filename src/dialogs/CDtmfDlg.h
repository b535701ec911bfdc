#pragma once
// "DTMF 设置": DTMF side tone, first-digit delay, digit interval and digit delay. It reads
// them when it opens and writes them only on OK.
#include <QDialog>

#include "model/DtmfSettings.h"

class QCheckBox;

namespace mr {
class CSettingsCombo;
}

class CDtmfDlg : public QDialog {
    Q_OBJECT
public:
    CDtmfDlg(mr::RadioImage& image, QWidget* parent = nullptr);

    mr::DtmfState State() const;

    // Writes the four settings, then closes with the OK result.
    void OnOK();

private:
    void OnInitDialog();

    mr::RadioImage& m_image;
    QCheckBox* m_checkSideTone;
    mr::CSettingsCombo* m_comboFirstDelay;
    mr::CSettingsCombo* m_comboInterval;
    mr::CSettingsCombo* m_comboDigitDelay;
};
