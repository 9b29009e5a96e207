/*
 * Turns a described font into a QFont at the described pixel height, bold and underline, with a
 * fallback list of common sans-serif families after the described one.
 */
#include "widgets/designed_font.h"

#include <QStringList>

namespace hohmodar {

QFont DesignedFont(const forms::Font& designed)
{
    const QString family = QString::fromUtf8(designed.family.c_str());
    QFont font(family);
    font.setFamilies({family, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(designed.pixelHeight);
    font.setBold(designed.bold);
    font.setUnderline(designed.underline);
    return font;
}

} // namespace hohmodar
