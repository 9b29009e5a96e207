/*
 * Produces the cup icon at each size an icon theme asks for. ThemeIcon turns the letter maps into
 * pixels at 16 and 32, refuses other sizes below 48, and paints larger sizes with QPainter. The
 * painting works in a fixed frame of 256 units scaled to the image, and DetailFor chooses by size
 * how thick the outline is in pixels and which extras appear. PaintedCup draws back to front
 * (ground shadow, saucer, steam, handle, body, mouth), so each later part covers the earlier ones
 * where they overlap. The named colours serve both the letter maps and the gradients.
 */
#include "theme_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace hohmodar::assets {
namespace {

// The cup's colours, by letter, for the pixel maps; the painted sizes take the same ones.
const QColor kOutline(0x4a, 0x2a, 0x08);
const QColor kBody(0xff, 0xd2, 0x1f), kBodyLight(0xff, 0xe6, 0x6a), kBodyShine(0xff, 0xf7, 0xcc);
const QColor kBodyShade(0xd9, 0x9a, 0x0a), kBodyDeep(0xa8, 0x6e, 0x06);
const QColor kTea(0x7c, 0x2e, 0x0c), kTeaLight(0xb0, 0x52, 0x1c);
const QColor kSaucer(0xff, 0xff, 0xff), kSaucerSilver(0xd4, 0xd8, 0xe2), kSaucerGrey(0x9a, 0xa0, 0xb2);
const QColor kSteam(0x8c, 0x94, 0xa6);

const std::map<char, QColor>& CupColours()
{
    // Letters for both maps. 'a' and 'b' are the steam colour with alpha 200 and 110, the only
    // partly transparent entries; '.' has no entry because FromMap skips it.
    static const std::map<char, QColor> colours{
        {'K', kOutline},   {'Y', kBody},         {'y', kBodyLight},  {'W', kBodyShine},
        {'O', kBodyShade}, {'o', kBodyDeep},     {'M', kTea},        {'m', kTeaLight},
        {'S', kSaucer},    {'s', kSaucerSilver}, {'g', kSaucerGrey},
        // Steam, thick and thin.
        {'a', QColor(kSteam.red(), kSteam.green(), kSteam.blue(), 200)},
        {'b', QColor(kSteam.red(), kSteam.green(), kSteam.blue(), 110)},
    };
    return colours;
}

// At 16 the cup of icon.ico, line for line, in the cup's own colours rather than the sixteen.
const std::vector<std::string> kCup16{
    "................",
    "......b...b.....",
    ".....a...a......",
    "......a...a.....",
    "...KKKKKKKKKK...",
    "..KyMmMMMMMMyK..",
    "..KWYYYYYYYYOKKK",
    "..KWYYYYYYYYOK.K",
    "..KyYYYYYYYYOK.K",
    "...KyYYYYYYOKKK.",
    "...KyYYYYYYOK...",
    "....KYYYYYOK....",
    ".KKKKKKKKKKKKKK.",
    "..KSSsssssssgK..",
    "...KKKKKKKKKK...",
    "................",
};

// At 32 there is room for the rim's ellipse, the tea inside it and a handle with a hole.
const std::vector<std::string> kCup32{
    "................................",
    "................................",
    "...............b................",
    "..........b.....b....b..........",
    "...........b....b.....b.........",
    "...........a...a......a.........",
    "..........a....a.....a..........",
    "..........a.....a....a..........",
    "...........a....a.....a.........",
    "........KKKKKKKKKKKKKK..........",
    "......KKyyyyyyyyyyyyyyKK........",
    ".....KyyMMMMMMMMMMMMMMyyK.......",
    ".....KyMMmmmMMMMMMMMMMMyK.......",
    ".....KyyMMMMMMMMMMMMMMyyK.......",
    ".....KWyyyyyyyyyyyyyyyyOKKKK....",
    ".....KWyYYYYYYYYYYYYYYOoKYYOK...",
    ".....KWyYYYYYYYYYYYYYYOoKKKYOK..",
    "......KWyYYYYYYYYYYYYOoK..KYOK..",
    "......KWyYYYYYYYYYYYYOoK..KYOK..",
    "......KWyYYYYYYYYYYYYOoK.KYOoK..",
    ".......KWyYYYYYYYYYYOoKKKYOoK...",
    ".......KWyYYYYYYYYYYOoKOOooK....",
    "........KyYYYYYYYYYOoKKKKKK.....",
    ".........KYYYYYYYYYOoK..........",
    "..........KKYYYYYYOKK...........",
    "....KKKKKKKKKKKKKKKKKKKKKKK.....",
    "...KSSSSsssssssssssssssgggK.....",
    "....KKsssssssssssssssgggKK......",
    "......KKKKKKKKKKKKKKKKKKK.......",
    "................................",
    "................................",
    "................................",
};

// The row count sets the size, so kCup16 gives 16 x 16 and kCup32 gives 32 x 32. A row of any
// other length throws, after the rows above it have been written.
QImage FromMap(const std::vector<std::string>& map)
{
    const int size = int(map.size());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        if (int(map[y].size()) != size)
            throw std::logic_error("a pixel map must be square");
        for (int x = 0; x < size; ++x) {
            const char c = map[y][x];
            if (c == '.')
                continue;
            const auto colour = CupColours().find(c);
            if (colour == CupColours().end())
                throw std::logic_error(std::string("unknown pixel letter ") + c);
            image.setPixelColor(x, y, colour->second);
        }
    }
    return image;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// What a painted size shows, and how thick its lines are in pixels.
struct Detail {
    // Outline width in final pixels; the painting code multiplies it by units per pixel to get
    // frame units.
    double outlinePixels;
    int steamWisps;
    bool insideWall;  // the cup's far wall above the tea
    bool band;        // a painted band around the body
    bool fineBand;    // the band with a thin line on each side and dots
    bool castShadow;  // the cup's shadow on the saucer, the saucer's on the ground
};

Detail DetailFor(int size)
{
    // Four tiers by lower bound. 256 and up gets everything; 128 to 255 drops only the fine band;
    // 64 to 127 keeps the inside wall; below 64 (only 48 to 63 reach here) keeps two wisps and a
    // 1.5-pixel outline. For example, 100 falls in the 64 tier.
    if (size >= 256)
        return {5, 3, true, true, true, true};
    if (size >= 128)
        return {3.5, 3, true, true, false, true};
    if (size >= 64)
        return {2, 2, true, false, false, false};
    return {1.5, 2, false, false, false, false};
}

// The drawing lies in a frame of 256 units whatever the size; lines keep their width in pixels.
constexpr double kFrame = 256;
// Centre and radii of the rim's ellipse in frame units. BodyPath and DrawMouth both build on
// these, so the body's top edge meets the rim.
const QPointF kMouth(114, 96);
constexpr double kMouthRx = 80, kMouthRy = 19;

void DrawGroundShadow(QPainter& painter)
{
    painter.save();
    // Scaling y by 0.16 squashes the circle of radius 118, gradient included, into an ellipse of
    // about 118 by 19 units centred at (128, 230).
    painter.translate(128, 230);
    painter.scale(1, 0.16);
    QRadialGradient shadow(QPointF(0, 0), 118);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(0.7, QColor(0, 0, 0, 40));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(0, 0), 118, 118);
    painter.restore();
}

