/*
 * Paints the shop's goods for the pictures: teapot, tea cup, coffee tin, tea box, coffee beans,
 * tea leaves, steam and table, each built from painter paths and gradients. The boxed objects use
 * Fitted, which saves the painter, maps a fixed nominal drawing size into the box and restores on
 * scope exit, so their coordinates are nominal numbers. Beans, leaves, steam and the table take
 * points and sizes in the caller's own coordinates. Within each object, painting order is depth
 * order, back parts first, and clip paths keep decoration on the body it belongs to.
 */
#include "goods.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>

namespace hohmodar::assets {
namespace {

// The cobalt blue of the porcelain's painting and a deeper shade for petal centres and band ends.
const QColor kCobalt(0x1f, 0x3f, 0xa8), kCobaltDeep(0x12, 0x26, 0x70);

// Maps a drawing of the nominal size into the box, keeping its proportions, centred.
class Fitted {
public:
    // scale is the smaller of the two ratios, so the whole drawing fits. A 320×262 teapot in a
    // 160×160 box scales by 0.5, becomes 160×131, and is offset 14.5 down to centre it.
    Fitted(QPainter& painter, const QRectF& box, double width, double height) : painter_(painter)
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        const double scale = std::min(box.width() / width, box.height() / height);
        painter_.translate(box.center().x() - width * scale / 2, box.center().y() - height * scale / 2);
        painter_.scale(scale, scale);
    }
    // The destructor restores the painter, so each object's transform and hints end with its
    // Fitted. Copying is forbidden, so one save is never restored twice.
    ~Fitted() { painter_.restore(); }
    Fitted(const Fitted&) = delete;
    Fitted& operator=(const Fitted&) = delete;

private:
    QPainter& painter_;
};

QPainterPath Ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A blurred flat ellipse beneath an object. The softness passed on grows with ry: ry 10 gives
// int(9 + 2) = 11.
void CastShadow(QPainter& painter, QPointF centre, double rx, double ry, int alpha = 150)
{
    DrawSoftShadow(painter, Ellipse(centre, rx, ry), QColor(0, 0, 0, alpha), int(ry * 0.9 + 2), QPointF(0, 0));
}

// The shading of a cylinder, laid over flat colours: shade at the sides, a bright stripe left of centre.
void ShadeCylinder(QPainter& painter, const QPainterPath& body, double left, double right)
{
    // The stops vary with x only, so the shading is the same at every height: dark edges, a white
    // highlight at about a quarter across, and a darker right side.
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0.00, QColor(0, 0, 0, 120));
    shade.setColorAt(0.18, QColor(0, 0, 0, 10));
    shade.setColorAt(0.27, QColor(255, 255, 255, 80));
    shade.setColorAt(0.33, QColor(255, 255, 255, 0));
    shade.setColorAt(0.70, QColor(0, 0, 0, 40));
    shade.setColorAt(0.92, QColor(0, 0, 0, 140));
    shade.setColorAt(1.00, QColor(0, 0, 0, 110));
    painter.fillPath(body, shade);
}

// Porcelain under a light from the upper left.
QRadialGradient Porcelain(QPointF lit, double radius)
{
    // Focal point and centre coincide, so the colour depends only on distance from the lit point:
    // white at that point, slate grey at the radius.
    QRadialGradient g(lit, radius, lit);
    g.setColorAt(0.00, QColor(255, 255, 255));
    g.setColorAt(0.25, QColor(238, 241, 246));
    g.setColorAt(0.60, QColor(200, 207, 222));
    g.setColorAt(0.85, QColor(152, 160, 182));
    g.setColorAt(1.00, QColor(112, 120, 146));
    return g;
}

void GoldStroke(QPainter& painter, const QPainterPath& path, double width)
{
    const QRectF box = path.boundingRect();
    // The gradient spans the path's bounding box horizontally, so the gold stops spread along the
    // stroke whatever its size.
    QLinearGradient gold(box.topLeft(), box.topRight());
    SetGoldStops(gold, 0.3);
    painter.strokePath(path, QPen(QBrush(gold), width, Qt::SolidLine, Qt::RoundCap));
}

// A looped handle as a filled, shaded outline of a stroke.
void DrawHandle(QPainter& painter, const QPainterPath& spine, double thickness, QPointF lit)
{
    // The outline of the stroke is filled and edged, not the stroke itself, so the handle takes a
    // porcelain gradient and a thin grey edge like the body.
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath handle = stroker.createStroke(spine);
    painter.setPen(QPen(QColor(110, 118, 140), 0.8));
    // The gradient radius is 1.4 times the spine's width, so the whole loop shades from the lit
    // point to grey.
    painter.setBrush(Porcelain(lit, spine.boundingRect().width() * 1.4));
    painter.drawPath(handle);
}

