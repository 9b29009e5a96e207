/*
 * Builds the program's small bitmaps from 16 x 16 letter maps. PaintMap turns each letter into a
 * colour, first through the sixteen-colour table and then through the menu shades, and writes it
 * at a column offset of an image. Glyph paints a map on olive into the left half of a 32 x 16
 * image and puts a greyed copy in the right half. MenuFromMap paints a map on full transparency
 * for the menus and the icon. QuestionMark and Globe are painted with QPainter instead, and
 * MenuImages pairs each menu image with its pale grey copy from GreyedMenu.
 */
#include "pixel_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

namespace hohmodar::assets {
namespace {

using Map = std::array<const char*, 16>;

// The sixteen colours of a 4-bit palette, by letter; '.' is the transparent colour (olive in a glyph).
const std::map<char, QRgb>& SixteenColours()
{
    // Built on first use and kept for the process. No letter occurs in both this table and
    // MenuShades, so the order in which PaintMap searches them never changes a colour.
    static const std::map<char, QRgb> colours{
        {'K', qRgb(0, 0, 0)},       {'M', qRgb(128, 0, 0)},     {'G', qRgb(0, 128, 0)},
        {'O', qRgb(128, 128, 0)},   {'N', qRgb(0, 0, 128)},     {'P', qRgb(128, 0, 128)},
        {'T', qRgb(0, 128, 128)},   {'g', qRgb(128, 128, 128)}, {'s', qRgb(192, 192, 192)},
        {'R', qRgb(255, 0, 0)},     {'L', qRgb(0, 255, 0)},     {'Y', qRgb(255, 255, 0)},
        {'B', qRgb(0, 0, 255)},     {'F', qRgb(255, 0, 255)},   {'A', qRgb(0, 255, 255)},
        {'W', qRgb(255, 255, 255)},
    };
    return colours;
}

// Extra shades for the menu images, which are not bound to sixteen colours.
const std::map<char, QRgb>& MenuShades()
{
    static const std::map<char, QRgb> shades{
        {'w', qRgb(0xd8, 0x98, 0x58)}, {'b', qRgb(0xa8, 0x64, 0x2c)}, {'d', qRgb(0x6c, 0x3a, 0x14)},
        {'l', qRgb(0x7c, 0xe0, 0x5c)}, {'m', qRgb(0x30, 0xa8, 0x2c)}, {'h', qRgb(0x14, 0x64, 0x14)},
        {'o', qRgb(0xf0, 0xc0, 0x30)},
    };
    return shades;
}

// The array type fixes each map at 16 rows. PaintMap checks that each row holds 16 letters and
// throws std::logic_error when the assets are made.
const Map kCalendar{
    "...KK....KK.....",
    ".KKsKKKKKsKKKK..",
    ".KRsRRRRRsRRRK..",
    ".KRRRRRRRRRRRKg.",
    ".KMMMMMMMMMMMKg.",
    ".KWWWWWWWWWWWKg.",
    ".KWgWgWgWgWgWKg.",
    ".KWWWWWWWWWWWKg.",
    ".KWgWgWgWRWgWKg.",
    ".KWWWWWWWWWWWKg.",
    ".KWgWgWgWgWgWKg.",
    ".KWWWWWWWWWWWKg.",
    ".KWgWgWgWWWWWKg.",
    ".KWWWWWWWWWWWKg.",
    ".KKKKKKKKKKKKKg.",
    "..gggggggggggg..",
};

const Map kWalker{
    "...........KK...",
    "..........KWWK..",
    "..........KWWK..",
    "...........KK...",
    "..........KRK...",
    ".........KRRRK..",
    "........KRRRRRK.",
    ".......KRKRRKRK.",
    "......KRK.KRRKRK",
    ".....KWK..KRRKWK",
    "......K..KNNNKK.",
    "........KNNKNK..",
    ".......KNNK.KNK.",
    "......KNNK..KNK.",
    ".....KNNK...KNKK",
    "....KKKK....KKKK",
};

const Map kDoor{
    "................",
    "...KKKKKKKKKK...",
    "...KbbbbbbbbK...",
    "...KbwwwwwdbK...",
    "...KbwbbbbdbK...",
    "...KbwbbbbdbK...",
    "...KbwbbbbdbK...",
    "...KbwbbbbdbK...",
    "...KbddddddbK...",
    "...KbbbbbbobK...",
    "...KbwwwwwdbK...",
    "...KbwbbbbdbK...",
    "...KbwbbbbdbK...",
    "...KbddddddbK...",
    "...KbbbbbbbbK...",
    "..KKKKKKKKKKKK..",
};

const Map kPlay{
    "................",
    "................",
    "....KK..........",
    "....KlK.........",
    "....KllK........",
    "....KlllK.......",
    "....KlllmK......",
    "....KllmmmK.....",
    "....KlmmmmmK....",
    "....KmmmmmhK....",
    "....KmmmmhK.....",
    "....KmmmhK......",
    "....KmmhK.......",
    "....KmhK........",
    "....KhK.........",
    "....KK..........",
};

// White strokes on '.' only. QuestionMark copies just the non-transparent pixels onto a painted
// disc, so the '.' pixels leave the disc showing.
const Map kQuestion{
    "................",
    "................",
    "................",
    "......WWWW......",
    ".....WW..WW.....",
    ".........WW.....",
    "........WW......",
    ".......WW.......",
    ".......WW.......",
    "................",
    ".......WW.......",
    ".......WW.......",
    "................",
    "................",
    "................",
    "................",
};

// The icon's cup. Its 'O' pixels are olive, and they stay opaque because MenuFromMap maps only '.'
// to transparency.
const Map kCup{
    "................",
    "......g...g.....",
    ".....g...g......",
    "......g...g.....",
    "...KKKKKKKKKK...",
    "..KYMMMMMMMMYK..",
    "..KWYYYYYYYYYKKK",
    "..KWYYYYYYYYOK.K",
    "..KYYYYYYYYYOK.K",
    "...KYYYYYYYOKKK.",
    "...KYYYYYYYOK...",
    "....KYYYYYOK....",
    ".KKKKKKKKKKKKKK.",
    "..KWWsssssssgK..",
    "...KKKKKKKKKK...",
    "................",
};

// Paints a map at a column; 'transparent' says what '.' becomes.
void PaintMap(QImage& image, int left, const Map& map, QRgb transparent)
{
    // Each row is read as a std::string so its length can be checked before any of its pixels are
    // written. Rows above it are already painted when the check throws.
    for (int y = 0; y < 16; ++y) {
        const std::string row = map[y];
        if (row.size() != 16)
            throw std::logic_error("a pixel row must hold 16 pixels");
        for (int x = 0; x < 16; ++x) {
            const char c = row[x];
            QRgb rgb;
            // The sixteen colours are looked up before the menu shades. A letter found in neither
            // table throws, and the message names the letter.
            if (c == '.')
                rgb = transparent;
            else if (auto f = SixteenColours().find(c); f != SixteenColours().end())
                rgb = f->second;
            else if (auto s = MenuShades().find(c); s != MenuShades().end())
                rgb = s->second;
            else
                throw std::logic_error(std::string("unknown pixel letter ") + c);
            image.setPixel(left + x, y, rgb);
        }
    }
}

int Luma(QRgb rgb)
{
    // Integer weights per thousand. Full red gives 255 * 299 / 1000 = 76, and full yellow gives
    // (76245 + 149685) / 1000 = 225.
    return (qRed(rgb) * 299 + qGreen(rgb) * 587 + qBlue(rgb) * 114) / 1000;
}

// The greyed copy within the sixteen colours: dark shades turn grey, middle ones silver, light ones white.
QRgb GreyedSixteen(QRgb rgb)
{
    // Olive passes unchanged, so the greyed half of a glyph keeps the colour the button treats as
    // transparent.
    if (rgb == qRgb(128, 128, 0))
        return rgb;
    const int luma = Luma(rgb);
    // Red (luma 76) and dark green (75) become grey, silver (192) stays silver, and yellow (225)
    // and white become white.
    if (luma < 110)
        return qRgb(128, 128, 128);
    if (luma < 215)
        return qRgb(192, 192, 192);
    return qRgb(255, 255, 255);
}

// The greyed copy of a menu image: pale greys, the same outline.
QImage GreyedMenu(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = grey.pixel(x, y);
            // Maps luma 0..255 onto 100..240, so black becomes 100 and white becomes 240. Each
            // pixel keeps its alpha, and with it the outline.
            const int v = 100 + Luma(p) * 140 / 255;
            grey.setPixel(x, y, qRgba(v, v, v, qAlpha(p)));
        }
    return grey;
}

QImage Glyph(const Map& map)
{
    // RGB32 has no alpha, which is why '.' is painted olive here. The left half holds the normal
    // image and the right half holds the greyed one.
    QImage glyph(32, 16, QImage::Format_RGB32);
    PaintMap(glyph, 0, map, qRgb(128, 128, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            glyph.setPixel(16 + x, y, GreyedSixteen(glyph.pixel(x, y)));
    return glyph;
}

QImage MenuFromMap(const Map& map)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    PaintMap(image, 0, map, qRgba(0, 0, 0, 0));
    return image;
}

QImage QuestionMark()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient disc(QPointF(5.5, 4.5), 11);
        disc.setColorAt(0, QColor(0x70, 0xa8, 0xff));
        disc.setColorAt(0.6, QColor(0x1c, 0x5c, 0xd8));
        disc.setColorAt(1, QColor(0x0c, 0x2c, 0x8c));
        p.setPen(QPen(QColor(0x08, 0x20, 0x60), 1));
        p.setBrush(disc);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    }
    // Only pixels with nonzero alpha are copied, which here are the white strokes of the mark.
    const QImage mark = MenuFromMap(kQuestion);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(mark.pixel(x, y)) != 0)
                image.setPixel(x, y, mark.pixel(x, y));
    return image;
}