void DrawSaucer(QPainter& painter, const Detail& detail, const QPen& outline)
{
    painter.setPen(outline);
    QLinearGradient under(0, 200, 0, 236);
    under.setColorAt(0, kSaucerSilver);
    under.setColorAt(1, kSaucerGrey);
    painter.setBrush(under);
    // The underside sits 8 units below the top ellipse, so its lower edge shows as the saucer's
    // thickness once the top is drawn over it.
    painter.drawEllipse(QPointF(124, 214), 110, 22);

    QLinearGradient top(14, 0, 234, 0);
    top.setColorAt(0, kSaucerSilver);
    top.setColorAt(0.25, kSaucer);
    top.setColorAt(0.7, kSaucerSilver);
    top.setColorAt(1, kSaucerGrey);
    painter.setBrush(top);
    painter.drawEllipse(QPointF(124, 206), 110, 22);

    // The well that the cup stands in.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kSaucerGrey.red(), kSaucerGrey.green(), kSaucerGrey.blue(), 70));
    painter.drawEllipse(QPointF(120, 206), 62, 11);
    // Translating to (130, 204), scaling and translating back squashes the shadow about its own
    // centre. The circle of radius 56 becomes about 56 by 12 units without moving.
    if (detail.castShadow) {
        QRadialGradient shadow(QPointF(130, 204), 56);
        shadow.setColorAt(0, QColor(60, 40, 10, 110));
        shadow.setColorAt(1, QColor(60, 40, 10, 0));
        painter.save();
        painter.translate(130, 204);
        painter.scale(1, 0.22);
        painter.translate(-130, -204);
        painter.setBrush(shadow);
        painter.drawEllipse(QPointF(130, 204), 56, 56);
        painter.restore();
    }
}

