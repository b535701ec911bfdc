#pragma once
// What a write would change in the radio, place by place as the comparison of two images
// names them (the radio's value, then the value to be written), with 写入 and 取消; or, for a
// comparison that writes nothing, with 关闭 alone.
#include <QDialog>
#include <vector>

#include "model/ImageDiff.h"

class QTableWidget;

class CWriteChangesDlg : public QDialog {
    Q_OBJECT
public:
    CWriteChangesDlg(const std::vector<mr::ImageDifference>& changes, bool offerWrite, QWidget* parent);

    QTableWidget* Table() const { return m_pTable; }

private:
    QTableWidget* m_pTable;
};

namespace mr {

// Shows the changes and returns whether the user chose 写入.
bool AskWriteChanges(QWidget* parent, const std::vector<ImageDifference>& changes);

// Lists how the radio differs from the document, with 关闭 alone; or says plainly that it
// does not.
void ShowRadioDifferences(QWidget* parent, const std::vector<ImageDifference>& differences);

// The check after a write found the radio holding something else: the write itself completed
// (said so, with the number of places), every difference, in the table's terms, as the details.
void ShowVerifyFailure(QWidget* parent, const std::vector<ImageDifference>& differences);

// Every block was written but the check after it could not run to its end (reason: what
// stopped it): the radio holds the new data, unchecked.
void ShowWrittenNotChecked(QWidget* parent, const QString& reason);

}  // namespace mr
