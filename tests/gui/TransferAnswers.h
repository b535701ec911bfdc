#pragma once
// Every box and question of a transfer, answered without a person: message boxes with OK
// (Retry/Cancel boxes with Cancel, so a fault can never loop), the version question as set.
#include <QMessageBox>
#include <QStringList>
#include <functional>

class TransferAnswers {
public:
    TransferAnswers();
    ~TransferAnswers();

    QStringList m_titles;   // every modal dialog shown
    QStringList m_texts;    // message box texts
    QStringList m_details;  // message box detailed texts
    int m_nVersionAsked = 0;
    bool m_bContinue = true;  // the answer to the version question
    // The answer to a box that offers Cancel (a Retry/Cancel box, the save question).
    int m_nCancelBoxAnswer = QMessageBox::Cancel;
    // The answer to a yes/no question without Cancel.
    int m_nYesNoAnswer = QMessageBox::No;
    // Any other dialog: its result (Rejected when unset).
    std::function<int(class QDialog&)> m_answer;
};
