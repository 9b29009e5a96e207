#pragma once
#include <array>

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

// Each handler the main window's description names, and the method of that name that answers it in a
// front end's window class, which has one of each name.
template <typename Window>
constexpr auto MainFormHandlers()
{
    struct Entry {
        Handler handler;
        decltype(&Window::FormActivate) method;
    };
    return std::array<Entry, 16>{{
        {Handler::FormActivate, &Window::FormActivate},
        {Handler::FormClose, &Window::FormClose},
        {Handler::Button1Click, &Window::Button1Click},
        {Handler::Button2Click, &Window::Button2Click},
        {Handler::Button3Click, &Window::Button3Click},
        {Handler::Image1Click, &Window::Image1Click},
        {Handler::Label1Click, &Window::Label1Click},
        {Handler::Label1MouseEnter, &Window::Label1MouseEnter},
        {Handler::Label1MouseLeave, &Window::Label1MouseLeave},
        {Handler::N2Click, &Window::N2Click},
        {Handler::N4Click, &Window::N4Click},
        {Handler::N5Click, &Window::N5Click},
        {Handler::N7Click, &Window::N7Click},
        {Handler::N9Click, &Window::N9Click},
        {Handler::N10Click, &Window::N10Click},
        {Handler::N11Click, &Window::N11Click},
    }};
}

} // namespace hohmodar::forms