// A painted cobalt flower with leaves, for the porcelain.
void DrawCobaltFlower(QPainter& painter, QPointF centre, double size)
{
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    // Five petals 72 degrees apart, the first pointing straight up at −90 degrees.
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.rotate(72.0 * i - 90);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(size * 0.2, -size * 0.35, size * 0.75, -size * 0.3, size * 0.8, 0);
        petal.cubicTo(size * 0.75, size * 0.3, size * 0.2, size * 0.35, 0, 0);
        QLinearGradient wash(0, 0, size * 0.8, 0);
        wash.setColorAt(0, kCobaltDeep);
        wash.setColorAt(1, QColor(0x5a, 0x7e, 0xd8));
        painter.setBrush(wash);
        painter.drawPath(petal);
        painter.restore();
    }
    painter.setBrush(QColor(0xf6, 0xd8, 0x70));
    painter.drawEllipse(QPointF(0, 0), size * 0.16, size * 0.16);
    painter.restore();
}

void DrawCobaltSprig(QPainter& painter, QPointF from, QPointF to, double bend, double size)
{
    QPainterPath stem;
    // The stem is a quadratic curve that bows bend units below the midpoint of from and to.
    const QPointF mid = (from + to) / 2 + QPointF(0, bend);
    stem.moveTo(from);
    stem.quadTo(mid, to);
    painter.strokePath(stem, QPen(kCobalt, size * 0.09, Qt::SolidLine, Qt::RoundCap));
    // Leaves sit at a quarter, a half and three quarters of the stem, alternating 50 degrees to
    // either side of its direction. The angle is negated because angleAtPercent counts
    // anticlockwise while rotate turns clockwise on a y-down painter.
    for (int i = 1; i <= 3; ++i) {
        const double t = i / 4.0;
        const QPointF at = stem.pointAtPercent(t);
        const double angle = stem.angleAtPercent(t);
        painter.save();
        painter.translate(at);
        painter.rotate(-angle + (i % 2 ? -50 : 50));
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(size * 0.25, -size * 0.18, size * 0.5, 0);
        leaf.quadTo(size * 0.25, size * 0.18, 0, 0);
        painter.fillPath(leaf, kCobalt);
        painter.restore();
    }
}

} // namespace

