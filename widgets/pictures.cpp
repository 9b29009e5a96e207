#include "widgets/pictures.h"

#include <QString>

namespace hohmodar {

const char* const kMainPicture = ":/assets/main.jpg";
const char* const kAboutPicture = ":/assets/about.jpg";
const char* const kEventsGlyph = ":/assets/glyph_events.bmp";
const char* const kAnecdotesGlyph = ":/assets/glyph_anecdotes.bmp";

QImage LoadPicture(const char* resource)
{
    return QImage(QString::fromLatin1(resource));
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : kApplicationIconSizes)
        icon.addFile(QStringLiteral(":/assets/icons/%1x%1/org.hohmodar.Hohmodar.png").arg(size), QSize(size, size));
    return icon;
}

std::vector<QIcon> MenuImages()
{
    std::vector<QIcon> images;
    images.reserve(kMenuImageCount);
    for (int i = 0; i < kMenuImageCount; ++i) {
        const QImage image(QStringLiteral(":/assets/menu_%1.png").arg(i, 2, 10, QLatin1Char('0')));
        images.push_back(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
    return images;
}

} // namespace hohmodar
