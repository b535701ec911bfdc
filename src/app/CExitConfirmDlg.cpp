/*
 * Builds the exit question by hand: the text and two buttons are placed from DialogUnits made from
 * the dialog's font, each grows to fit its text, and the fixed dialog size follows the grown
 * widgets. "是" is the default button and accepts; "否" rejects.
 */
#include "app/CExitConfirmDlg.h"

#include <QLabel>
#include <QPushButton>

#include "desktop/DialogUnits.h"
#include "desktop/TemplateFont.h"

CExitConfirmDlg::CExitConfirmDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Korvan规划软件"));
    setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 9));
    const mr::DialogUnits du(font());

    auto* text = new QLabel(tr("退出应用程序，所有未保存数据将会丢失  。\n\t\t确认要退出。"), this);
    text->setObjectName(QStringLiteral("text"));
    text->setTextFormat(Qt::PlainText);
    QRect textRect = du.Rect(15, 17, 136, 20);
    textRect.setSize(textRect.size().expandedTo(text->sizeHint()));
    text->setGeometry(textRect);

    // Each button sits at least four units below the text. It is at least its caption's width plus
    // 12 pixels wide and the font's height plus 6 pixels tall.
    auto button = [&](const QString& caption, int x) {
        auto* b = new QPushButton(caption, this);
        QRect rect = du.Rect(x, 43, 21, 11);
        rect.setTop(std::max(rect.top(), textRect.bottom() + du.Y(4)));
        rect.setWidth(std::max(rect.width(), b->fontMetrics().horizontalAdvance(caption) + 12));
        rect.setHeight(std::max(rect.height(), b->fontMetrics().height() + 6));
        b->setGeometry(rect);
        return b;
    };
    QPushButton* yes = button(tr("是"), 41);
    QPushButton* no = button(tr("否"), 95);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(std::max(du.X(158), textRect.right() + 1 + du.X(7)),
                 std::max(du.Y(63), no->geometry().bottom() + 1 + du.Y(7)));
}