void DrawTeapot(QPainter& painter, const QRectF& box)
{
    // The nominal drawing is 320×262. The shadow goes first, so every part stands on it.
    Fitted fit(painter, box, 320, 262);
    CastShadow(painter, QPointF(172, 244), 112, 10);

    // The spout, behind the body: wide where it leaves the body, swept up to a narrow lip.
    QPainterPath spout;
    spout.moveTo(98, 160);
    spout.cubicTo(70, 150, 56, 118, 30, 86);
    spout.cubicTo(26, 80, 16, 80, 16, 88);
    spout.cubicTo(30, 112, 40, 168, 76, 200);
    spout.cubicTo(86, 208, 98, 212, 110, 210);
    spout.closeSubpath();
    // The spout's gradient runs from upper left to lower right, white near the lip and grey where
    // it meets the body.
    QLinearGradient spoutShade(30, 100, 70, 180);
    spoutShade.setColorAt(0, QColor(255, 255, 255));
    spoutShade.setColorAt(0.4, QColor(228, 232, 240));
    spoutShade.setColorAt(1, QColor(132, 140, 164));
    painter.setPen(QPen(QColor(110, 118, 140), 0.8));
    painter.setBrush(spoutShade);
    painter.drawPath(spout);
    QPainterPath spoutRim;
    spoutRim.moveTo(16, 88);
    spoutRim.cubicTo(16, 79, 26, 79, 31, 87);
    // A short gilt arc over the spout's open tip.
    GoldStroke(painter, spoutRim, 3);

    QPainterPath handleSpine;
    handleSpine.moveTo(236, 124);
    handleSpine.cubicTo(294, 106, 318, 160, 290, 190);
    handleSpine.cubicTo(276, 206, 256, 210, 238, 204);
    // The handle goes before the body, so the body covers the handle's ends near y 124 and 204.
    DrawHandle(painter, handleSpine, 15, QPointF(262, 120));

    QPainterPath body;
    // The pot's outline runs from the left shoulder at y 102, round the belly to a gently curved
    // base at y 232, and back up to the right shoulder; closing it joins the shoulders straight
    // across.
    body.moveTo(112, 102);
    body.cubicTo(56, 110, 42, 200, 118, 232);
    body.quadTo(168, 242, 218, 232);
    body.cubicTo(294, 200, 280, 110, 224, 102);
    body.closeSubpath();
    painter.setPen(QPen(QColor(110, 118, 140), 0.8));
    painter.setBrush(Porcelain(QPointF(124, 136), 170));
    painter.drawPath(body);

    painter.save();
    // Clipping to the body keeps the sprigs, flowers, gleam and bounce light on the porcelain.
    painter.setClipPath(body);
    DrawCobaltSprig(painter, QPointF(98, 192), QPointF(160, 172), 22, 40);
    DrawCobaltSprig(painter, QPointF(238, 192), QPointF(176, 172), 22, 40);
    DrawCobaltFlower(painter, QPointF(168, 170), 30);
    DrawCobaltFlower(painter, QPointF(112, 148), 14);
    DrawCobaltFlower(painter, QPointF(226, 148), 14);
    // The glaze's reflection of the window.
    QPainterPath gleam = Ellipse(QPointF(0, 0), 8, 26);
    // The gleam ellipse is built at the origin, then tilted 20 degrees and moved to (92, 160) by
    // the transform.
    QTransform tilt;
    tilt.translate(92, 160);
    tilt.rotate(20);
    DrawSoftShadow(painter, tilt.map(gleam), QColor(255, 255, 255, 235), 5, QPointF(0, 0));
    // Light thrown back by the table along the lower right.
    QRadialGradient bounce(QPointF(250, 220), 60);
    bounce.setColorAt(0, QColor(255, 214, 170, 70));
    bounce.setColorAt(1, QColor(255, 214, 170, 0));
    painter.fillPath(body, bounce);
    painter.restore();

    QPainterPath shoulder;
    shoulder.moveTo(100, 116);
    shoulder.quadTo(168, 136, 236, 116);
    GoldStroke(painter, shoulder, 3);

    QPainterPath foot;
    foot.addRoundedRect(QRectF(124, 228, 88, 13), 5, 5);
    QLinearGradient footShade(124, 0, 212, 0);
    footShade.setColorAt(0, QColor(235, 238, 244));
    footShade.setColorAt(1, QColor(140, 148, 170));
    painter.setPen(QPen(QColor(110, 118, 140), 0.8));
    painter.setBrush(footShade);
    painter.drawPath(foot);

    // The opening's gilt rim, then the lid sitting in it: a dome and a knob.
    const QPointF rim(168, 102);
    painter.setBrush(QColor(150, 158, 180));
    // The dark ellipse is the opening. The back half of the rim is gilded before the lid and the
    // front half after it, so the dome sits between the two halves.
    painter.drawEllipse(rim, 58, 9);
    QPainterPath backRim, frontRim;
    backRim.arcMoveTo(QRectF(rim.x() - 58, rim.y() - 9, 116, 18), 0);
    backRim.arcTo(QRectF(rim.x() - 58, rim.y() - 9, 116, 18), 0, 180);
    frontRim.arcMoveTo(QRectF(rim.x() - 58, rim.y() - 9, 116, 18), 180);
    frontRim.arcTo(QRectF(rim.x() - 58, rim.y() - 9, 116, 18), 180, 180);
    GoldStroke(painter, backRim, 2.5);
    QPainterPath dome;
    dome.moveTo(rim.x() - 52, rim.y());
    dome.cubicTo(rim.x() - 46, rim.y() - 48, rim.x() + 46, rim.y() - 48, rim.x() + 52, rim.y());
    // The dome's base follows the lower half of a flatter ellipse, from its right end back to its
    // left (sweep −180), which closes its underside.
    dome.arcTo(QRectF(rim.x() - 52, rim.y() - 7, 104, 14), 0, -180);
    dome.closeSubpath();
    painter.setBrush(Porcelain(QPointF(146, 74), 80));
    painter.drawPath(dome);
    GoldStroke(painter, frontRim, 2.5);
    QPainterPath domeBand;
    domeBand.moveTo(rim.x() - 40, rim.y() - 16);
    domeBand.quadTo(rim.x(), rim.y() - 8, rim.x() + 40, rim.y() - 16);
    GoldStroke(painter, domeBand, 2);
    painter.setBrush(Porcelain(QPointF(162, 58), 16));
    painter.drawEllipse(QPointF(rim.x(), rim.y() - 38), 11, 10);
    // A thin gilt collar just below the knob.
    GoldStroke(painter, Ellipse(QPointF(rim.x(), rim.y() - 30), 7, 2), 2);
}

