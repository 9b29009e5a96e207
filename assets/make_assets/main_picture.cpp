/*
 * Paints the shop's main picture as a 756 by 768 image in layers, each over the one before: velvet
 * inside a 46-pixel border, a pool of light, the gold title, a table, the goods on it, a lacquered
 * brand plaque and last the gilt frame. The title, table and goods are clipped to the inner area,
 * while the plaque and frame come after that clip is restored, so they may reach over the border.
 * Every position is a fixed pixel coordinate tied to this image size.
 */
#include "gilt_frame.h"
#include "goods.h"
#include "paint_kit.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace hohmodar::assets {
namespace {

// Dark green velvet with a faint woven lozenge pattern and a pool of light behind the goods.
void DrawBackdrop(QPainter& painter, const QRectF& area)
{
    // Radius 0.75 of the width: for the 664 by 676 inner area that is 498, a little past the
    // corners (about 474 from the centre), so the darkest stop barely shows.
    QRadialGradient velvet(QPointF(area.center().x(), area.top() + area.height() * 0.5), area.width() * 0.75);
    velvet.setColorAt(0, QColor(0x2a, 0x5e, 0x44));
    velvet.setColorAt(0.55, QColor(0x12, 0x34, 0x24));
    velvet.setColorAt(1, QColor(0x04, 0x12, 0x0a));
    painter.fillRect(area, velvet);
    painter.save();
    painter.setClipRect(area);
    // Alpha 16 of 255 keeps the woven pattern faint.
    painter.setPen(QPen(QColor(0xd8, 0xc0, 0x70, 16), 1.2));
    const double pitch = 42;
    // Both loops run one pitch past the far edges so lozenges cut by the edge are still drawn; the
    // clip trims them.
    for (double y = area.top(); y < area.bottom() + pitch; y += pitch)
        for (double x = area.left(); x < area.right() + pitch; x += pitch) {
            // Odd rows shift by half a pitch (21), so lozenges with half-diagonal 21 meet corner
            // to corner in a staggered lattice.
            const double cx = x + (int((y - area.top()) / pitch) % 2 ? pitch / 2 : 0);
            painter.drawPolygon(QPolygonF({QPointF(cx, y - pitch / 2), QPointF(cx + pitch / 2, y),
                                           QPointF(cx, y + pitch / 2), QPointF(cx - pitch / 2, y)}));
            painter.drawEllipse(QPointF(cx, y), 3, 3);
        }
    painter.restore();
}

void DrawTitle(QPainter& painter, double centreX)
{
    // RequireFont throws when a family is missing, so the run fails instead of drawing in a
    // substitute font.
    DrawGoldLettering(painter, CentredOn(TextPath("ТОРГОВЫЙ  ДОМ", RequireFont("P052", 26, QFont::Bold), 7),
                                         QPointF(centreX, 98)), 1.5);
    DrawGoldLettering(painter, CentredOn(TextPath("СЕЛЬВИНОР", RequireFont("C059", 86, QFont::Bold), 3),
                                         QPointF(centreX, 162)), 4);
    // A rule with a lozenge at its middle.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Transparent stops at both ends make the rule fade out at its 200-pixel tips.
    QLinearGradient gold(centreX - 200, 0, centreX + 200, 0);
    gold.setColorAt(0, QColor(0xc8, 0x96, 0x2e, 0));
    gold.setColorAt(0.3, QColor(0xe8, 0xbc, 0x50));
    gold.setColorAt(0.7, QColor(0xe8, 0xbc, 0x50));
    gold.setColorAt(1, QColor(0xc8, 0x96, 0x2e, 0));
    painter.setPen(QPen(QBrush(gold), 1.6));
    // The rule stops 16 each side of centre, leaving room for the lozenge of half-width 10.
    painter.drawLine(QPointF(centreX - 200, 212), QPointF(centreX - 16, 212));
    painter.drawLine(QPointF(centreX + 16, 212), QPointF(centreX + 200, 212));
    painter.setPen(Qt::NoPen);
    QPainterPath lozenge;
    lozenge.addPolygon(QPolygonF({QPointF(centreX, 204), QPointF(centreX + 10, 212), QPointF(centreX, 220),
                                  QPointF(centreX - 10, 212)}));
    lozenge.closeSubpath();
    // Restored before the lozenge because DrawGoldLettering saves, sets antialiasing and shadows
    // on its own.
    painter.restore();
    DrawGoldLettering(painter, lozenge, 1);
    const QPainterPath goods = CentredOn(TextPath("чай · кофе · фарфор", RequireFont("Z003", 38, QFont::Medium, true)),
                                         QPointF(centreX, 246));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The motto is cream over a tight shadow rather than gold, to set it apart from the name.
    DrawSoftShadow(painter, goods, QColor(0, 0, 0, 200), 3, QPointF(1.5, 2));
    painter.fillPath(goods, QColor(0xf6, 0xe8, 0xc4));
    painter.restore();
}

void DrawBrandPlaque(QPainter& painter, const QRectF& plaque)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient lacquer(plaque.topLeft(), plaque.bottomLeft());
    lacquer.setColorAt(0, QColor(0x8a, 0x14, 0x1c));
    lacquer.setColorAt(0.5, QColor(0x5e, 0x08, 0x10));
    lacquer.setColorAt(1, QColor(0x34, 0x02, 0x06));
    QPainterPath face;
    face.addRoundedRect(plaque, 14, 14);
    // The shadow falls down and right, matching light from the upper left.
    DrawSoftShadow(painter, face, QColor(0, 0, 0, 200), 8, QPointF(3, 5));
    painter.fillPath(face, lacquer);
    painter.restore();
    // The gilt border goes over the lacquer after the restore, so it is not hidden by the face.
    DrawGiltBorder(painter, plaque, 7, 14);
    DrawGoldLettering(painter, CentredOn(TextPath("ХОХМОДАРЪ", RequireFont("C059", 52, QFont::Bold), 4),
                                         plaque.center() + QPointF(0, 1)), 2.5);
}

} // namespace

