#pragma once
#include <functional>
#include <string>

#include <windows.h>

#include "forms/form.h"

namespace hohmodar::win32 {

// Hands a web address (UTF-8) to the shell's open operation with the link's show command. An address
// the shell cannot open (no browser is registered, say) raises an error naming it, for the error report.
void ShellOpen(HWND owner, const std::string& url, int showCommand);

// The windows call the shell through one of these, so tests can record the calls instead.
using ShellOpenFunction = std::function<void(HWND owner, const std::string& url, int showCommand)>;

// Opens the link that the handler follows (forms/links.h), owned by the window; nothing for a handler
// that follows none.
void FollowLink(const ShellOpenFunction& shellOpen, HWND owner, forms::Handler handler);

} // namespace hohmodar::win32