void DrawTeaCup(QPainter& painter, const QRectF& box, bool coffee)
{
    // The nominal drawing is 280×190. The saucer and the cup's shadow on it come first, then the
    // handle, body, band and interior.
    Fitted fit(painter, box, 280, 190);
    CastShadow(painter, QPointF(142, 172), 126, 10, 170);

    // The saucer.
    painter.setPen(QPen(QColor(110, 118, 140), 0.8));
    QLinearGradient saucerShade(0, 134, 0, 188);
    saucerShade.setColorAt(0, QColor(250, 251, 253));
    saucerShade.setColorAt(0.6, QColor(214, 219, 230));
    saucerShade.setColorAt(1, QColor(150, 158, 178));
    painter.setBrush(saucerShade);
    painter.drawEllipse(QPointF(140, 160), 128, 26);
    painter.setBrush(QColor(228, 232, 240));
    painter.drawEllipse(QPointF(140, 156), 84, 15);
    GoldStroke(painter, Ellipse(QPointF(140, 159), 122, 23), 2.5);
    // The cup's shadow on the saucer, set a little right of the cup's foot.
    CastShadow(painter, QPointF(148, 158), 64, 9, 110);

    QPainterPath handleSpine;
    handleSpine.moveTo(206, 74);
    handleSpine.cubicTo(262, 64, 266, 118, 218, 128);
    handleSpine.cubicTo(206, 131, 196, 128, 190, 124);
    DrawHandle(painter, handleSpine, 11, QPointF(236, 70));

    // mouth, rx and ry describe the cup's opening. The body's top edge is the upper half of that
    // ellipse (arc 0 to 180, right to left), and the interior is drawn over it later.
    const QPointF mouth(135, 55);
    const double rx = 82, ry = 17;
    QPainterPath body;
    body.moveTo(mouth.x() - rx, mouth.y());
    body.cubicTo(52, 112, 82, 152, 108, 156);
    body.lineTo(162, 156);
    body.cubicTo(188, 152, 218, 112, 217, mouth.y());
    body.arcTo(QRectF(mouth.x() - rx, mouth.y() - ry, 2 * rx, 2 * ry), 0, 180);
    body.closeSubpath();
    painter.setBrush(Porcelain(QPointF(96, 86), 150));
    painter.drawPath(body);

    // A cobalt band between two gilt lines.
    painter.save();
    painter.setClipPath(body);
    // The band is the strip between two parallel quadratic curves 20 units apart, sagging in the
    // middle to follow the cup's roundness. edge1 and edge2 trace its borders one unit outside.
    QPainterPath band;
    band.moveTo(40, 72);
    band.quadTo(135, 108, 230, 72);
    band.lineTo(230, 92);
    band.quadTo(135, 128, 40, 92);
    band.closeSubpath();
    QLinearGradient cobalt(50, 0, 220, 0);
    cobalt.setColorAt(0, QColor(0x3c, 0x62, 0xc8));
    cobalt.setColorAt(0.5, kCobalt);
    cobalt.setColorAt(1, kCobaltDeep);
    painter.fillPath(band, cobalt);
    QPainterPath edge1, edge2;
    edge1.moveTo(40, 71);
    edge1.quadTo(135, 107, 230, 71);
    edge2.moveTo(40, 93);
    edge2.quadTo(135, 129, 230, 93);
    GoldStroke(painter, edge1, 2.5);
    GoldStroke(painter, edge2, 2.5);
    QPainterPath gleam = Ellipse(QPointF(0, 0), 7, 22);
    QTransform tilt;
    tilt.translate(82, 104);
    tilt.rotate(16);
    DrawSoftShadow(painter, tilt.map(gleam), QColor(255, 255, 255, 190), 5, QPointF(0, 0));
    painter.restore();

    // Inside: the far wall, then the drink.
    QLinearGradient wall(0, mouth.y() - ry, 0, mouth.y() + ry);
    wall.setColorAt(0, QColor(170, 178, 196));
    wall.setColorAt(1, QColor(246, 248, 252));
    painter.setBrush(wall);
    painter.drawEllipse(mouth, rx, ry);
    // The drink sits 3 units below the rim and is inset 8 and 4, so a sliver of the inner wall
    // shows around it. Coffee and tea differ only in their gradient colours.
    QRadialGradient drink(QPointF(mouth.x() - 20, mouth.y() + 2), 80);
    if (coffee) {
        drink.setColorAt(0, QColor(214, 160, 98));
        drink.setColorAt(0.55, QColor(170, 108, 56));
        drink.setColorAt(0.85, QColor(110, 62, 28));
        drink.setColorAt(1, QColor(62, 32, 14));
    } else {
        drink.setColorAt(0, QColor(214, 120, 36));
        drink.setColorAt(0.5, QColor(160, 72, 12));
        drink.setColorAt(1, QColor(84, 32, 6));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(drink);
    painter.drawEllipse(QPointF(mouth.x(), mouth.y() + 3), rx - 8, ry - 4);
    // A soft warm highlight on the drink's surface, left of centre under the light.
    DrawSoftShadow(painter, Ellipse(QPointF(mouth.x() - 34, mouth.y() + 1), 16, 3), QColor(255, 240, 210, 160), 3,
                   QPointF(0, 0));
    // The gilt rim is stroked last, so it covers the edges of the body, wall and drink.
    GoldStroke(painter, Ellipse(mouth, rx, ry), 3);
}

void DrawCoffeeTin(QPainter& painter, const QRectF& box)
{
    // The nominal drawing is 160×244. The tin is a cylinder from x 10 to 150, so cx is 80 and rx
    // is 70; its top ellipse is at y 34 and its bottom at 222, each with ry 13.
    Fitted fit(painter, box, 160, 244);
    CastShadow(painter, QPointF(84, 226), 76, 10, 170);
    const double left = 10, right = 150, top = 34, bottom = 222, ry = 13;
    const double cx = (left + right) / 2, rx = (right - left) / 2;

    // The outline runs down the left side, along the front half of the bottom ellipse, up the
    // right side and back along the front half of the top ellipse. The near rim is therefore the
    // body's top edge, and the lid drawn later covers it.
    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(left, bottom);
    body.arcTo(QRectF(left, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(right, top);
    body.arcTo(QRectF(left, top - ry, 2 * rx, 2 * ry), 0, -180);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.fillPath(body, QColor(0x9e, 0x16, 0x1c));

    painter.save();
    painter.setClipPath(body);
    // Gilt bands at the rims and a fine pattern of dots between them.
    auto bandAt = [&](double y0, double y1) {
        QPainterPath band;
        band.moveTo(left, y0);
        band.arcTo(QRectF(left, y0 - ry, 2 * rx, 2 * ry), 180, 180);
        band.lineTo(right, y1);
        band.arcTo(QRectF(left, y1 - ry, 2 * rx, 2 * ry), 0, -180);
        band.closeSubpath();
        QLinearGradient gold(0, y0, 0, y1 + ry);
        SetGoldStops(gold, 0.4);
        painter.fillPath(band, gold);
    };
    bandAt(top, top + 20);
    bandAt(bottom - 22, bottom + 2);
    painter.setBrush(QColor(0xe0, 0xb0, 0x48, 150));
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 11; ++col) {
            // Draws a 12×11 grid of dots 13 apart, with odd rows shifted half a step. Each y moves
            // down by ry·sqrt(1 − ((x − cx)/rx)²), so the rows curve with the cylinder: at x = cx
            // the shift is the full 13, at the sides 0. The max stops a negative square root for
            // dots past the right edge at x 152.5, which the clip hides.
            const double x = left + 6 + col * 13 + (row % 2) * 6.5;
            const double y = top + 34 + row * 13 + ry * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / rx, 2)));
            painter.drawEllipse(QPointF(x, y), 1.3, 1.3);
        }

    // The label: an oval cartouche with the firm's name and the goods.
    const QPointF labelCentre(cx - 4, 128);
    QPainterPath label = Ellipse(labelCentre, 52, 60);
    painter.fillPath(label, QColor(0xf4, 0xe6, 0xc4));
    painter.strokePath(label, QPen(QColor(0xc8, 0x96, 0x30), 4));
    painter.strokePath(Ellipse(labelCentre, 46, 54), QPen(QColor(0x9e, 0x16, 0x1c), 1.2));
    const QFont big = RequireFont("C059", 31, QFont::Bold);
    const QFont small = RequireFont("P052", 12, QFont::Bold, true);
    painter.fillPath(CentredOn(TextPath("КОФЕ", big, 1), labelCentre + QPointF(0, 2)), QColor(0x6e, 0x0c, 0x10));
    painter.fillPath(CentredOn(TextPath("Сельвинор", small), labelCentre + QPointF(0, -30)), QColor(0x5a, 0x34, 0x10));
    painter.fillPath(CentredOn(TextPath("в зёрнах", small), labelCentre + QPointF(0, 32)), QColor(0x5a, 0x34, 0x10));
    // The cylinder shading goes over the bands, dots and label alike, while the body clip is still
    // set.
    ShadeCylinder(painter, body, left, right);
    painter.restore();

    // The lid, seen from a little above.
    QLinearGradient lid(left, 0, right, 0);
    SetGoldStops(lid, 0.3);
    painter.setPen(QPen(QColor(0x5c, 0x38, 0x08), 0.8));
    painter.setBrush(lid);
    // The lid is the full top ellipse in gold, with a smaller, lighter ellipse one unit higher as
    // its top face.
    painter.drawEllipse(QPointF(cx, top), rx, ry);
    QLinearGradient lidTop(0, top - ry, 0, top + ry);
    lidTop.setColorAt(0, QColor(0xff, 0xee, 0xb0));
    lidTop.setColorAt(1, QColor(0xb0, 0x7a, 0x1c));
    painter.setBrush(lidTop);
    painter.drawEllipse(QPointF(cx, top - 1), rx - 9, ry - 4);
}

