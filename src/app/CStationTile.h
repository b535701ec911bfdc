#pragma once
// One port of the programming station: its name and device, what its radio is doing, the
// progress of the current stage, the ANI it got and why it failed; its own start and cancel.
#include <QGroupBox>

#include "link/RadioBoard.h"

class QLabel;
class QProgressBar;
class QPushButton;

class CStationTile : public QGroupBox {
    Q_OBJECT
public:
    // path: the device the port stands for, byId its stable name where it has one.
    CStationTile(const QString& port, const QString& path, const QString& byId, QWidget* parent = nullptr);

    // Shows the slot; present: whether the port's device exists now.
    void Show(const mr::RadioSlot& slot, bool present);

    QPushButton* StartButton() const { return m_pStart; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QString StateText() const;
    QString AniText() const;
    // Why the radio failed, whole (the tile may show it cut short).
    QString ReasonText() const;
    // Every tile is this wide, whatever it shows.
    static constexpr int kTileWidth = 260;

signals:
    void StartClicked();
    void CancelClicked();

protected:
    // The buttons in another interface language; the rest is shown anew by Show.
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    // text in label, cut short to the tile's width, whole as its tip.
    static void ShowElided(QLabel* label, const QString& text);

    QString m_strPath;
    bool m_bResultTold = false;  // the radio's last result has been announced
    QLabel* m_pDevice;
    QLabel* m_pState;
    QLabel* m_pAni;
    QLabel* m_pReason;
    QProgressBar* m_pProgress;
    QPushButton* m_pStart;
    QPushButton* m_pCancel;
};

// The word a tile shows for a state.
QString StateWord(mr::RadioState state);
