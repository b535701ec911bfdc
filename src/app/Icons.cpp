/*
 * Draws every picture with an antialiased QPainter on a transparent pixmap. Shapes are laid out on
 * an 18-unit grid for the toolbar and the document, or a 32-unit grid for the program, and are
 * scaled to the size asked for. The helpers leave their pen, brush and transform set on the
 * painter, so whatever is drawn next inherits them; the information mark relies on the white brush
 * that DrawDisc leaves behind. ToolbarPixmap picks its helpers by the enum value, while AppPixmap,
 * AppIcon and DocumentPixmap give the window's and the desktop's icons.
 */
#include "app/Icons.h"

#include <QPainter>
#include <QPainterPath>

namespace mr {

namespace {

// The colours shared by all pictures.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kBlue(0x1F, 0x4E, 0xA8);
const QColor kGreen(0x1E, 0x8A, 0x3C);
const QColor kRed(0xC0, 0x30, 0x20);
const QColor kYellow(0xE8, 0xC0, 0x30);

// A page whose top-right corner is cut off from x 11.5 to 14.5, plus the fold's two lines. The
// half-unit coordinates put one-pixel lines on pixel centres at 18 x 18.
void DrawPage(QPainter& p)
{
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(11.5, 1.5);
    page.lineTo(14.5, 4.5);
    page.lineTo(14.5, 16.5);
    page.lineTo(3.5, 16.5);
    page.closeSubpath();
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawLine(QPointF(11.5, 1.5), QPointF(11.5, 4.5));
    p.drawLine(QPointF(11.5, 4.5), QPointF(14.5, 4.5));
}

// A handheld radio: body, antenna and display, in a 18 x 18 box.
void DrawRadio(QPainter& p, qreal x)
{
    // x moves the whole radio sideways; the read and write pictures pass 11, so its body spans
    // 11.5 to 17.5 and the left part stays free for the arrow.
    p.setPen(kInk);
    p.setBrush(QColor(0x40, 0x40, 0x48));
    p.drawRect(QRectF(x + 0.5, 5.5, 6, 11));
    p.drawLine(QPointF(x + 5, 5.5), QPointF(x + 5, 1));
    p.setBrush(QColor(0x9A, 0xD0, 0x9A));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(x + 1.5, 7, 4, 3));
}

// A horizontal arrow at y 11. To the right, the shaft runs from 2 to 8 and the head ends at 12,
// towards the radio; to the left, the head points out to x 1. The pen is switched off so the head
// has no outline.
void DrawArrow(QPainter& p, bool right, const QColor& color)
{
    p.setPen(QPen(color, 2));
    p.setBrush(color);
    const qreal y = 11;
    if (right) {
        p.drawLine(QPointF(2, y), QPointF(8, y));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(8, y - 4), QPointF(12, y), QPointF(8, y + 4)}));
    } else {
        p.drawLine(QPointF(5, y), QPointF(11, y));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(5, y - 4), QPointF(1, y), QPointF(5, y + 4)}));
    }
}

// A curved arrow turning back to the left (undo) or on to the right (redo).
void DrawTurnArrow(QPainter& p, bool back)
{
    // For redo the painter is mirrored about x 9 (translate by 18, then scale by -1), so the same
    // path comes out pointing the other way. The transform stays set, and nothing is drawn after
    // it.
    if (!back) {
        p.translate(18, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(5, 7);
    // The bow runs from the arrow head's side over the top and down to (14, 14); the triangle at
    // its start is the head.
    path.cubicTo(QPointF(11, 3), QPointF(17, 7), QPointF(14, 14));
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(1.5, 7.5), QPointF(7.5, 2.5), QPointF(7.5, 11.5)}));
}

// A coloured disc for a white mark. The marks are drawn as shapes, not as letters of a font:
// a font is slow to load for two pictures, and the pictures stay the same whatever fonts
// the machine has.
void DrawDisc(QPainter& p, const QColor& color)
{
    // Leaves the brush white for the mark drawn next.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(1, 1, 16, 16));
    p.setBrush(Qt::white);
}

void DrawQuestionMark(QPainter& p)
{
    // A circle of 5.4 centred at (9, 6.3). The hook starts at 165 degrees and sweeps 225 degrees
    // clockwise, then drops straight to y 11.4; the dot sits below it at 13.8.
    const QRectF bow(6.3, 3.6, 5.4, 5.4);
    QPainterPath hook;
    hook.arcMoveTo(bow, 165);
    hook.arcTo(bow, 165, -225);
    hook.lineTo(9, 10.2);
    hook.lineTo(9, 11.4);
    // Flat caps keep the stroke from reaching past the hook's ends.
    p.setPen(QPen(Qt::white, 2.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, 13.8), 1.3, 1.3);
}

