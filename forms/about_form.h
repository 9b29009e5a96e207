#pragma once
#include <string>

#include "forms/form.h"

namespace hohmodar::forms {

// The about window Form2 of the sponsoring firm: its banner above two lines of text, each of the
// three opening the sponsor's page.
const Form& AboutForm();

// The sponsor's web address as the about window writes it: the host of the build's sponsor page,
// in small letters.
std::string SponsorSiteText();

} // namespace hohmodar::forms
