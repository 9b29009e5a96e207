#pragma once

class QMenuBar;
class QWidget;

namespace hohmodar {

// The menu bar's keys as desktop programs have them: Alt pressed and released alone puts the bar in
// keyboard mode with its first menu highlighted, and F10 opens the first menu.
void EnableMenuKeys(QWidget* window, QMenuBar* bar);

} // namespace hohmodar
