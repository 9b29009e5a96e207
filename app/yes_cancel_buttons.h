#pragma once
#include <QDialog>

class QDialogButtonBox;
class QPushButton;

namespace hohmodar {

namespace forms {
struct Form;
} // namespace forms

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
