/*
 * Asks for the radio's current command word before a backup read and offers three ways out: accept
 * with the typed word, end with kWriteWithoutBackup, or reject. The field starts with the last
 * known word, selected and focused, so typing replaces it.
 */
#include "editor/CBackupWordDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "desktop/MessageBoxes.h"

CBackupWordDlg::CBackupWordDlg(const QString& radioWord, QWidget* parent) : QDialog(parent)
{
    // The title is the application's name, not a document's.
    setWindowTitle(QString::fromUtf8(mr::kAppName));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("表单中的密码与对讲机原有的密码不同。\n"
                               "写频前备份要用对讲机当前的密码读取对讲机，请输入该密码；\n"
                               "或者不备份，直接写频。"),
                            this);
    layout->addWidget(text);
    m_editWord = new QLineEdit(radioWord, this);
    m_editWord->setObjectName(QStringLiteral("radioWord"));
    m_editWord->setAccessibleName(tr("对讲机当前的密码"));
    // The command word is up to six digits.
    m_editWord->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), m_editWord));
    layout->addWidget(m_editWord);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* backup = buttons->addButton(tr("备份后写频"), QDialogButtonBox::AcceptRole);
    QPushButton* withoutBackup = buttons->addButton(tr("不备份，直接写频"), QDialogButtonBox::ActionRole);
    QPushButton* cancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    backup->setObjectName(QStringLiteral("backup"));
    withoutBackup->setObjectName(QStringLiteral("withoutBackup"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // Enter therefore backs up with the word shown.
    backup->setDefault(true);
    // Each button ends the dialog directly; the box's own accepted and rejected signals are left
    // unconnected.
    connect(backup, &QPushButton::clicked, this, &QDialog::accept);
    // exec then returns 2, apart from Accepted (1) and Rejected (0).
    connect(withoutBackup, &QPushButton::clicked, this, [this] { done(kWriteWithoutBackup); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_editWord->selectAll();
    m_editWord->setFocus();
}

QString CBackupWordDlg::Word() const
{
    // May be empty: the pattern allows zero digits.
    return m_editWord->text();
}
