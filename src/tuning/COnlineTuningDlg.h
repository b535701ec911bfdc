#pragma once
// The online tuning dialog: pick one of three test channels and one of four tuning values,
// set the value on a slider and send both to the radio. Nothing is read back and nothing
// touches the document; every opening starts from the same defaults.
#include <QDialog>
#include <QString>
#include <array>

#include "link/OnlineTuningItems.h"
#include "link/OnlineTuningWrite.h"
#include "link/RadioPort.h"
#include "link/TransferHost.h"
#include "tuning/CDropDownList.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

class COnlineTuningDlg : public QDialog {
    Q_OBJECT
public:
    // host shows the dialog's messages and runs the write's pauses and questions; lines come
    // from opener. parent: the window that owns the dialog.
    COnlineTuningDlg(mr::TransferHost& host, mr::LineOpener opener, QWidget* parent = nullptr);

    // Set by the command before the dialog runs.
    double m_dBaseFrequency = mr::kTuningBaseMHz;
    QString m_strPort;

    // Tree texts, the title line and the groups; called once when the dialog is run.
    void OnInitDialog();
    void OnSelChangedTree(QTreeWidgetItem* item);
    void OnWriteTuning();
    void OnDefaults();
    // Enter in the dialog: the defaults button, the frequency fields' rule, the next control.
    // True when the key must not go on to the standard handling.
    bool PreTranslateMessage(QObject* target, QEvent* event);

    // Controls, for tests.
    QTreeWidget* Tree() const { return m_tree; }
    QLabel* TitleLine() const { return m_wndTitle; }
    QPushButton* DefaultsButton() const { return m_btnDefaults; }
    QPushButton* WriteButton() const { return m_btnWrite; }
    QGroupBox* FrequencyGroup() const { return m_groupFrequency; }
    QGroupBox* DebugGroup() const { return m_groupDebug; }
    QLineEdit* RxField() const { return m_editRx; }
    QLineEdit* TxField() const { return m_editTx; }
    CDropDownList* RxList() const { return m_comboRx; }
    CDropDownList* TxList() const { return m_comboTx; }
    QRadioButton* RxToneButton() const { return m_radioRxTone; }
    QRadioButton* RxCodeButton() const { return m_radioRxCode; }
    QRadioButton* Step5Button() const { return m_radioStep5; }
    QRadioButton* Step625Button() const { return m_radioStep625; }
    QSlider* Slider() const { return m_slider; }
    QLabel* PositionText() const { return m_wndPosition; }
    // The tree item of a point or an item, and the "Exit Debug" line.
    QTreeWidgetItem* PointItem(mr::FrequencyPoint point) const;
    QTreeWidgetItem* TuningItemLine(mr::TuningItem item) const;
    QTreeWidgetItem* ExitItem() const { return m_itemExit; }

    // What the write would send now.
    mr::OnlineTuningRequest Request() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One test channel's state, kept while the dialog is open.
    struct PointState {
        double rxMHz = 0;
        double txMHz = 0;
        int rxIndex = 0;
        int txIndex = 0;
        mr::SignallingList rxKind = mr::SignallingList::kTones;
        mr::SignallingList txKind = mr::SignallingList::kTones;
        int step = 0;    // 0: 5 kHz grid, 1: 6.25 kHz grid
        int option = 0;  // kept and shown only
    };

    void CreateControls();
    void ShowPoint(mr::FrequencyPoint point);
    void ShowItemValue();
    void FillList(QComboBox* list, mr::SignallingList kind, int index);
    void OnListKind(bool receive, mr::SignallingList kind);
    void NormaliseField(QLineEdit* field);
    PointState& Current() { return m_points[static_cast<std::size_t>(m_nCurrentPoint)]; }

    mr::TransferHost& m_host;
    mr::LineOpener m_opener;
    bool m_bInitialised = false;

    std::array<PointState, mr::kFrequencyPointCount> m_points{};
    mr::FrequencyPoint m_nCurrentPoint = mr::FrequencyPoint::kHigh;
    mr::TuningItem m_nCurrentItem = mr::TuningItem::kTxFrequency;
    std::array<int, mr::kTuningItemCount> m_nItemValues{};
    bool m_bFirstChoicePending = true;
    bool m_bWriting = false;
    bool m_bUpdating = false;  // controls being set from the state, not by the user

    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_itemFrequencies = nullptr;
    QTreeWidgetItem* m_itemItems = nullptr;
    QTreeWidgetItem* m_itemExit = nullptr;
    QLabel* m_wndTitle = nullptr;
    QPushButton* m_btnDefaults = nullptr;

    QGroupBox* m_groupFrequency = nullptr;
    QLineEdit* m_editRx = nullptr;
    QLineEdit* m_editTx = nullptr;
    CDropDownList* m_comboRx = nullptr;
    CDropDownList* m_comboTx = nullptr;
    QRadioButton* m_radioRxTone = nullptr;
    QRadioButton* m_radioRxCode = nullptr;
    QRadioButton* m_radioTxTone = nullptr;
    QRadioButton* m_radioTxCode = nullptr;
    QRadioButton* m_radioStep5 = nullptr;
    QRadioButton* m_radioStep625 = nullptr;
    QRadioButton* m_radioOption1 = nullptr;
    QRadioButton* m_radioOption2 = nullptr;

    QGroupBox* m_groupDebug = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_wndPosition = nullptr;
    QPushButton* m_btnWrite = nullptr;
    std::array<QRadioButton*, 3> m_radioChoice{};
};
