/*
 * Builds the fixed-size question window shown when the radio answers the program-mode request with
 * 0x06. All its text comes from the Link catalogue, and every position is in dialog units of the
 * window's own font. Continue accepts and Cancel rejects, so a modal caller goes on only on
 * Accepted.
 */
#include "desktop/CVersionQueryDlg.h"

#include <QLabel>
#include <QPushButton>

#include "desktop/DialogUnits.h"
#include "frontend/DisplayWord.h"
#include "link/LinkTexts.h"

CVersionQueryDlg::CVersionQueryDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    QFont font;
    // Times New Roman has no Chinese glyphs; the CJK font fills them in.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(9);
    setFont(font);
    const mr::DialogUnits du(this->font());

    setWindowTitle(mr::DisplayWord("Link", mr::kTextVersionTitle));
    auto* question = new QLabel(mr::DisplayWord("Link", mr::kTextVersionQuestion), this);
    question->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    question->setObjectName(QStringLiteral("question"));
    // The template's 100 units are tight for the Chinese text in a substitute font: the
    // label keeps its centre and grows to fit.
    QRect rect = du.Rect(36, 16, 100, 11);
    const int needed = question->sizeHint().width();
    if (needed > rect.width())
        rect.adjust(-(needed - rect.width() + 1) / 2, 0, (needed - rect.width() + 1) / 2, 0);
    question->setGeometry(rect);

    auto* buttonContinue = new QPushButton(mr::DisplayWord("Link", mr::kTextVersionContinue), this);
    buttonContinue->setObjectName(QStringLiteral("continue"));
    buttonContinue->setGeometry(du.Rect(40, 36, 35, 13));
    buttonContinue->setDefault(true);
    auto* buttonCancel = new QPushButton(mr::DisplayWord("Link", mr::kTextVersionCancel), this);
    buttonCancel->setObjectName(QStringLiteral("cancel"));
    buttonCancel->setGeometry(du.Rect(88, 36, 35, 13));
    setFixedSize(du.X(175), du.Y(56));

    // DesktopLinkHost::AskVersion goes ahead only on Accepted; the close box and Esc reject like
    // Cancel.
    connect(buttonContinue, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}
