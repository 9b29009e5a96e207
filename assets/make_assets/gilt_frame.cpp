/*
 * Paints gilded mouldings with QPainter: a wide carved frame and a thin gilt border. The frame is
 * a stack of bands from a fixed profile. Each band is split into four mitred trapezoids, shaded by
 * how much each side faces the upper-left light, and a bead row, mitre lines and corner rosettes
 * follow. The shadow the frame casts inward is painted first, inside the opening. Each routine
 * saves and restores the painter, so callers keep their pen, brush and clip.
 */
#include "gilt_frame.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace hohmodar::assets {
namespace {

// A colour stop of one band's gradient, placed at a fraction of the way across the band.
struct Stop {
    double at;      // across the band, 0 at its upper or left edge
    QColor colour;
};

// One band of the moulding's profile: where it lies across the frame (0 outside, 1 inside) and its
// shading as seen with the light above it.
struct Band {
    // from and to are fractions of the frame width; the bands Profile returns cover 0 to 1 without
    // gaps or overlaps.
    double from, to;
    std::vector<Stop> stops;
};

// The gilt palette, from darkest to brightest, shared by bands, beads and rosettes.
const QColor kDeep(0x4a, 0x2c, 0x06), kDark(0x86, 0x58, 0x12), kMid(0xc9, 0x96, 0x2e), kGold(0xe8, 0xbc, 0x50),
    kBright(0xff, 0xea, 0xa0), kShine(0xff, 0xf8, 0xdc);

// Builds a fresh list on each call. The band from 0.50 to 0.64 is the dark ground on which
// DrawBeadRow sets its beads, at 0.57 of the width.
std::vector<Band> Profile()
{
    return {
        {0.00, 0.05, {{0, kDeep}, {1, kDark}}},
        {0.05, 0.20, {{0, kGold}, {0.3, kShine}, {0.55, kGold}, {0.85, kDark}, {1, kDeep}}},         // outer roll
        {0.20, 0.26, {{0, kDeep}, {1, kDark}}},
        {0.26, 0.50, {{0, kDark}, {0.35, kMid}, {0.75, kBright}, {1, kGold}}},                     // cove
        {0.50, 0.64, {{0, kDeep}, {1, kDeep}}},                                                    // bead row ground
        {0.64, 0.86, {{0, kBright}, {0.2, kGold}, {0.6, kMid}, {1, kDark}}},                        // flat
        {0.86, 0.92, {{0, kDeep}, {1, kDark}}},
        {0.92, 1.00, {{0, kShine}, {0.4, kGold}, {1, kDark}}},                                      // inner lip
    };
}

// The four mitred pieces of a band; the top and the left side face the light.
void DrawBand(QPainter& painter, const QRectF& outer, double width, const Band& band)
{
    // a and b are the band's insets from the outer edge, and ra and rb are the outer rectangle
    // shrunk by them. Each piece is the trapezoid between matching edges of ra and rb, and its
    // slanted ends form the mitres. With width 40 and the band 0.05 to 0.20, a piece lies 2 to 8
    // pixels in.
    const double a = band.from * width, b = band.to * width;
    const QRectF ra = outer.adjusted(a, a, -a, -a), rb = outer.adjusted(b, b, -b, -b);
    struct Side {
        QPolygonF piece;
        QPointF start, end;   // the gradient runs from the piece's upper or left edge
        double light;
    };
    // The pieces run top, left, bottom, right, with light factors 1.0, 0.93, 0.72 and 0.80, so the
    // sides turned away from the upper-left light are darker. Top and left gradients start at the
    // outer edge and bottom and right ones at the inner edge, so stop 0 always lies on the upper
    // or left edge.
    const Side sides[] = {
        {QPolygonF({ra.topLeft(), ra.topRight(), rb.topRight(), rb.topLeft()}), ra.topLeft(), rb.topLeft(), 1.0},
        {QPolygonF({ra.topLeft(), rb.topLeft(), rb.bottomLeft(), ra.bottomLeft()}), ra.topLeft(), rb.topLeft(), 0.93},
        {QPolygonF({rb.bottomLeft(), rb.bottomRight(), ra.bottomRight(), ra.bottomLeft()}), rb.bottomLeft(),
         ra.bottomLeft(), 0.72},
        {QPolygonF({rb.topRight(), ra.topRight(), ra.bottomRight(), rb.bottomRight()}), rb.topRight(), ra.topRight(),
         0.80},
    };
    for (const Side& side : sides) {
        // Pieces 0 and 2 are horizontal, so their gradient keeps start's x and takes end's y,
        // running straight across the band. The vertical pieces keep start's y instead.
        const bool horizontal = &side == &sides[0] || &side == &sides[2];
        const QPointF end = horizontal ? QPointF(side.start.x(), side.end.y()) : QPointF(side.end.x(), side.start.y());
        QLinearGradient shade(side.start, end);
        for (const Stop& stop : band.stops)
            shade.setColorAt(stop.at, Mix(Qt::black, stop.colour, side.light));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPolygon(side.piece);
    }
}

void DrawBead(QPainter& painter, QPointF centre, double radius)
{
    QRadialGradient ball(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    ball.setColorAt(0, kShine);
    ball.setColorAt(0.35, kGold);
    ball.setColorAt(0.8, kDark);
    ball.setColorAt(1, kDeep);
    painter.setBrush(ball);
    painter.drawEllipse(centre, radius, radius);
}

void DrawBeadRow(QPainter& painter, const QRectF& outer, double width)
{
    const double mid = 0.57 * width, radius = 0.058 * width, pitch = radius * 2.45;
    const QRectF line = outer.adjusted(mid, mid, -mid, -mid);
    painter.setPen(Qt::NoPen);
    auto row = [&](QPointF from, QPointF to) {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        // Each row spreads count + 1 beads evenly from end to end, so both corners get a bead and
        // the corner beads are shared by two rows.
        const int count = int(length / pitch);
        for (int i = 0; i <= count; ++i)
            DrawBead(painter, from + d * (double(i) / count), radius);
    };
    row(line.topLeft(), line.topRight());
    row(line.bottomLeft(), line.bottomRight());
    row(line.topLeft(), line.bottomLeft());
    row(line.topRight(), line.bottomRight());
}

// A carved rosette with two rings of petals, for the corners.
void DrawRosette(QPainter& painter, QPointF centre, double radius)
{
    painter.save();
    painter.translate(centre);
    // The shadow is a disc blurred by a quarter of the radius and offset down and right, drawn
    // before the petals so they cover it.
    DrawSoftShadow(painter, [&] {
        QPainterPath disc;
        disc.addEllipse(QPointF(0, 0), radius, radius);
        return disc;
    }(), QColor(0, 0, 0, 150), int(radius * 0.25), QPointF(radius * 0.12, radius * 0.16));
    for (int ring = 0; ring < 2; ++ring) {
        // The outer ring has 12 petals at full radius; the inner ring has 8 at 0.62 of it, turned
        // a further 22.5 degrees.
        const double r = ring == 0 ? radius : radius * 0.62;
        const int petals = ring == 0 ? 12 : 8;
        for (int i = 0; i < petals; ++i) {
            painter.save();
            painter.rotate(360.0 * i / petals + ring * 22.5);
            QPainterPath petal;
            petal.moveTo(0, 0);
            // A petal is a leaf shape along the x axis from the centre out to r, with control
            // points at most 0.3 r off the axis; the rotation places it.
            petal.cubicTo(r * 0.32, -r * 0.18, r * 0.9, -r * 0.3, r, 0);
            petal.cubicTo(r * 0.9, r * 0.3, r * 0.32, r * 0.18, 0, 0);
            QLinearGradient leaf(0, -r * 0.3, 0, r * 0.3);
            leaf.setColorAt(0, kBright);
            leaf.setColorAt(0.5, kMid);
            leaf.setColorAt(1, kDeep);
            painter.setPen(QPen(kDeep, 0.8));
            painter.setBrush(leaf);
            painter.drawPath(petal);
            painter.restore();
        }
    }
    painter.setPen(Qt::NoPen);
    DrawBead(painter, QPointF(0, 0), radius * 0.3);
    painter.restore();
}

} // namespace

void DrawGiltFrame(QPainter& painter, const QRectF& outer, double width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = outer.adjusted(width, width, -width, -width);

    // The shadow that the frame's inner lip casts onto the picture.
    const double fall = width * 0.45;
    // Four shadow strips lie inside the opening. The top and left strips are fall deep and darker
    // (alpha 150); the bottom and right ones are half as deep and lighter (alpha 90), as the light
    // comes from the upper left. Each strip fades from the frame edge inwards.
    for (int i = 0; i < 4; ++i) {
        QLinearGradient g;
        QRectF strip;
        switch (i) {
        case 0: strip = QRectF(inner.left(), inner.top(), inner.width(), fall);
            g = QLinearGradient(strip.topLeft(), strip.bottomLeft()); break;
        case 1: strip = QRectF(inner.left(), inner.top(), fall, inner.height());
            g = QLinearGradient(strip.topLeft(), strip.topRight()); break;
        case 2: strip = QRectF(inner.left(), inner.bottom() - fall * 0.5, inner.width(), fall * 0.5);
            g = QLinearGradient(strip.bottomLeft(), strip.topLeft()); break;
        default: strip = QRectF(inner.right() - fall * 0.5, inner.top(), fall * 0.5, inner.height());
            g = QLinearGradient(strip.topRight(), strip.topLeft()); break;
        }
        g.setColorAt(0, QColor(0, 0, 0, i < 2 ? 150 : 90));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(strip, g);
    }

    // The bands are painted in profile order from outside inwards, and the beads then go over the
    // dark ground band.
    for (const Band& band : Profile())
        DrawBand(painter, outer, width, band);
    DrawBeadRow(painter, outer, width);

    // Fine dark mitre lines where the four pieces meet.
    painter.setPen(QPen(QColor(0x3a, 0x22, 0x04, 160), 1.0));
    painter.drawLine(outer.topLeft(), inner.topLeft());
    painter.drawLine(outer.topRight(), inner.topRight());
    painter.drawLine(outer.bottomLeft(), inner.bottomLeft());
    painter.drawLine(outer.bottomRight(), inner.bottomRight());

    // The rosettes centre in each corner square, half the width in from both edges, and with a
    // radius of 0.46 of the width they stay inside it.
    const double r = width * 0.46, c = width * 0.5;
    DrawRosette(painter, outer.topLeft() + QPointF(c, c), r);
    DrawRosette(painter, outer.topRight() + QPointF(-c, c), r);
    DrawRosette(painter, outer.bottomLeft() + QPointF(c, -c), r);
    DrawRosette(painter, outer.bottomRight() + QPointF(-c, -c), r);
    painter.restore();
}

// The ring holds both rounded rectangles in one path, and the default odd-even fill cuts out the
// inner one, leaving a band width wide. The inner radius shrinks by the width, with a floor of 0,
// so the corners stay concentric.
void DrawGiltBorder(QPainter& painter, const QRectF& rect, double width, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addRoundedRect(rect, radius, radius);
    ring.addRoundedRect(rect.adjusted(width, width, -width, -width), std::max(0.0, radius - width),
                        std::max(0.0, radius - width));
    DrawSoftShadow(painter, ring, QColor(0, 0, 0, 160), int(width), QPointF(width * 0.3, width * 0.5));
    QLinearGradient gold(rect.topLeft(), rect.bottomRight());
    SetGoldStops(gold, 0.3);
    painter.fillPath(ring, gold);
    painter.setPen(QPen(QColor(0x4a, 0x2c, 0x06), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ring);
    painter.setPen(QPen(QColor(255, 246, 200, 140), 1));
    painter.drawRoundedRect(rect.adjusted(width * 0.35, width * 0.35, -width * 0.35, -width * 0.35), radius, radius);
    painter.restore();
}

} // namespace hohmodar::assets