QImage Globe()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(0.5, 0.5, 15, 15);
    QRadialGradient sea(QPointF(5, 4.5), 12);
    sea.setColorAt(0, QColor(0x9c, 0xd8, 0xff));
    sea.setColorAt(0.5, QColor(0x2a, 0x86, 0xe0));
    sea.setColorAt(1, QColor(0x0c, 0x38, 0x90));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(ball);
    QPainterPath clip;
    clip.addEllipse(ball);
    // Clipping to the ball keeps the land and the grid lines inside the sea's edge.
    p.setClipPath(clip);
    // Two continents, so that it reads as the Earth rather than a ball.
    QPainterPath land;
    land.moveTo(2, 4);
    land.cubicTo(4, 2, 7, 2, 8, 4);
    land.cubicTo(9, 6, 6, 7, 6, 9);
    land.cubicTo(6, 11, 4, 12, 3, 10);
    land.cubicTo(1, 8, 1, 6, 2, 4);
    land.moveTo(10, 7);
    land.cubicTo(12, 6, 15, 7, 15, 10);
    land.cubicTo(14, 13, 11, 15, 10, 13);
    land.cubicTo(9, 11, 9, 8, 10, 7);
    QRadialGradient green(QPointF(5, 4), 12);
    green.setColorAt(0, QColor(0x9c, 0xe8, 0x60));
    green.setColorAt(1, QColor(0x1c, 0x7a, 0x1c));
    p.fillPath(land, green);
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4.5, 0.5, 7, 15));
    p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
    // Clipping is turned off so the outer outline is stroked in full, over the edges of the land.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x06, 0x20, 0x58), 1));
    p.drawEllipse(ball);
    return image;
}

} // namespace

QImage EventsGlyph()
{
    return Glyph(kCalendar);
}

QImage AnecdotesGlyph()
{
    return Glyph(kWalker);
}

std::vector<QImage> MenuImages()
{
    std::vector<QImage> images;
    // The list order sets the image order: walker, calendar, door, question mark, play, globe.
    // Each coloured image sits at an even index with its greyed copy at the next odd one, twelve
    // images in all.
    for (const QImage& image : {MenuFromMap(kWalker), MenuFromMap(kCalendar), MenuFromMap(kDoor), QuestionMark(),
                                MenuFromMap(kPlay), Globe()}) {
        images.push_back(image);
        images.push_back(GreyedMenu(image));
    }
    return images;
}

QImage IconImage()
{
    return MenuFromMap(kCup);
}

} // namespace hohmodar::assets
