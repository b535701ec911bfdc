#pragma once
// The backups of the backup folder, newest first (time, port, size and file), to choose the
// one to write back into the radio: 恢复... and 取消. An empty folder says so, and nothing
// can be chosen.
#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "model/Backups.h"

class QPushButton;
class QTableWidget;

class CRestoreBackupDlg : public QDialog {
    Q_OBJECT
public:
    // backups as the backup folder lists them (oldest first); folder is named when it holds none.
    CRestoreBackupDlg(std::vector<mr::BackupEntry> backups, const QString& folder, QWidget* parent);

    QTableWidget* Table() const { return m_pTable; }
    QPushButton* RestoreButton() const { return m_btnRestore; }
    // The backup of the selected row, if one is selected.
    std::optional<mr::BackupEntry> Chosen() const;

private:
    std::vector<mr::BackupEntry> m_backups;  // newest first, as the rows show them
    QTableWidget* m_pTable;
    QPushButton* m_btnRestore;
};
