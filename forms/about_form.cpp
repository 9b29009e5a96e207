#include "forms/about_form.h"

#include <string_view>

#include "build_settings.h"

namespace hohmodar::forms {
namespace {

Component StaticText(const char* name, std::string caption, int top)
{
    return {.name = name, .kind = Kind::StaticText, .parent = "Form2", .rect = Rect{8, top, 681, 28},
            .caption = std::move(caption), .font = Font{"MS Sans Serif", 19}, .frame = Frame::Sunken,
            .centred = true, .onClick = Handler::StaticText1Click};
}

Form Describe()
{
    Form form;
    form.name = "Form2";
    form.caption = "Сельвинор \"ХОХМОДАРЪ\"";
    form.left = 232;
    form.top = 188;
    form.clientWidth = 697;
    form.clientHeight = 442;
    form.border = Border::FixedWithCloseBox;
    form.colour = TColor{0x00C0C0C0}; // clSilver
    form.font = Font{"MS Sans Serif", 11};
    form.components = {
        // Across the window's width, as high as its picture; 354 is the designed picture's height.
        {.name = "Image1", .kind = Kind::Image, .parent = "Form2", .rect = Rect{0, 0, 697, 354}, .align = Align::Top,
         .picture = "about.jpg", .pictureOptions = {.center = true, .proportional = true, .autoSize = true},
         .onClick = Handler::StaticText1Click},
        // The sponsor's own lines, our wording: a copyright line, then the firm's country and cities,
        // a run of blanks and its web address.
        StaticText("StaticText1", "© 2007 Торговый дом «Сельвинор». Все права защищены.", 360),
        StaticText("StaticText2", "Россия: Москва, Тула, Самара" + std::string(12, ' ') + SponsorSiteText(), 400),
    };
    return form;
}

} // namespace

std::string SponsorSiteText()
{
    // The build accepts only "http[s]://HOST[:PORT][/PATH]" with HOST of letters, digits, dots and hyphens.
    std::string_view url = build::kSponsorUrl;
    const std::size_t scheme = url.find("://");
    url.remove_prefix(scheme == std::string_view::npos ? 0 : scheme + 3);
    std::string host(url.substr(0, url.find_first_of(":/")));
    for (char& c : host)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return host;
}

const Form& AboutForm()
{
    static const Form form = Describe();
    return form;
}

} // namespace hohmodar::forms
