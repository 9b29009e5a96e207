#pragma once
#include <QString>

#include <functional>

#include "forms/form.h"

class QWidget;

namespace hohmodar {

// Hands a web address to the desktop's handler of web addresses, normally the user's browser. The
// owner and the show command are what each link passes; the desktop takes neither. An address that
// cannot be handed on (no browser is registered, say) raises an error naming it, for the error report.
void ShellOpen(QWidget* owner, const QString& url, int showCommand);

// The windows call the shell through one of these, so tests can record the calls instead.
using ShellOpenFunction = std::function<void(QWidget* owner, const QString& url, int showCommand)>;

// Opens the link that the handler follows (forms/links.h), owned by the window; nothing for a handler
// that follows none.
void FollowLink(const ShellOpenFunction& shellOpen, QWidget* owner, forms::Handler handler);

} // namespace hohmodar
