/*
 * Lays out the About box by hand: each widget gets a rectangle from DialogUnits made from the
 * dialog's font, then grows to its size hint, and the dialog's fixed size follows whichever
 * widgets grew.
 */
#include "app/CAboutBoxDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/Icons.h"
#include "desktop/DialogUnits.h"
#include "model/Version.h"

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("关于 MR-415DK"));
    setFont(QFont(QStringLiteral("宋体"), 9));
    const mr::DialogUnits du(font());

    auto* picture = new QLabel(this);
    picture->setPixmap(mr::AppPixmap(32));
    picture->setGeometry(QRect(du.X(13), du.Y(19), 32, 32));
    picture->setAccessibleName(tr("程序图标"));

    auto* name = new QLabel(tr("Korvan写频软件"), this);
    name->setTextFormat(Qt::PlainText);
    QRect nameRect = du.Rect(46, 17, 110, 8);
    nameRect.setSize(nameRect.size().expandedTo(name->sizeHint()));
    name->setGeometry(nameRect);

    // The build's version, below the program's name.
    auto* version = new QLabel(tr("版本 %1").arg(QString::fromUtf8(mr::kProgramVersion)), this);
    version->setObjectName(QStringLiteral("version"));
    version->setTextFormat(Qt::PlainText);
    QRect versionRect = du.Rect(46, 29, 110, 8);
    // If the name grew to fit a larger font, the version is pushed down so a three-unit gap stays
    // under it.
    versionRect.moveTop(std::max(versionRect.top(), nameRect.bottom() + 1 + du.Y(3)));
    versionRect.setSize(versionRect.size().expandedTo(version->sizeHint()));
    version->setGeometry(versionRect);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setDefault(true);
    QRect okRect = du.Rect(165, 7, 50, 14);
    okRect.setHeight(std::max(okRect.height(), ok->sizeHint().height()));
    ok->setGeometry(okRect);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // QRect's right edge is inclusive, hence the +1. The width is the larger of 222 units or the
    // OK button's edge plus a seven-unit margin.
    setFixedSize(std::max(du.X(222), okRect.right() + 1 + du.X(7)), std::max(du.Y(73), versionRect.bottom() + du.Y(7)));
}
