#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace hohmodar {

// Show commands of the shell's open operation that the links pass.
inline constexpr int kShowHidden = 0;
inline constexpr int kShowNormal = 5;

// Hands a web address to the user's browser. On Windows it is the shell's open operation, owned by
// owner's window and with the show command; elsewhere the desktop's URL handler, where the show
// command has no effect. Its outcome is not looked at: any message comes from the shell itself.
void ShellOpen(QWidget* owner, const QString& url, int showCommand);

// The windows call the shell through one of these, so tests can record the calls instead.
using ShellOpenFunction = std::function<void(QWidget* owner, const QString& url, int showCommand)>;

} // namespace hohmodar