QImage MainPicture()
{
    // An RGB32 image has no alpha, so nothing here can stay transparent.
    QImage image(756, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, 756, 768);
    const double frame = 46;
    // Inner area: 46 to 710 across, 46 to 722 down.
    const QRectF inside = whole.adjusted(frame, frame, -frame, -frame);
    DrawBackdrop(painter, inside);

    painter.save();
    painter.setClipRect(inside);
    QRadialGradient spot(QPointF(378, 400), 300);
    spot.setColorAt(0, QColor(0xff, 0xf0, 0xc8, 70));
    spot.setColorAt(1, QColor(0xff, 0xf0, 0xc8, 0));
    painter.fillRect(inside, spot);
    DrawTitle(painter, whole.center().x());

    // The table top spans 452 to 598; its 22-pixel edge ends at 620.
    const QRectF tableTop(inside.left(), 452, inside.width(), 146);
    DrawTable(painter, tableTop, 22);
    // Under the table: its shadow on the velvet.
    QLinearGradient under(0, tableTop.bottom() + 22, 0, tableTop.bottom() + 70);
    under.setColorAt(0, QColor(0, 0, 0, 190));
    under.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(inside.left(), tableTop.bottom() + 22, inside.width(), 48), under);

    // Goods go back to front: tin and box, leaves, teapot, beans, cup, steam; later ones cover
    // earlier ones where they overlap.
    DrawCoffeeTin(painter, QRectF(62, 300, 128, 195));
    DrawTeaBox(painter, QRectF(520, 282, 168, 196));
    DrawTeaLeaf(painter, QPointF(690, 528), 42, -165);
    DrawTeaLeaf(painter, QPointF(694, 532), 36, -128);
    DrawTeaLeaf(painter, QPointF(648, 580), 34, -12);
    DrawTeapot(painter, QRectF(188, 268, 320, 262));
    DrawBeans(painter, QPointF(196, 560), 96, 34, 22, 11);
    DrawTeaCup(painter, QRectF(400, 446, 240, 163));
    // The steam starts near the cup's middle, whose box centre is at x 520.
    DrawSteam(painter, QPointF(516, 486), 130, 5);
    painter.restore();

    // The plaque spans 146 to 610, centred on 378, and ends at 708, inside the frame's inner edge
    // at 722.
    DrawBrandPlaque(painter, QRectF(146, 634, 464, 74));
    DrawGiltFrame(painter, whole, frame);
    return image;
}

} // namespace hohmodar::assets
