#pragma once
// "侧键功能": the short-press and long-press functions of side keys 2 and 3. It reads the
// two key bytes when it opens and writes them only on OK.
#include <QDialog>

#include "model/SideKeys.h"

namespace mr {
class CSettingsCombo;
}

class CSideKeyDlg : public QDialog {
    Q_OBJECT
public:
    CSideKeyDlg(mr::RadioImage& image, QWidget* parent = nullptr);

    mr::SideKeyState State() const;

    // Writes both key bytes, then closes with the OK result.
    void OnOK();

private:
    void OnInitDialog();

    mr::RadioImage& m_image;
    mr::CSettingsCombo* m_comboKey2Short;
    mr::CSettingsCombo* m_comboKey2Long;
    mr::CSettingsCombo* m_comboKey3Short;
    mr::CSettingsCombo* m_comboKey3Long;
};
