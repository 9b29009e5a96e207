#pragma once
#include <QFont>

#include "forms/form.h"

namespace hohmodar {

// A font as the window descriptions give it: a family and a height in pixels. Where the family is not
// installed, a plain sans-serif face stands in, rather than whatever the font configuration takes for
// its kind (a chancery hand for "Comic Sans MS", on some systems).
QFont DesignedFont(const forms::Font& font);

} // namespace hohmodar
