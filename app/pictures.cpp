/*
 * Names the Qt resource paths of the program's pictures and loads them, either one picture by its
 * path or the menu images as a numbered series.
 */
#include "app/pictures.h"

#include <QString>

namespace hohmodar {

const char* const kMainPicture = ":/hohmodar/main_picture.jpg";
const char* const kAboutPicture = ":/hohmodar/about_picture.jpg";
const char* const kEventsGlyph = ":/hohmodar/events_glyph.bmp";
const char* const kAnecdotesGlyph = ":/hohmodar/anecdotes_glyph.bmp";
const char* const kApplicationIcon = ":/hohmodar/icon.ico";

QImage LoadPicture(const char* resource)
{
    return QImage(QString::fromLatin1(resource));
}

std::vector<QIcon> MenuImages()
{
    std::vector<QIcon> images;
    images.reserve(kMenuImageCount);
    for (int i = 0; i < kMenuImageCount; ++i) {
        // Indexes are zero-padded to two digits, so index 3 loads :/hohmodar/menu/03.png.
        const QImage image(QStringLiteral(":/hohmodar/menu/%1.png").arg(i, 2, 10, QLatin1Char('0')));
        // An image that fails to load leaves an empty icon in its place, so each index still
        // matches its position.
        images.push_back(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
    return images;
}

} // namespace hohmodar