void DrawHandle(QPainter& painter, const Detail& detail, double unitsPerPixel)
{
    QPainterPath spine;
    spine.moveTo(180, 118);
    spine.cubicTo(240, 100, 248, 168, 190, 176);
    spine.cubicTo(180, 177, 172, 176, 164, 172);
    // The handle is the spine stroked 20 units wide. simplified() merges the stroke's overlapping
    // parts, so the outline pen draws only the outer edge.
    const double thickness = 20;
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath handle = stroker.createStroke(spine).simplified();
    QLinearGradient shade(176, 0, 236, 0);
    shade.setColorAt(0, kBodyShade);
    shade.setColorAt(0.45, kBody);
    shade.setColorAt(1, kBodyDeep);
    painter.setPen(QPen(kOutline, detail.outlinePixels * unitsPerPixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(handle);
    // The highlight is tied to band, so it appears from 128 pixels up. Its width of 4 is in frame
    // units, so it thins as the icon gets smaller.
    if (detail.band) {
        // Light along the handle's upper curve.
        QPainterPath lit;
        lit.moveTo(196, 112);
        lit.cubicTo(222, 108, 232, 126, 230, 142);
        painter.strokePath(lit, QPen(QColor(255, 247, 204, 170), 4, Qt::SolidLine, Qt::RoundCap));
    }
}

QPainterPath BodyPath()
{
    QPainterPath body;
    // Starts at the mouth's left end (34, 96), curves down to the flat foot from x 88 to 140 at y
    // 202, then rises to the right end (194, 96).
    body.moveTo(kMouth.x() - kMouthRx, kMouth.y());
    body.cubicTo(34, 150, 56, 192, 88, 202);
    body.lineTo(140, 202);
    body.cubicTo(172, 192, 194, 150, 194, kMouth.y());
    // From 0 through 180 degrees, Qt's arc runs counterclockwise from the right end over the top.
    // The body therefore includes the upper half of the rim's ellipse and closes at the left end.
    body.arcTo(QRectF(kMouth.x() - kMouthRx, kMouth.y() - kMouthRy, 2 * kMouthRx, 2 * kMouthRy), 0, 180);
    body.closeSubpath();
    return body;
}

void DrawBand(QPainter& painter, const QPainterPath& body, const Detail& detail)
{
    painter.save();
    // Clipping to the body trims the band's straight ends at x 20 and 210, which lie outside the
    // body's span from 34 to 194.
    painter.setClipPath(body);
    QPainterPath band;
    band.moveTo(20, 128);
    // Each edge sags by half its control offset at the middle, near x 114: the top runs from y 128
    // down to 145, and the bottom from 146 down to 163.
    band.quadTo(114, 162, 210, 128);
    band.lineTo(210, 146);
    band.quadTo(114, 180, 20, 146);
    band.closeSubpath();
    QLinearGradient red(36, 0, 194, 0);
    red.setColorAt(0, QColor(0xd2, 0x4a, 0x14));
    red.setColorAt(0.3, QColor(0xe8, 0x62, 0x1e));
    red.setColorAt(1, QColor(0x8a, 0x26, 0x08));
    painter.fillPath(band, red);
    if (detail.fineBand) {
        const QPen line(kBodyDeep, 2.2, Qt::SolidLine, Qt::RoundCap);
        for (const double y : {122.0, 152.0}) {
            QPainterPath edge;
            edge.moveTo(20, y);
            edge.quadTo(114, y + 34, 210, y);
            painter.strokePath(edge, line);
        }
        // Dots along the band, spaced as they would be on a round body seen from the front.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBodyLight);
        for (int i = -3; i <= 3; ++i) {
            // The dots follow the band's centre curve, y = 137 + 68t(1-t), for t from 0.14 to 0.86
            // in steps of 0.12. For i = 0, t = 0.5 gives the point (115, 154). At i = ±3 a dot
            // narrows to 0.45 of its 3.4-unit width.
            const double t = 0.5 + i * 0.12;
            const double x = 20 + (210 - 20) * t;
            const double y = 137 + 34 * 2 * t * (1 - t);
            const double squeeze = 1 - 0.55 * std::abs(i) / 3.0;
            painter.drawEllipse(QPointF(x, y), 3.4 * squeeze, 3.4);
        }
    }
    painter.restore();
}

void DrawBody(QPainter& painter, const Detail& detail, const QPen& outline)
{
    const QPainterPath body = BodyPath();
    QLinearGradient shade(kMouth.x() - kMouthRx, 0, kMouth.x() + kMouthRx, 0);
    shade.setColorAt(0.00, kBodyShade);
    shade.setColorAt(0.12, kBodyLight);
    shade.setColorAt(0.24, kBodyShine);
    shade.setColorAt(0.36, kBody);
    shade.setColorAt(0.72, kBody);
    shade.setColorAt(0.90, kBodyShade);
    shade.setColorAt(1.00, kBodyDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(body);

    // Darker towards the foot, where the body turns away from the light.
    QLinearGradient foot(0, 140, 0, 202);
    foot.setColorAt(0, QColor(120, 60, 0, 0));
    foot.setColorAt(1, QColor(120, 60, 0, 90));
    painter.fillPath(body, foot);
    if (detail.band)
        DrawBand(painter, body, detail);
    if (detail.castShadow) {
        // The gleam of glaze on the lit side.
        QPainterPath gleam;
        gleam.moveTo(58, 112);
        gleam.cubicTo(56, 140, 64, 166, 80, 184);
        painter.strokePath(gleam, QPen(QColor(255, 255, 255, 190), 7, Qt::SolidLine, Qt::RoundCap));
    }
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
}

void DrawMouth(QPainter& painter, const Detail& detail, const QPen& outline)
{
    // The rim's top, then the opening inside it.
    const double rim = 6;
    painter.setPen(outline);
    painter.setBrush(kBodyLight);
    painter.drawEllipse(kMouth, kMouthRx, kMouthRy);
    const QPainterPath opening = Ellipse(kMouth, kMouthRx - rim, kMouthRy - rim * 0.45);
    QPen inner(outline);
    inner.setWidthF(outline.widthF() * 0.7);
    painter.save();
    // Everything up to restore() is clipped to the opening, so the lowered tea ellipse cannot
    // spill over the rim.
    painter.setClipPath(opening);
    if (detail.insideWall) {
        QLinearGradient wall(0, kMouth.y() - kMouthRy, 0, kMouth.y() + kMouthRy);
        wall.setColorAt(0, kBodyDeep);
        wall.setColorAt(1, kBodyShade);
        painter.fillPath(opening, wall);
    }
    // The tea stands a little below the rim, so the far wall shows above it.
    const double drop = detail.insideWall ? 5 : 0;
    QRadialGradient tea(QPointF(kMouth.x() - 24, kMouth.y() + drop), kMouthRx);
    tea.setColorAt(0, kTeaLight);
    tea.setColorAt(0.6, kTea);
    tea.setColorAt(1, QColor(0x4e, 0x1a, 0x06));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tea);
    painter.drawEllipse(QPointF(kMouth.x(), kMouth.y() + drop), kMouthRx - rim, kMouthRy - rim * 0.45);
    if (detail.insideWall) {
        // The window's light on the tea.
        painter.setBrush(QColor(255, 236, 210, 150));
        painter.drawEllipse(QPointF(kMouth.x() - 30, kMouth.y() + drop + 1), 14, 3);
    }
    painter.restore();
    // Drawn after restore() so the clip no longer cuts the stroke in half. It is 0.7 of the
    // outline width.
    painter.setPen(inner);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(opening);
}

void DrawSteam(QPainter& painter, const Detail& detail, double unitsPerPixel)
{
    const std::vector<double> columns =
        detail.steamWisps == 3 ? std::vector<double>{82, 114, 146} : std::vector<double>{96, 134};
    // At least 9 units wide. At 48 pixels, 1.5 x 1.6 x 5.33 gives 12.8 units, about 2.4 pixels; at
    // 256 the product is 8, so the floor of 9 applies.
    const double width = std::max(detail.outlinePixels * 1.6 * unitsPerPixel, 9.0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const double x = columns[i];
        // Even-numbered wisps end at y 14 and odd ones at 6, so neighbouring wisps differ in
        // height.
        const double top = (i % 2 == 0) ? 14 : 6;
        QPainterPath wisp;
        wisp.moveTo(x, 70);
        wisp.cubicTo(x - 16, 56, x + 16, 44, x, 30 + top * 0.5);
        wisp.cubicTo(x - 10, 22 + top * 0.5, x + 6, top + 4, x + 2, top);
        // The fade runs from y 70, where each wisp starts, to that wisp's own top, so alpha falls
        // from 210 to 40 along its length.
        QLinearGradient fade(0, 70, 0, top);
        fade.setColorAt(0, QColor(kSteam.red(), kSteam.green(), kSteam.blue(), 210));
        fade.setColorAt(1, QColor(kSteam.red(), kSteam.green(), kSteam.blue(), 40));
        painter.strokePath(wisp, QPen(QBrush(fade), width, Qt::SolidLine, Qt::RoundCap));
    }
}

QImage PaintedCup(int size)
{
    const Detail detail = DetailFor(size);
    // At 64 pixels this is 4. A 2-pixel outline becomes an 8-unit pen, which the 0.25 scale draws
    // 2 pixels wide.
    const double unitsPerPixel = kFrame / size;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kFrame, size / kFrame);
    const QPen outline(kOutline, detail.outlinePixels * unitsPerPixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (detail.castShadow)
        DrawGroundShadow(painter);
    DrawSaucer(painter, detail, outline);
    DrawSteam(painter, detail, unitsPerPixel);
    DrawHandle(painter, detail, unitsPerPixel);
    DrawBody(painter, detail, outline);
    DrawMouth(painter, detail, outline);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage ThemeIcon(int size)
{
    // 16 and 32 come from the pixel maps. Any other size under 48 throws std::invalid_argument
    // naming the size, so 24 fails while 48 and 100 are painted.
    if (size == 16)
        return FromMap(kCup16);
    if (size == 32)
        return FromMap(kCup32);
    if (size < 48)
        throw std::invalid_argument("no drawing of the cup for " + std::to_string(size) + " pixels");
    return PaintedCup(size);
}

} // namespace hohmodar::assets
