// Closing the window while an exchange holds the radio: the program never ends under one.
// A read stops between blocks, a transfer not yet started goes away, a tuning dialog runs its
// own closing exchange; a write asks whether to finish first (with its check) or to stop,
// which leaves the radio incomplete and says so. Once the radio is free, ReadyToClose asks
// the window to close again, the normal way.
#include <QMessageBox>
#include <QPushButton>

#include "desktop/CProgressDlg.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenView.h"

namespace {

constexpr const char* kCloseDuringWriteText = QT_TRANSLATE_NOOP(
    "CHaldenView", "正在写频。现在中断会使对讲机内的数据不完整。\n要在写频及校验完成后关闭程序，还是中断写频？");

}  // namespace

void CHaldenView::EndExchangeForClose()
{
    if (!IsLinkBusy()) {
        emit ReadyToClose();
        return;
    }
    m_bCloseWhenFree = true;
    const bool dialogShown = ProgressDialog()->HasWindow();
    if (dialogShown && !ProgressDialog()->IsRunning()) {
        ProgressDialog()->DestroyWindow();  // not started: nothing to finish
    } else if (dialogShown && m_bTransferRunning) {
        if (WritesRadio())
            AskHowToCloseDuringWrite();
        else
            ProgressDialog()->m_bCancel = true;  // a read is simply stopped between two blocks
    } else if (m_pTuningDialog) {
        m_pTuningDialog->reject();  // its closing exchange takes the radio out of tuning mode
    }
    // Otherwise the exchange is saying its last words; the close follows them.
}

void CHaldenView::AskHowToCloseDuringWrite()
{
    if (m_pCloseQuestion)
        return;
    // Not modal to the program: the write goes on while the question is shown, and the
    // question goes away with the write, taking its default.
    auto* box = new QMessageBox(QMessageBox::Question, QString::fromUtf8(mr::kAppName), tr(kCloseDuringWriteText),
                                QMessageBox::NoButton, ProgressDialog());
    box->setObjectName(QStringLiteral("closeDuringWrite"));
    QPushButton* finish = box->addButton(tr("完成后关闭"), QMessageBox::AcceptRole);
    QPushButton* interrupt = box->addButton(tr("中断写频"), QMessageBox::DestructiveRole);
    QPushButton* stay = box->addButton(tr("不关闭"), QMessageBox::RejectRole);
    finish->setObjectName(QStringLiteral("finish"));
    interrupt->setObjectName(QStringLiteral("interrupt"));
    stay->setObjectName(QStringLiteral("stay"));
    box->setDefaultButton(finish);
    box->setEscapeButton(stay);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::buttonClicked, this, [this, interrupt, stay](QAbstractButton* button) {
        if (button == interrupt && ProgressDialog()->HasWindow())
            ProgressDialog()->m_bCancel = true;
        else if (button == stay)
            m_bCloseWhenFree = false;
    });
    m_pCloseQuestion = box;
    box->open();
}

QMessageBox* CHaldenView::CloseQuestion() const
{
    return m_pCloseQuestion;
}

void CHaldenView::RadioFreed()
{
    if (!std::exchange(m_bCloseWhenFree, false))
        return;
    if (m_pCloseQuestion) {
        m_pCloseQuestion->disconnect(this);
        m_pCloseQuestion->hide();
        m_pCloseQuestion->deleteLater();
    }
    emit ReadyToClose();
}
