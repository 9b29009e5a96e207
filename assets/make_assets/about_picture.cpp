/*
 * Paints the 708×354 about picture into an image: a parchment ground, a framed still-life
 * "photograph" on the left, and centred lettering on the right, all closed by a thin gilt border.
 * Each helper saves and restores the painter, so clip paths and render hints do not leak into the
 * next step. The paper fibres come from a Scatter with a fixed seed.
 */
#include "gilt_frame.h"
#include "goods.h"
#include "paint_kit.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace hohmodar::assets {
namespace {

// The "photograph" of the goods: a still life on a table under a warm lamp.
void DrawStillLife(QPainter& painter, const QRectF& photo)
{
    // The rounded clip keeps the lamp light, the objects and the vignette inside the photo's
    // corners. The restore drops it before the gilt border, which sits 4 pixels outside the photo
    // and must not be clipped.
    painter.save();
    QPainterPath corners;
    corners.addRoundedRect(photo, 8, 8);
    painter.setClipPath(corners);
    QRadialGradient lamp(QPointF(photo.center().x() - 30, photo.top() + 90), photo.width() * 0.9);
    lamp.setColorAt(0, QColor(0x8a, 0x5a, 0x30));
    lamp.setColorAt(0.5, QColor(0x4a, 0x2a, 0x12));
    lamp.setColorAt(1, QColor(0x1a, 0x0c, 0x04));
    painter.fillRect(photo, lamp);

    // Objects are placed by fixed offsets from the photo's top-left, so they assume a photo of
    // about 330×326. The table top starts 214 down, and its front edge fills the rest to the
    // bottom: 326 − 214 − 96 = 16 pixels here.
    const QRectF tableTop(photo.left(), photo.top() + 214, photo.width(), 96);
    DrawTable(painter, tableTop, photo.bottom() - tableTop.bottom());
    // Drawing order is depth order: box and tin first, then leaves and beans on the table, then
    // the cup in front of them, with its steam last.
    DrawTeaBox(painter, QRectF(photo.left() + 196, photo.top() + 70, 128, 170));
    DrawCoffeeTin(painter, QRectF(photo.left() + 14, photo.top() + 96, 100, 152));
    DrawTeaLeaf(painter, QPointF(photo.left() + 286, photo.top() + 262), 34, -150);
    DrawTeaLeaf(painter, QPointF(photo.left() + 290, photo.top() + 264), 28, -100);
    DrawBeans(painter, QPointF(photo.left() + 262, photo.top() + 292), 56, 20, 16, 3);
    DrawBeans(painter, QPointF(photo.left() + 44, photo.top() + 290), 34, 9, 16, 9);
    DrawTeaCup(painter, QRectF(photo.left() + 58, photo.top() + 192, 190, 129), true);
    DrawSteam(painter, QPointF(photo.left() + 150, photo.top() + 218), 104, 2);

    // Vignette, as a lens would give.
    QRadialGradient vignette(photo.center(), photo.width() * 0.75);
    // The vignette stays clear out to 60 percent of its radius, which is 0.75 of the photo width,
    // and darkens to alpha 120 at the rim.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 120));
    painter.fillRect(photo, vignette);
    painter.restore();
    DrawGiltBorder(painter, photo.adjusted(-4, -4, 4, 4), 5, 10);
}

void DrawParchment(QPainter& painter, const QRectF& area)
{
    QLinearGradient paper(area.topLeft(), area.bottomRight());
    paper.setColorAt(0, QColor(0xfb, 0xf3, 0xdc));
    paper.setColorAt(0.6, QColor(0xf2, 0xe2, 0xb8));
    paper.setColorAt(1, QColor(0xe2, 0xc8, 0x8e));
    painter.fillRect(area, paper);
    // Fine fibres, so the paper is not a flat colour.
    Scatter scatter(21);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Draws 900 short strokes, each 2 to 9 long, at up to half a radian from horizontal, and
    // nearly transparent (alpha 10 to 34).
    for (int i = 0; i < 900; ++i) {
        const QPointF at(area.left() + area.width() * scatter.Next(), area.top() + area.height() * scatter.Next());
        const double length = scatter.Between(2, 9), angle = scatter.Between(-0.5, 0.5);
        painter.setPen(QPen(QColor(0x9a, 0x70, 0x30, int(scatter.Between(10, 34))), 0.8));
        painter.drawLine(at, at + QPointF(length * std::cos(angle), length * std::sin(angle)));
    }
    painter.restore();
}

// Fills the outline path built from the text rather than drawing text with a pen, so letter
// spacing and placement follow the path helpers.
void DrawCentredText(QPainter& painter, const QString& text, const QFont& font, QPointF centre, QColor colour,
                     double spacing = 0)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(CentredOn(TextPath(text, font, spacing), centre), colour);
    painter.restore();
}

} // namespace

