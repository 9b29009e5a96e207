#include "forms/day_chooser_form.h"

namespace hohmodar::forms {
namespace {

Form Describe()
{
    Form form;
    form.name = "DayChooser";
    form.caption = "События на дату";
    form.border = Border::FixedWithCloseBox;
    // A double click or Enter on a day chooses it, as "Да" does.
    form.components = {
        {.name = "Calendar", .kind = Kind::MonthCalendar, .parent = form.name, .onDblClick = Handler::Accept},
    };
    for (Component& button : YesCancelButtons(form.name))
        form.components.push_back(std::move(button));
    return form;
}

} // namespace

const Form& DayChooserForm()
{
    static const Form form = Describe();
    return form;
}

} // namespace hohmodar::forms
