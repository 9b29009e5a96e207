#pragma once
#include <QString>

namespace hohmodar {

// The sponsor's advertising, our own wording: hints of the main window's link label and picture
// (four lines each), and the two lines of the about window.
QString LabelHint();
QString PictureHint();
QString CopyrightLine();
QString LocationsLine();

// The sponsor's web address as the about window writes it: the host of the build's sponsor page.
QString SponsorSiteText();

} // namespace hohmodar
