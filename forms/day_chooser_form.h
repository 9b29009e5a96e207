#pragma once
#include "forms/form.h"

namespace hohmodar::forms {

// The date chooser of "События на дату…": a month calendar over "Да" and "Отмена", laid out by its
// toolkit from its contents. The calendar opens on today and names months and weekdays in Russian,
// the interface's language, whatever the system's locale.
const Form& DayChooserForm();

// Weeks begin on Monday (1, as the program numbers weekdays); the years are those the church-year
// keys reckon with.
inline constexpr int kFirstDayOfWeek = 1;
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

} // namespace hohmodar::forms
