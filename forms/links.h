#pragma once
#include "forms/form.h"

namespace hohmodar::forms {

// Show commands of the shell's open operation that the links pass.
inline constexpr int kShowHidden = 0;
inline constexpr int kShowNormal = 5;

// A web link of either window: the handler that follows it, the address it hands the shell's open
// operation (one of the build's three), and the show command it passes.
struct Link {
    Handler handler;
    const char* address;
    int showCommand;
};

// The link that a handler follows; nullptr for a handler that follows none.
const Link* LinkOf(Handler handler);

} // namespace hohmodar::forms
