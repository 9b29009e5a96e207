/*
 * Holds the fixed advertising texts for the hints and the about lines. Only LocationsLine is put
 * together: the place names, twelve spaces, then the host of the sponsor's address.
 */
#include "about/sponsor_texts.h"

#include <QUrl>

#include "build_settings.h"

namespace hohmodar {

QString LabelHint()
{
    return QStringLiteral("Заходите на сайт нашего спонсора!\n"
                          "Торговый дом «Сельвинор» — чай и кофе со всего света.\n"
                          "Листовой чай, зерновой и молотый кофе, чайники и сервизы.\n"
                          "Оптом и в розницу, с доставкой по всей России.");
}

QString PictureHint()
{
    return QStringLiteral("Щёлкните, чтобы попасть на сайт «Сельвинора»!\n"
                          "Отборный чай из Индии, Китая и Цейлона.\n"
                          "Свежая обжарка кофе каждую неделю.\n"
                          "Чай и кофе «Сельвинор» — к хорошему анекдоту!");
}

QString CopyrightLine()
{
    return QStringLiteral("© 2007 Торговый дом «Сельвинор». Все права защищены.");
}

QString LocationsLine()
{
    // The twelve spaces keep the host apart from the last place name on one line.
    return QStringLiteral("Россия: Москва, Тула, Самара") + QString(12, QLatin1Char(' ')) + SponsorSiteText();
}

QString SponsorSiteText()
{
    // Only the host part of the build's address is kept; its scheme and path are dropped.
    return QUrl(QString::fromUtf8(build::kSponsorUrl)).host();
}

} // namespace hohmodar
