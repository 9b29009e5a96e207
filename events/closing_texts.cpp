/*
 * Builds the day report's two closing texts in Windows-1251 around the addresses the build
 * settings supply. Each text is built once, on first use, and returned by reference afterwards.
 * SiteRoot cuts a page address down to the root of its site.
 */
#include "events/closing_texts.h"

#include "build_settings.h"
#include "events/windows1251.h"

namespace hohmodar {

std::string SiteRoot(std::string_view pageUrl)
{
    // A scheme is skipped so that its slashes are not taken for the end of the host; without one,
    // the host starts at 0.
    const std::size_t scheme = pageUrl.find("://");
    const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t hostEnd = pageUrl.find_first_of("/?#", hostStart);
    return std::string(pageUrl.substr(0, hostEnd)) + '/';
}

const std::string& DeveloperSiteLine()
{
    static const std::string kLine = Windows1251("Не забывайте заглядывать на официальный сайт разработчика Quarmel: ") +
                                     build::kDeveloperUrl +
                                     Windows1251(" — там выходят новые версии программы.");
    return kLine;
}

// The sponsor's corporate site is the root of the site its link page lies on.
const std::string& SponsorParagraph()
{
    static const std::string kParagraph =
        Windows1251("Рекомендуем корпоративный сайт торгового дома «Сельвинор»: ") + SiteRoot(build::kSponsorUrl) +
        Windows1251(" — каталог товаров, цены, адреса магазинов и новости. Торговый дом «Сельвинор» — это "
                    "широкий выбор качественных товаров для дома и офиса по доступным ценам, скидки "
                    "постоянным покупателям и доставка в удобное для вас время. Заходите, выбирайте, "
                    "покупайте — «Сельвинор» всегда рад вам!");
    return kParagraph;
}

} // namespace hohmodar
