/*
 * Builds a dialog that lists backups newest first in a read-only table where only one whole row
 * can be selected, and hands back the backup of that row through Chosen. The constructor reverses
 * the list it is given, so that table row i is m_backups[i], and Chosen depends on that match. The
 * restore button is enabled only while a row is selected. The accept path checks Chosen first, so
 * pressing the button with no row selected leaves the dialog open.
 */
#include "editor/CRestoreBackupDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

CRestoreBackupDlg::CRestoreBackupDlg(std::vector<mr::BackupEntry> backups, const QString& folder, QWidget* parent)
    : QDialog(parent), m_backups(std::move(backups))
{
    // Reversing turns the oldest-first list into the row order. For example, [a, b, c] becomes [c,
    // b, a], so row 0 holds c.
    std::reverse(m_backups.begin(), m_backups.end());
    setWindowTitle(tr("从备份恢复"));
    auto* layout = new QVBoxLayout(this);
    const QString place = QDir::toNativeSeparators(folder);
    auto* caption = new QLabel(
        m_backups.empty() ? tr("备份文件夹中没有备份：%1").arg(place) : tr("选择要写回对讲机的备份（%1）：").arg(place),
        this);
    layout->addWidget(caption);
    m_pTable = new QTableWidget(static_cast<int>(m_backups.size()), 4, this);
    m_pTable->setAccessibleName(caption->text());  // the list as a screen reader names it
    m_pTable->setHorizontalHeaderLabels({tr("时间 (UTC)"), tr("端口"), tr("大小"), tr("文件")});
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < static_cast<int>(m_backups.size()); ++row) {
        const mr::BackupEntry& b = m_backups[static_cast<std::size_t>(row)];
        // Each row has four texts, built in the same order as the headers. The file column shows
        // only the file name; the tooltip set below carries the full path.
        const QString texts[] = {QString::fromStdString(b.time), QString::fromStdString(b.port),
                                 tr("%1 字节").arg(b.size), QString::fromStdString(b.path.filename().string())};
        for (int column = 0; column < 4; ++column) {
            auto* cell = new QTableWidgetItem(texts[column]);
            cell->setToolTip(QString::fromStdString(b.path.string()));
            m_pTable->setItem(row, column, cell);
        }
    }
    m_pTable->resizeColumnsToContents();
    layout->addWidget(m_pTable);

    auto* buttons = new QDialogButtonBox(this);
    m_btnRestore = buttons->addButton(tr("恢复..."), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    // Accepts only when a row is selected; with no selection, the dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Chosen())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    // Keeps the restore button enabled exactly when Chosen has a value.
    connect(m_pTable, &QTableWidget::itemSelectionChanged, this,
            [this] { m_btnRestore->setEnabled(Chosen().has_value()); });
    layout->addWidget(buttons);
    // This comes after the selection signal is connected. Selecting row 0 therefore fires it and
    // enables the button; an empty list leaves nothing to select.
    if (m_backups.empty()) {
        m_btnRestore->setEnabled(false);
    } else {
        m_pTable->selectRow(0);  // the newest
        m_pTable->setFocus();
    }
    resize(640, 400);
}

std::optional<mr::BackupEntry> CRestoreBackupDlg::Chosen() const
{
    const QList<QTableWidgetItem*> selected = m_pTable->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Whole rows are selected one at a time, so every selected item is in the same row. The first
    // item's row is enough.
    const int row = selected.first()->row();
    if (row < 0 || row >= static_cast<int>(m_backups.size()))
        return std::nullopt;
    return m_backups[static_cast<std::size_t>(row)];
}
