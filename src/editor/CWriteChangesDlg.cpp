/*
 * Shows the differences between two images in a read-only table with four columns: place, field,
 * the radio's value and the other value. It runs in one of two modes. Before a write it offers 写入
 * and 取消, with 取消 as the default. For a plain comparison it offers 关闭 alone. AskWriteChanges runs
 * the write mode modally and reports whether it was accepted. ShowRadioDifferences runs the
 * comparison mode, or shows an alert when there are no differences. ShowVerifyFailure and
 * ShowWrittenNotChecked report on the check after a write through Alert instead of the table.
 */
#include "editor/CWriteChangesDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/MessageBoxes.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "link/LinkTexts.h"
#include "link/Verify.h"

// The table is created with one row per difference.
CWriteChangesDlg::CWriteChangesDlg(const std::vector<mr::ImageDifference>& changes, bool offerWrite, QWidget* parent)
    : QDialog(parent), m_pTable(new QTableWidget(static_cast<int>(changes.size()), 4, this))
{
    setWindowTitle(offerWrite ? tr("写频前预览") : tr("与对讲机比较"));
    auto* layout = new QVBoxLayout(this);
    // The caption states the count and also becomes the table's accessible name.
    auto* caption = new QLabel(offerWrite ? tr("写频将改变对讲机中的以下 %1 处：").arg(changes.size())
                                          : tr("对讲机与文档有 %1 处不同：").arg(changes.size()),
                               this);
    m_pTable->setAccessibleName(caption->text());  // the list as a screen reader names it
    layout->addWidget(caption);
    // The fourth header depends on the mode. It holds the value after writing, or the document's
    // value.
    m_pTable->setHorizontalHeaderLabels(
        {tr("位置"), tr("项目"), tr("对讲机中"), offerWrite ? tr("写入后") : tr("文档中")});
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < static_cast<int>(changes.size()); ++row) {
        const mr::ImageDifference& d = changes[static_cast<std::size_t>(row)];
        int column = 0;
        // Fills the columns in the same order as the headers, a under the radio column and b under
        // the last one. Each text goes through DisplayMessage.
        for (const mr::Message* text : {&d.place, &d.field, &d.a, &d.b})
            m_pTable->setItem(row, column++, new QTableWidgetItem(mr::DisplayMessage(*text)));
    }
    m_pTable->resizeColumnsToContents();
    layout->addWidget(m_pTable);
    auto* buttons = new QDialogButtonBox(this);
    if (offerWrite) {
        buttons->addButton(tr("写入"), QDialogButtonBox::AcceptRole);
        // Making 取消 the default means pressing Enter does not start a write.
        buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole)->setDefault(true);
    } else {
        // The comparison mode has only a reject button, so its result means nothing.
        buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(620, 420);
}

namespace mr {

bool AskWriteChanges(QWidget* parent, const std::vector<ImageDifference>& changes)
{
    CWriteChangesDlg dialog(changes, true, parent);
    // Gives true only for 写入; 取消 or closing the window gives false.
    return ExecModal(dialog) == QDialog::Accepted;
}

void ShowRadioDifferences(QWidget* parent, const std::vector<ImageDifference>& differences)
{
    // When there are no differences, an alert says so instead of showing an empty table.
    if (differences.empty()) {
        Alert(parent, QCoreApplication::translate("CWriteChangesDlg", "对讲机中的数据与文档相同，没有不同之处。"));
        return;
    }
    CWriteChangesDlg dialog(differences, false, parent);
    ExecModal(dialog);
}

void ShowVerifyFailure(QWidget* parent, const std::vector<ImageDifference>& differences)
{
    // The details are a heading line followed by one line per difference, joined with newlines.
    // The count picks the plural form through %n.
    QStringList lines{DisplayMessage(VerifyDifferencesHeader())};
    for (const ImageDifference& d : differences)
        lines << DisplayMessage(DifferenceLine(d));
    // Every block went in: the radio holds the new data, except where the check says.
    Alert(parent,
          QCoreApplication::translate("CWriteChangesDlg",
                                      "写入已完成，但写后校验发现 %n 处与写入的数据不同，请重新写频。", nullptr,
                                      int(differences.size())),
          lines.join(QLatin1Char('\n')));
}

void ShowWrittenNotChecked(QWidget* parent, const QString& reason)
{
    // The reason is placed at %1.
    Alert(parent, QCoreApplication::translate("CWriteChangesDlg",
                                              "写入已完成，对讲机中已是新数据，但写后校验未能完成：%1\n"
                                              "可用“与对讲机比较”核对。")
                      .arg(reason));
}

}  // namespace mr
