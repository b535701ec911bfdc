#pragma once
// The question asked when the radio acknowledges the program-mode request with 0x06 instead
// of accepting it: such a radio may belong to another software version. "继续" accepts.
#include <QDialog>

class CVersionQueryDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVersionQueryDlg(QWidget* parent);
};
