#pragma once
// The Qt side of the window descriptions (forms/): what every described window and component turns
// into on Qt, whatever its kind.
#include <QColor>
#include <QFrame>
#include <QString>
#include <QWidget>

#include <string_view>

#include "core/colors.h"
#include "forms/form.h"

namespace hohmodar {

// A description's UTF-8 text as Qt shows it.
QString FormText(std::string_view utf8);

QColor ToQColor(TColor colour);

// Gives the widget the description's name, rectangle (where it has one), font (where it has its own),
// background colour, hint, cursor and visibility.
void ApplyComponent(QWidget* widget, const forms::Component& component);

// A panel's one-pixel bevel or a static text's border; none for Frame::None.
void ApplyFrame(QFrame* frame, forms::Frame described);

// The window frame of a described border. A fixed one has a title bar with the close box and nothing
// else, which the window system is told to keep to (without the customize hint it adds a maximise box).
Qt::WindowFlags WindowFlags(forms::Border border);

// Gives the window the description's name, caption, font and colour, and its designed place on the
// screen where it has one. The size is the window's affair: it depends on its menu bar or its layout.
void ApplyForm(QWidget* window, const forms::Form& form);

// Sets the colour of the widget's text, as a hover handler does.
void SetTextColour(QWidget* widget, TColor colour);

} // namespace hohmodar
