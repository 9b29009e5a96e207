#pragma once
#include <string>
#include <string_view>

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

// What the error report says when the shell could not open address (UTF-8): the address on a line of
// its own, so the message box breaks neither it nor the words around it.
std::string LinkErrorMessage(std::string_view address);

} // namespace hohmodar::forms
