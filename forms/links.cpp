#include "forms/links.h"

#include "build_settings.h"

namespace hohmodar::forms {

const Link* LinkOf(Handler handler)
{
    // The main window's picture and the about window's three parts open the same sponsor's page; the
    // label, although its hint invites to the sponsor's site, the developer's. Only the online
    // anecdotes are opened hidden.
    static const Link kLinks[] = {
        {Handler::Image1Click, build::kSponsorUrl, kShowNormal},
        {Handler::Label1Click, build::kDeveloperUrl, kShowNormal},
        {Handler::N10Click, build::kOnlineAnecdotesUrl, kShowHidden},
        {Handler::StaticText1Click, build::kSponsorUrl, kShowNormal},
    };
    for (const Link& link : kLinks)
        if (link.handler == handler)
            return &link;
    return nullptr;
}

std::string LinkErrorMessage(std::string_view address)
{
    return "Не удалось открыть адрес\n" + std::string(address) + "\nВ системе не нашлось браузера";
}

} // namespace hohmodar::forms
