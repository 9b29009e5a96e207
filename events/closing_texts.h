#pragma once
#include <string>
#include <string_view>

namespace hohmodar {

// The root of the site a page address lies on: scheme, host and the slash after it
// ("http://host/dir/page.php?q" gives "http://host/").
std::string SiteRoot(std::string_view pageUrl);

// The day report's two closing texts, single lines of narrow text with the build's addresses.
const std::string& DeveloperSiteLine();
const std::string& SponsorParagraph();

} // namespace hohmodar
