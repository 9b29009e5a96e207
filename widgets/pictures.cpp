/*
 * Loads pictures from the program's Qt resources under :/assets/. It builds the application icon
 * from one file per listed size and turns an image list into icons, a null icon standing for each
 * image that fails to load.
 */
#include "widgets/pictures.h"

#include <QString>

namespace hohmodar {
namespace {

QString AssetResource(std::string_view asset)
{
    return QStringLiteral(":/assets/") + QString::fromUtf8(asset.data(), static_cast<qsizetype>(asset.size()));
}

} // namespace

QImage LoadPicture(std::string_view asset)
{
    return QImage(AssetResource(asset));
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : kApplicationIconSizes)
        icon.addFile(QStringLiteral(":/assets/icons/%1x%1/org.hohmodar.Hohmodar.png").arg(size), QSize(size, size));
    return icon;
}

std::vector<QIcon> MenuImages(const forms::ImageList& images)
{
    std::vector<QIcon> icons;
    icons.reserve(images.files.size());
    for (const std::string& file : images.files) {
        const QImage image = LoadPicture(file);
        icons.push_back(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
    return icons;
}

} // namespace hohmodar
