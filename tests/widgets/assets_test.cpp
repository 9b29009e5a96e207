/*
 * Loads the bundled pictures through Qt resource paths and checks the forms the windows rely on.
 * The two JPEGs must be full colour at their sizes, with the about picture tagged sRGB. The glyph
 * bitmaps are 4-bit, two 16-pixel cells on olive, the menu images alternate coloured and greyed,
 * and the icon is one 4-bit image. Header fields that QImage does not report are read straight
 * from the bytes.
 */
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>

// The committed pictures, read through the resources the windows use, in the forms the windows rely on.

namespace {

QByteArray FileBytes(const QString& resource)
{
    QFile file(resource);
    // An empty array when the resource cannot be opened, so the header checks fail instead of
    // reading past the end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned LittleEndian16(const QByteArray& bytes, int at)
{
    // Reads the unsigned 16-bit little-endian value at the offset, or 0 when the bytes end first;
    // bytes 0x04 0x00 give 4.
    return bytes.size() < at + 2 ? 0u : quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
}

bool AllGrey(const QImage& image, QRect cell)
{
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as grey if it is the olive background, fully transparent, or has
            // equal red, green and blue; any other pixel makes the cell coloured.
            if (p != qRgb(128, 128, 0) && qAlpha(p) != 0 && !(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)))
                return false;
        }
    return true;
}

} // namespace

TEST(Assets, PicturesAreFullColourJpegsAndTheAboutOneCarriesItsProfile)
{
    const struct {
        const char* resource;
        QSize size;
    } cases[] = {{":/assets/main.jpg", {756, 768}}, {":/assets/about.jpg", {708, 354}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        QImageReader reader(c.resource);
        EXPECT_EQ(reader.format(), "jpeg");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), c.size);
        // Qt gives a three-component JPEG as RGB32, a one-component one as Grayscale8.
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_FALSE(image.isGrayscale());
    }
    const QImage about(":/assets/about.jpg");
    EXPECT_TRUE(about.colorSpace().isValid());
    EXPECT_EQ(about.colorSpace(), QColorSpace(QColorSpace::SRgb));
}

TEST(Assets, GlyphsAreTwoCellSixteenColourBitmapsOnOlive)
{
    for (const char* resource : {":/assets/glyph_events.bmp", ":/assets/glyph_anecdotes.bmp"}) {
        SCOPED_TRACE(resource);
        const QByteArray bytes = FileBytes(resource);
        ASSERT_EQ(bytes.left(2), "BM");
        // A BMP's bits-per-pixel word lies at byte 28, inside the info header that follows the
        // 14-byte file header.
        EXPECT_EQ(LittleEndian16(bytes, 28), 4u) << "bits a pixel";
        const QImage glyph(resource);
        EXPECT_EQ(glyph.size(), QSize(32, 16));
        EXPECT_EQ(glyph.format(), QImage::Format_Indexed8);
        EXPECT_LE(glyph.colorCount(), 16);
        // The bottom-left pixel holds the olive that the glyph code turns transparent.
        EXPECT_EQ(glyph.pixel(0, 15), qRgb(128, 128, 0));
        // The rectangle is left, top, width and height, so the two checks cover the left and the
        // right 16-pixel cells.
        EXPECT_FALSE(AllGrey(glyph, {0, 0, 16, 16})) << "the normal cell has colour";
        EXPECT_TRUE(AllGrey(glyph, {16, 0, 16, 16})) << "the disabled cell is greyed";
    }
}

TEST(Assets, MenuImagesArePairsOfAColouredAndAGreyedImage)
{
    for (int i = 0; i < 12; ++i) {
        // Resource names run from menu_00 to menu_11, the number padded to two digits.
        const QString resource = QString(":/assets/menu_%1.png").arg(i, 2, 10, QChar('0'));
        SCOPED_TRACE(resource.toStdString());
        const QImage image(resource);
        ASSERT_EQ(image.size(), QSize(16, 16));
        ASSERT_TRUE(image.hasAlphaChannel());
        int clear = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                clear += qAlpha(image.pixel(x, y)) == 0;
        EXPECT_GT(clear, 0) << "masked";
        EXPECT_LT(clear, 200) << "something is drawn";
        // Each pair is an even coloured image followed by its odd greyed one, so only odd numbers
        // must be all grey.
        EXPECT_EQ(AllGrey(image, image.rect()), i % 2 == 1);
    }
}

TEST(Assets, IconIsOneSixteenColourImageOfAYellowCup)
{
    const QByteArray bytes = FileBytes(":/assets/icon.ico");
    // In an ICO file the type word at byte 2 is 1 for an icon and the count at 4 gives the images;
    // the first directory entry starts at 6, with its bit count 6 bytes in, at 12.
    EXPECT_EQ(LittleEndian16(bytes, 2), 1u) << "an icon";
    EXPECT_EQ(LittleEndian16(bytes, 4), 1u) << "one image";
    EXPECT_EQ(LittleEndian16(bytes, 12), 4u) << "bits a pixel";
    const QImage icon(":/assets/icon.ico");
    ASSERT_EQ(icon.size(), QSize(16, 16));
    // The top-left corner is masked out.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    int yellow = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            yellow += icon.pixel(x, y) == qRgb(255, 255, 0);
    // More than 40 of the 256 pixels must be pure yellow.
    EXPECT_GT(yellow, 40);
}
