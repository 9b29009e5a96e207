#pragma once
#include "forms/form.h"

namespace hohmodar::forms {

// The input dialog of the setting "Показ анекдотов": the prompt over a one-line field, then "Да" and
// "Отмена". It is laid out by its toolkit from its contents and centred on the screen.
const Form& SettingForm();

} // namespace hohmodar::forms