void DrawInformationMark(QPainter& p)
{
    // Sets no pen or brush of its own: it draws with the NoPen and white brush left by DrawDisc.
    // The dot and the bar both centre on x 9.
    p.drawEllipse(QPointF(9, 5.0), 1.4, 1.4);
    p.drawRect(QRectF(7.9, 7.3, 2.2, 7.0));
}

}  // namespace

QPixmap ToolbarPixmap(ToolbarPicture picture)
{
    // Always 18 x 18. The transparent fill leaves only the drawn shapes opaque.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
        case ToolbarPicture::kNew:
            DrawPage(p);
            break;
        case ToolbarPicture::kOpen:
            p.setPen(kInk);
            p.setBrush(kYellow);
            p.drawRect(QRectF(1.5, 5.5, 13, 10));
            p.drawRect(QRectF(1.5, 3.5, 5, 2));
            p.setBrush(QColor(0xF6, 0xDC, 0x70));
            p.drawPolygon(QPolygonF({QPointF(4.5, 8.5), QPointF(17, 8.5), QPointF(14.5, 15.5), QPointF(1.5, 15.5)}));
            break;
        case ToolbarPicture::kSave:
            p.setPen(kInk);
            p.setBrush(kBlue);
            p.drawRect(QRectF(2.5, 2.5, 13, 13));
            p.setBrush(kPaper);
            p.drawRect(QRectF(5.5, 2.5, 7, 5));
            p.drawRect(QRectF(4.5, 10.5, 9, 5));
            break;
        case ToolbarPicture::kUndo:
            DrawTurnArrow(p, true);
            break;
        case ToolbarPicture::kRedo:
            DrawTurnArrow(p, false);
            break;
        case ToolbarPicture::kRead:
            DrawRadio(p, 11);
            DrawArrow(p, false, kGreen);
            break;
        case ToolbarPicture::kWrite:
            DrawRadio(p, 11);
            DrawArrow(p, true, kRed);
            break;
        case ToolbarPicture::kOnlineTuning:
            p.setPen(QPen(kInk, 1));
            // Three vertical lines at x 4, 9 and 14, each with a rectangle centred on it at a
            // different height.
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(4 + 5 * i, 2), QPointF(4 + 5 * i, 16));
            p.setPen(kInk);
            p.setBrush(kBlue);
            p.drawRect(QRectF(2, 10, 4, 3));
            p.drawRect(QRectF(7, 4, 4, 3));
            p.drawRect(QRectF(12, 8, 4, 3));
            break;
        case ToolbarPicture::kEdit:
            DrawPage(p);
            // A thick red stroke drawn across the page.
            p.setPen(QPen(kRed, 2.5));
            p.drawLine(QPointF(6, 14), QPointF(15, 5));
            break;
        case ToolbarPicture::kPrint:
            p.setPen(kInk);
            p.setBrush(kPaper);
            p.drawRect(QRectF(4.5, 1.5, 9, 6));
            p.setBrush(QColor(0xA0, 0xA0, 0xA0));
            p.drawRect(QRectF(1.5, 7.5, 15, 6));
            p.setBrush(kPaper);
            p.drawRect(QRectF(4.5, 11.5, 9, 5));
            break;
        case ToolbarPicture::kHelp:
            DrawDisc(p, kBlue);
            DrawQuestionMark(p);
            break;
        case ToolbarPicture::kAbout:
            DrawDisc(p, kGreen);
            DrawInformationMark(p);
            break;
    }
    return pixmap;
}

// Laid out on a 32-unit grid and scaled to size: at 48 the factor is 1.5, so the 17 x 22 body
// becomes 25.5 x 33.
QPixmap AppPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(21, 10), QPointF(21, 1.5));
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawRoundedRect(QRectF(8, 9, 17, 22), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0xD0, 0x9A));
    p.drawRect(QRectF(11, 12, 11, 6));
    p.setBrush(QColor(0xB0, 0xB0, 0xB8));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(11 + 4 * col, 20 + 3.5 * row, 3, 2.5));
    return pixmap;
}

QIcon AppIcon()
{
    QIcon icon;
    // Four sizes in one icon, so the icon can choose the closest for each use.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(AppPixmap(size));
    return icon;
}

QPixmap DocumentPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Uses the toolbar's 18-unit page, scaled; the four text bars lie at y 6, 8.5, 11 and 13.5.
    p.scale(size / 18.0, size / 18.0);
    DrawPage(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(5, 6 + 2.5 * i, 7, 1.2));
    return pixmap;
}

}  // namespace mr
