/*
 * Logs each modal dialog's title, plus text and details for message boxes, and returns a preset
 * result instead of waiting for a person, while this object lives.
 */
#include "TransferAnswers.h"

#include <QMessageBox>

#include "desktop/CVersionQueryDlg.h"
#include "desktop/MessageBoxes.h"

TransferAnswers::TransferAnswers()
{
    mr::SetModalHook([this](QDialog& dialog) {
        m_titles << dialog.windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            m_texts << box->text();
            m_details << box->detailedText();
            // Cancel wins over Yes, and a box with neither gets Ok.
            if (box->standardButtons() & QMessageBox::Cancel)
                return m_nCancelBoxAnswer;
            return box->standardButtons() & QMessageBox::Yes ? m_nYesNoAnswer : static_cast<int>(QMessageBox::Ok);
        }
        if (qobject_cast<CVersionQueryDlg*>(&dialog)) {
            ++m_nVersionAsked;
            return static_cast<int>(m_bContinue ? QDialog::Accepted : QDialog::Rejected);
        }
        return m_answer ? m_answer(dialog) : static_cast<int>(QDialog::Rejected);
    });
}

TransferAnswers::~TransferAnswers()
{
    // Removes the hook so later dialogs no longer call into this object.
    mr::SetModalHook({});
}
