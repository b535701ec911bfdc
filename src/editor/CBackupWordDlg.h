#pragma once
// Asked before a write that keeps a backup when the form carries a command word other than
// the one the radio was last known to hold: the backup reads the radio, and a read needs the
// radio's current command word. The user gives that word, writes without a backup, or stops.
#include <QDialog>
#include <QString>

class QLineEdit;

class CBackupWordDlg : public QDialog {
    Q_OBJECT
public:
    // The result of "不备份，直接写频"; QDialog::Accepted backs up with Word(), Rejected writes
    // nothing.
    static constexpr int kWriteWithoutBackup = 2;

    // radioWord: the command word the radio was last known to hold, offered as the answer.
    CBackupWordDlg(const QString& radioWord, QWidget* parent);

    QString Word() const;
    QLineEdit* WordField() const { return m_editWord; }

private:
    QLineEdit* m_editWord;
};
