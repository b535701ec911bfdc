#pragma once
// The About box: the program's picture, its name and an OK button.
#include <QDialog>

class CAboutBoxDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBoxDlg(QWidget* parent = nullptr);
};
