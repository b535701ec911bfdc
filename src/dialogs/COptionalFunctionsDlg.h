#pragma once
// "可选功能": time-out timer, VOX gain, squelch, alarm tone, voice announcement, battery save
// and end tone, plus the radio's hidden power, bandwidth and scrambler lists. It reads the
// image once when it opens and writes it only on OK.
#include <QDialog>

#include "model/OptionalFunctions.h"

class QCheckBox;

namespace mr {
class CSettingsCombo;
}

class COptionalFunctionsDlg : public QDialog {
    Q_OBJECT
public:
    COptionalFunctionsDlg(mr::RadioImage& image, QWidget* parent = nullptr);

    // What the controls show now.
    mr::OptionalFunctionsState State() const;

    // Writes the controls into the image, then closes with the OK result.
    void OnOK();

private:
    void OnInitDialog();

    mr::RadioImage& m_image;
    mr::CSettingsCombo* m_comboTimeout;
    mr::CSettingsCombo* m_comboVox;
    mr::CSettingsCombo* m_comboSquelch;
    mr::CSettingsCombo* m_comboAlarm;
    mr::CSettingsCombo* m_comboVoice;
    mr::CSettingsCombo* m_comboBatterySave;
    QCheckBox* m_checkEndTone;
    mr::CSettingsCombo* m_comboPower;
    mr::CSettingsCombo* m_comboBandwidth;
    mr::CSettingsCombo* m_comboScrambler;
};
