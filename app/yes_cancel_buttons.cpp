/*
 * Shared dialog helpers. One builds a button box whose two push buttons take their caption,
 * properties and default flag from the form's Yes and Cancel components, and connects the box's
 * accepted and rejected signals so they close the dialog. The other freezes a dialog at its
 * laid-out size.
 */
#include "app/yes_cancel_buttons.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

#include "forms/form.h"
#include "widgets/form_widgets.h"

namespace hohmodar {

YesCancelButtons AddYesCancelButtons(QDialog* dialog, const forms::Form& form)
{
    auto* box = new QDialogButtonBox(dialog);
    const auto button = [dialog, box](const forms::Component& described) {
        auto* made = new QPushButton(FormText(described.caption), dialog);
        ApplyComponent(made, described);
        made->setDefault(described.isDefault);
        // A button whose described handler is Accept gets the accept role; any other handler gives
        // it the reject role.
        box->addButton(made, described.onClick == forms::Handler::Accept ? QDialogButtonBox::AcceptRole
                                                                        : QDialogButtonBox::RejectRole);
        return made;
    };
    auto* yes = button(form.Get("Yes"));
    auto* cancel = button(form.Get("Cancel"));
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return {box, yes, cancel};
}

void FixDialogSize(QDialog* dialog)
{
    if (QLayout* layout = dialog->layout())
        layout->activate();
    // Activating the layout first makes sizeHint reflect every added widget, and expandedTo keeps
    // any minimum width set earlier.
    dialog->setFixedSize(dialog->sizeHint().expandedTo(dialog->minimumSize()));
}

} // namespace hohmodar