QImage AboutPicture()
{
    QImage image(708, 354, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, 708, 354);
    DrawParchment(painter, whole);
    DrawStillLife(painter, QRectF(14, 14, 330, 326));

    // cx is the middle of the right-hand area: the photo ends at 344 and the picture at 708, and
    // (344 + 708) / 2 = 526.
    const double cx = 526;
    const QColor wine(0x7a, 0x0e, 0x16), brown(0x4a, 0x2a, 0x0c);
    DrawCentredText(painter, "ТОРГОВЫЙ  ДОМ", RequireFont("P052", 17, QFont::Bold), QPointF(cx, 40), brown, 5);
    const QPainterPath name = CentredOn(TextPath("СЕЛЬВИНОР", RequireFont("C059", 41, QFont::Bold), 1), QPointF(cx, 82));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The name is a path, so it first takes a soft offset shadow and then a vertical lacquer
    // gradient from y 60 to 104 over letters centred near y 82.
    DrawSoftShadow(painter, name, QColor(0x5a, 0x30, 0x00, 110), 3, QPointF(1.5, 2.5));
    QLinearGradient lacquer(0, 60, 0, 104);
    lacquer.setColorAt(0, QColor(0xb0, 0x1c, 0x24));
    lacquer.setColorAt(1, QColor(0x5a, 0x04, 0x0a));
    painter.fillPath(name, lacquer);
    painter.restore();

    // The slogan, written by hand between two gilt rules.
    QLinearGradient rule(cx - 150, 0, cx + 150, 0);
    rule.setColorAt(0, QColor(0xb8, 0x86, 0x28, 0));
    rule.setColorAt(0.5, QColor(0xb8, 0x86, 0x28));
    rule.setColorAt(1, QColor(0xb8, 0x86, 0x28, 0));
    // Both rules fade to transparent at their ends, because the gradient's end stops have alpha 0
    // across the 300 pixels around cx.
    painter.setPen(QPen(QBrush(rule), 1.5));
    painter.drawLine(QPointF(cx - 150, 118), QPointF(cx + 150, 118));
    const QFont hand = RequireFont("Z003", 37, QFont::Medium, true);
    // The two slogan lines are shifted left and right of cx for a staggered, handwritten look.
    DrawCentredText(painter, "Чай — с улыбкой,", hand, QPointF(cx - 10, 152), wine);
    DrawCentredText(painter, "кофе — с хохмой!", hand, QPointF(cx + 14, 194), wine);
    painter.drawLine(QPointF(cx - 150, 226), QPointF(cx + 150, 226));

    DrawCentredText(painter, "Телефоны для заказов:", RequireFont("P052", 18, QFont::Normal, true), QPointF(cx, 254),
                    brown);
    // A Moscow trading house's numbers that ring nowhere: in the Moscow codes a subscriber's number never
    // begins with 0, the digit kept for the short numbers of the services.
    const QFont phone = RequireFont("C059", 27, QFont::Bold);
    DrawCentredText(painter, "+7 (495) 010-01-47", phone, QPointF(cx, 290), brown);
    DrawCentredText(painter, "+7 (495) 010-01-83", phone, QPointF(cx, 324), brown);

    // The border is inset by 2, so its 5-wide band stays inside the image.
    DrawGiltBorder(painter, whole.adjusted(2, 2, -2, -2), 5, 6);
    return image;
}

} // namespace hohmodar::assets
