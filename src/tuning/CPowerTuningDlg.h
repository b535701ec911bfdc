#pragma once
// The live power tuning dialog: a slider over the value's range, the value as a label and a
// Cancel button. Every release of the slider writes the value into the radio; closing the
// dialog ends tuning mode and releases the port. The exchanges belong to the session; this
// window only moves the slider's value to it.
#include <QDialog>
#include <QString>

#include "link/PowerTuning.h"

class CPowerScrollBar;
class QLabel;
class QPushButton;

namespace mr {
class PowerTuningSession;
}

class CPowerTuningDlg : public QDialog {
    Q_OBJECT
public:
    // value: what the radio answered to the command's query (shown as it is, even outside
    // the slider's range). scrollId, valueId: the controls' numbers, their object names.
    CPowerTuningDlg(mr::PowerTuningSession& session, int value, QWidget* parent, int scrollId, int valueId);

    CPowerScrollBar* m_wndScroll = nullptr;
    int m_nPos = 0;
    QString m_strValue;
    QLabel* m_staticValue = nullptr;
    QPushButton* m_btnCancel = nullptr;

    // The slider moved (code) or was let go (kEndScroll).
    void OnHScroll(mr::ScrollCode code, int thumbPosition);

    void reject() override;

protected:
    // Members to controls (save = false) or back.
    virtual void DoDataExchange(bool save);
    virtual bool OnInitDialog();
    virtual void OnCancel();

    void showEvent(QShowEvent* event) override;

private:
    void OnSliderAction(int action);
    // The closing exchange, then the dialog closed.
    void FinishClose();

    mr::PowerTuningSession& m_session;
    const mr::PowerTuningKind& m_kind;
    int m_nRadioValue;  // what the radio holds: the value it reported, or the last one it took
    bool m_bInitialised = false;
    bool m_bClosing = false;
    bool m_bCloseAsked = false;  // a close asked while a live write ran: done after it
};
