/*
 * Builds the setting dialog's description: a prompt label and a one-line edit field parented to
 * the form, followed by the buttons YesCancelButtons yields, in that order.
 */
#include "forms/setting_form.h"

namespace hohmodar::forms {
namespace {

Form Describe()
{
    Form form;
    form.name = "SettingDialog";
    form.caption = "Настройка показа анекдотов";
    form.border = Border::FixedWithCloseBox;
    form.components = {
        {.name = "Prompt", .kind = Kind::Label, .parent = form.name, .caption = "Показывать в одно время:"},
        {.name = "Value", .kind = Kind::Edit, .parent = form.name, .maxLength = 255},
    };
    for (Component& button : YesCancelButtons(form.name))
        form.components.push_back(std::move(button));
    return form;
}

} // namespace

const Form& SettingForm()
{
    // Built on the first call only; every later call returns the same object.
    static const Form form = Describe();
    return form;
}

} // namespace hohmodar::forms