void DrawTeaBox(QPainter& painter, const QRectF& box)
{
    // The nominal drawing is 226×262, in oblique view: a front rectangle, a lid parallelogram
    // slanting 52 right and 34 up, and the right side as the matching parallelogram, each drawn
    // back to front.
    Fitted fit(painter, box, 226, 262);
    CastShadow(painter, QPointF(122, 250), 112, 10, 170);
    const QPolygonF front({QPointF(10, 52), QPointF(172, 52), QPointF(172, 252), QPointF(10, 252)});
    const QPolygonF lid({QPointF(10, 52), QPointF(62, 18), QPointF(224, 18), QPointF(172, 52)});
    const QPolygonF side({QPointF(172, 52), QPointF(224, 18), QPointF(224, 218), QPointF(172, 252)});
    painter.setPen(QPen(QColor(0x06, 0x2a, 0x1a), 0.8));
    QLinearGradient frontShade(10, 52, 172, 252);
    frontShade.setColorAt(0, QColor(0x1e, 0x8a, 0x5c));
    frontShade.setColorAt(1, QColor(0x0c, 0x4a, 0x30));
    painter.setBrush(frontShade);
    painter.drawPolygon(front);
    QLinearGradient lidShade(62, 18, 172, 52);
    lidShade.setColorAt(0, QColor(0x4c, 0xb4, 0x80));
    lidShade.setColorAt(1, QColor(0x22, 0x86, 0x58));
    painter.setBrush(lidShade);
    painter.drawPolygon(lid);
    QLinearGradient sideShade(172, 0, 224, 0);
    sideShade.setColorAt(0, QColor(0x0a, 0x3c, 0x26));
    sideShade.setColorAt(1, QColor(0x06, 0x2a, 0x1a));
    painter.setBrush(sideShade);
    painter.drawPolygon(side);

    // Gilt borders on the front and along the side.
    painter.setBrush(Qt::NoBrush);
    // One gold gradient serves the two front borders and, later, the medallion ring.
    QLinearGradient gold(10, 52, 172, 252);
    SetGoldStops(gold, 0.3);
    painter.setPen(QPen(QBrush(gold), 4));
    painter.drawRect(QRectF(20, 62, 142, 180));
    painter.setPen(QPen(QBrush(gold), 1.2));
    painter.drawRect(QRectF(26, 68, 130, 168));
    QPainterPath sideStripe;
    sideStripe.moveTo(182, 58);
    sideStripe.lineTo(214, 36);
    sideStripe.lineTo(214, 210);
    sideStripe.lineTo(182, 232);
    sideStripe.closeSubpath();
    painter.setPen(QPen(QColor(0xb8, 0x86, 0x28), 2));
    painter.drawPath(sideStripe);

    // The large lettering is centred in the front panel's upper part, above the medallion.
    DrawGoldLettering(painter, CentredOn(TextPath("ЧАЙ", RequireFont("C059", 46, QFont::Bold), 2), QPointF(91, 100)),
                      1.5);
    // A medallion with a sprig of tea.
    const QPointF medal(91, 168);
    painter.setPen(QPen(QBrush(gold), 3));
    painter.setBrush(QColor(0xf2, 0xe4, 0xbe));
    painter.drawEllipse(medal, 36, 36);
    // Three leaves grow from nearly one base point below the medallion's centre, fanned at −70,
    // −120 and −30 degrees.
    DrawTeaLeaf(painter, medal + QPointF(-2, 24), 40, -70);
    DrawTeaLeaf(painter, medal + QPointF(-2, 24), 34, -120);
    DrawTeaLeaf(painter, medal + QPointF(0, 22), 30, -30);
    painter.fillPath(CentredOn(TextPath("Сельвинор", RequireFont("P052", 15, QFont::Bold, true)), QPointF(91, 222)),
                     QColor(0xf4, 0xe2, 0xb0));
}

