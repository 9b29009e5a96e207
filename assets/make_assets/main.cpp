// Draws the program's pictures into a folder as lossless images; assets/make-assets turns them into the
// committed forms (JPEG with a colour profile, 4-bit BMP, icon, the icon theme's PNG files).
#include "pictures.h"
#include "pixel_art.h"
#include "theme_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <exception>

namespace {

void Save(const QImage& image, const QDir& folder, const QString& name)
{
    QImageWriter writer(folder.filePath(name), "png");
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + name.toStdString() + ": " + writer.errorString().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets FOLDER\n");
        return 2;
    }
    try {
        using namespace hohmodar::assets;
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        Save(MainPicture(), folder, "main.png");
        Save(AboutPicture(), folder, "about.png");
        Save(EventsGlyph(), folder, "glyph_events.png");
        Save(AnecdotesGlyph(), folder, "glyph_anecdotes.png");
        const auto menu = MenuImages();
        for (std::size_t i = 0; i < menu.size(); ++i)
            Save(menu[i], folder, QString("menu_%1.png").arg(i, 2, 10, QChar('0')));
        Save(IconImage(), folder, "icon.png");
        for (const int size : kThemeIconSizes)
            Save(ThemeIcon(size), folder, QString("icon_%1.png").arg(size));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_assets: %s\n", error.what());
        return 1;
    }
    return 0;
}
