#pragma once
#include <QDialog>

class QDialogButtonBox;
class QPushButton;

namespace hohmodar {

namespace forms {
struct Form;
} // namespace forms

// The frame of the program's small modal dialogs: a title bar with the close button and nothing else,
// which the window system is told to keep to (without the customize hint it adds a maximise box).
inline constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                Qt::MSWindowsFixedSizeDialogHint;

// Fixes the dialog at the size its layout asks for: a small dialog that grows only spreads its rows apart.
void FixDialogSize(QDialog* dialog);

// The described dialog's buttons Yes ("Да", the default button, which accepts the dialog) and Cancel
// ("Отмена", which cancels it), in a button box of the dialog for its layout to place.
struct YesCancelButtons {
    QDialogButtonBox* box;
    QPushButton* yes;
    QPushButton* cancel;
};
YesCancelButtons AddYesCancelButtons(QDialog* dialog, const forms::Form& form);

} // namespace hohmodar
