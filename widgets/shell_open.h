#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace hohmodar {

// Show commands of the shell's open operation that the links pass.
inline constexpr int kShowHidden = 0;
inline constexpr int kShowNormal = 5;

// Hands a web address to the desktop's handler of web addresses, normally the user's browser. The
// owner and the show command are what each link passes; the desktop takes neither. An address that
// cannot be handed on (no browser is registered, say) raises an error naming it, for the error report.
void ShellOpen(QWidget* owner, const QString& url, int showCommand);

// The windows call the shell through one of these, so tests can record the calls instead.
using ShellOpenFunction = std::function<void(QWidget* owner, const QString& url, int showCommand)>;

} // namespace hohmodar
