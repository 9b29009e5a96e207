#pragma once
#include "core/colors.h"
#include "forms/form.h"

namespace hohmodar::forms {

// The program's name towards the system: its task-bar entry and the caption of its error reports.
inline constexpr const char* kApplicationTitle = "Хохмодар";

// The main window Form1: the picture, and over it from the first command on the report view, in
// Panel2; the bar Panel1 with the link label and the two speed buttons; the menu over twelve images.
const Form& MainForm();

// The link label's colour under the mouse, and after the mouse has left it.
inline constexpr TColor kLabelHoverColour = clRed;
inline constexpr TColor kLabelLeftColour = clBlack;

} // namespace hohmodar::forms
