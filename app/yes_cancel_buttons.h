#pragma once
#include <QDialog>

class QDialogButtonBox;
class QPushButton;

namespace hohmodar {

// The frame of the program's small modal dialogs: a title bar with the close button and nothing else.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// "Да", the default button, which accepts the dialog, and "Отмена", which cancels it, in a button
// box of the dialog for its layout to place.
struct YesCancelButtons {
    QDialogButtonBox* box;
    QPushButton* yes;
    QPushButton* cancel;
};
YesCancelButtons AddYesCancelButtons(QDialog* dialog);

} // namespace hohmodar
