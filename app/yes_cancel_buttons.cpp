#include "app/yes_cancel_buttons.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

namespace hohmodar {

YesCancelButtons AddYesCancelButtons(QDialog* dialog)
{
    auto* box = new QDialogButtonBox(dialog);
    auto* yes = new QPushButton(QStringLiteral("Да"), dialog);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), dialog);
    box->addButton(yes, QDialogButtonBox::AcceptRole);
    box->addButton(cancel, QDialogButtonBox::RejectRole);
    yes->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return {box, yes, cancel};
}

void FixDialogSize(QDialog* dialog)
{
    if (QLayout* layout = dialog->layout())
        layout->activate();
    dialog->setFixedSize(dialog->sizeHint().expandedTo(dialog->minimumSize()));
}

} // namespace hohmodar
