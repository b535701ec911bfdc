#pragma once
// Asked on every way of closing the main window: "是" ends the program (unsaved data is
// lost), "否", Esc or the close box keep it running.
#include <QDialog>

class CExitConfirmDlg : public QDialog {
    Q_OBJECT
public:
    explicit CExitConfirmDlg(QWidget* parent = nullptr);
};