void DrawCoffeeBean(QPainter& painter, QPointF centre, double length, double angle)
{
    // The bean is drawn about its centre and rotated by angle degrees. It is an oval length long
    // and 0.72 length wide, with an S-shaped dark crease and a thin light copy 0.06 length above
    // it as the crease's lit edge.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(angle);
    const double rx = length / 2, ry = length * 0.36;
    QRadialGradient roast(QPointF(-rx * 0.3, -ry * 0.45), length * 0.75);
    roast.setColorAt(0, QColor(0xb0, 0x6c, 0x3a));
    roast.setColorAt(0.45, QColor(0x6a, 0x36, 0x14));
    roast.setColorAt(1, QColor(0x24, 0x10, 0x04));
    painter.setPen(Qt::NoPen);
    painter.setBrush(roast);
    painter.drawEllipse(QPointF(0, 0), rx, ry);
    QPainterPath crease;
    crease.moveTo(-rx * 0.85, ry * 0.1);
    crease.cubicTo(-rx * 0.3, -ry * 0.45, rx * 0.3, ry * 0.45, rx * 0.85, -ry * 0.1);
    painter.strokePath(crease, QPen(QColor(0x1a, 0x0a, 0x02), length * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(crease.translated(0, -length * 0.06),
                       QPen(QColor(0xd8, 0x9a, 0x60, 110), length * 0.03, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

void DrawTeaLeaf(QPainter& painter, QPointF base, double length, double angle)
{
    // The leaf is drawn from its base along angle. A midrib and four pairs of veins slant towards
    // the tip, and pen widths have a 0.6 floor so small leaves keep visible lines.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.25, -length * 0.28, length * 0.75, -length * 0.22, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.2, length * 0.25, length * 0.26, 0, 0);
    QLinearGradient green(0, -length * 0.25, 0, length * 0.25);
    green.setColorAt(0, QColor(0x8a, 0xc8, 0x4a));
    green.setColorAt(0.5, QColor(0x4a, 0x96, 0x2c));
    green.setColorAt(1, QColor(0x22, 0x5c, 0x16));
    painter.setPen(QPen(QColor(0x1c, 0x44, 0x10), std::max(0.6, length * 0.02)));
    painter.setBrush(green);
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(0xd0, 0xf0, 0x90, 170), std::max(0.6, length * 0.025)));
    painter.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.92, 0));
    for (int i = 1; i <= 4; ++i) {
        const double x = length * i / 5.5;
        painter.drawLine(QPointF(x, 0), QPointF(x + length * 0.12, -length * 0.12));
        painter.drawLine(QPointF(x, 0), QPointF(x + length * 0.12, length * 0.11));
    }
    painter.restore();
}

void DrawSteam(QPainter& painter, QPointF from, double height, unsigned seed)
{
    // The wisps are painted into a transparent layer, then blurred and drawn, so they come out
    // soft. Height 104 gives a square about 125 across reaching 114.4 above from, and a blur of
    // int(6.24) + 2 = 8.
    Scatter scatter(seed);
    const QRectF area(from.x() - height * 0.6, from.y() - height * 1.1, height * 1.2, height * 1.2);
    QImage layer(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner painter lives in its own block, so it finishes on the layer before the layer
        // is blurred. Translating by the layer's top-left lets the wisps use the caller's
        // coordinates.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-area.topLeft());
        // Three wisps start 0.16 height apart. Each rises in three S-turns of height/3, swaying
        // left on the first turn and alternating after, by 8 to 16 percent of the height drawn
        // from the seed.
        for (int wisp = 0; wisp < 3; ++wisp) {
            QPainterPath path;
            QPointF at = from + QPointF((wisp - 1) * height * 0.16, 0);
            path.moveTo(at);
            const int turns = 3;
            for (int i = 0; i < turns; ++i) {
                const double rise = height / turns;
                const double sway = height * scatter.Between(0.08, 0.16) * (i % 2 ? 1 : -1);
                const QPointF next = at + QPointF(sway * 0.4, -rise);
                path.cubicTo(at + QPointF(sway, -rise * 0.35), next + QPointF(sway, rise * 0.35), next);
                at = next;
            }
            // The fade runs from the start point up one height: faint at the cup, densest at 30
            // percent, gone at the top.
            QLinearGradient fade(from, from - QPointF(0, height));
            fade.setColorAt(0, QColor(255, 255, 255, 60));
            fade.setColorAt(0.3, QColor(255, 255, 255, 210));
            fade.setColorAt(1, QColor(255, 255, 255, 0));
            p.strokePath(path, QPen(QBrush(fade), height * 0.08, Qt::SolidLine, Qt::RoundCap));
        }
    }
    painter.drawImage(area.topLeft(), Blurred(layer, int(height * 0.06) + 2));
}

void DrawTable(QPainter& painter, const QRectF& top, double edge)
{
    // The top is filled with a dark-to-light gradient, and then the grain and sheen are clipped to
    // it. The front edge below is edge units high and drawn after clipping is turned off.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(top.topLeft(), top.bottomLeft());
    wood.setColorAt(0, QColor(0x4a, 0x24, 0x10));
    wood.setColorAt(0.5, QColor(0x7a, 0x3e, 0x1c));
    wood.setColorAt(1, QColor(0x9c, 0x56, 0x2a));
    painter.fillRect(top, wood);
    // Grain: long, gently waving lines that run across the boards.
    Scatter scatter(7);
    painter.setClipRect(top);
    // Draws 60 grain lines at seeded heights. Each is built from cubic steps of 60 to 160 units,
    // wobbling up to 2 units, until it passes the right edge; about 60 percent are dark, the rest
    // light.
    for (int i = 0; i < 60; ++i) {
        const double y = top.top() + top.height() * scatter.Next();
        QPainterPath grain;
        grain.moveTo(top.left(), y);
        double x = top.left();
        while (x < top.right()) {
            const double step = scatter.Between(60, 160);
            grain.cubicTo(x + step / 3, y + scatter.Between(-2, 2), x + 2 * step / 3, y + scatter.Between(-2, 2), x + step,
                          y + scatter.Between(-1, 1));
            x += step;
        }
        const bool dark = scatter.Next() < 0.6;
        painter.strokePath(grain, QPen(dark ? QColor(0x2a, 0x10, 0x04, int(scatter.Between(30, 80)))
                                            : QColor(0xd8, 0x96, 0x5a, int(scatter.Between(20, 50))),
                                       scatter.Between(0.6, 1.8)));
    }
    // A soft sheen where the light falls on the polish.
    QRadialGradient sheen(QPointF(top.center().x() - top.width() * 0.15, top.top() + top.height() * 0.55),
                          top.width() * 0.45);
    sheen.setColorAt(0, QColor(255, 220, 170, 60));
    sheen.setColorAt(1, QColor(255, 220, 170, 0));
    painter.fillRect(top, sheen);
    // Clipping must be turned off before the front edge, which lies below the clip rectangle.
    painter.setClipping(false);

    const QRectF front(top.left(), top.bottom(), top.width(), edge);
    QLinearGradient face(front.topLeft(), front.bottomLeft());
    face.setColorAt(0, QColor(0xc0, 0x78, 0x3c));
    face.setColorAt(0.12, QColor(0x6a, 0x30, 0x12));
    face.setColorAt(1, QColor(0x2a, 0x10, 0x04));
    painter.fillRect(front, face);
    painter.restore();
}

void DrawBeans(QPainter& painter, QPointF centre, double spread, int count, double length, unsigned seed)
{
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        // Denser towards the middle, flatter in depth: beans lie on a table seen from above at an angle.
        const double r = spread * std::sqrt(scatter.Next()) * (i < count / 3 ? 0.45 : 1.0);
        const double a = scatter.Between(0, 2 * M_PI);
        const QPointF at = centre + QPointF(r * std::cos(a), r * std::sin(a) * 0.35);
        const double size = length * scatter.Between(0.85, 1.1);
        // Each bean gets its own flat shadow just below it, drawn first, so later beans overlap
        // earlier beans together with their shadows.
        DrawSoftShadow(painter, Ellipse(at + QPointF(1, size * 0.22), size * 0.5, size * 0.22), QColor(0, 0, 0, 120), 2,
                       QPointF(0, 0));
        DrawCoffeeBean(painter, at, size, scatter.Between(0, 180));
    }
}

} // namespace hohmodar::assets
