/*
 * Copies the fields of window and component descriptions onto Qt widgets: names, geometry, fonts,
 * palette colours, tool tips, cursors, visibility, frames and window flags. An optional field that
 * is unset leaves the widget's Qt default in place. Colours go through SetColour, which changes
 * one role of a copied palette and sets the whole palette back.
 */
#include "widgets/form_widgets.h"

#include <QPalette>

#include "widgets/designed_font.h"

namespace hohmodar {
namespace {

void SetColour(QWidget* widget, QPalette::ColorRole role, TColor colour)
{
    // The palette is copied, changed in one role and set back, so every other role keeps its
    // value.
    QPalette colours = widget->palette();
    colours.setColor(role, ToQColor(colour));
    widget->setPalette(colours);
}

} // namespace

QString FormText(std::string_view utf8)
{
    // Passing the size bounds the conversion to the view, which need not end in a null character.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QColor ToQColor(TColor colour)
{
    const Rgb rgb = ToRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void ApplyComponent(QWidget* widget, const forms::Component& component)
{
    widget->setObjectName(FormText(component.name));
    if (component.rect)
        widget->setGeometry(component.rect->left, component.rect->top, component.rect->width, component.rect->height);
    if (component.font)
        widget->setFont(DesignedFont(*component.font));
    // A text area's background is its base colour; any other widget's, its window colour.
    if (component.colour)
        SetColour(widget, component.kind == forms::Kind::RichEdit ? QPalette::Base : QPalette::Window,
                  *component.colour);
    if (!component.hint.empty())
        widget->setToolTip(FormText(component.hint));
    if (component.cursor == forms::Cursor::HandPoint)
        widget->setCursor(Qt::PointingHandCursor);
    // Only a hidden description acts: setVisible(false) keeps the widget hidden when its parent is
    // shown, while a visible one calls nothing.
    if (!component.visible)
        widget->setVisible(false);
}

void ApplyFrame(QFrame* frame, forms::Frame described)
{
    switch (described) {
    case forms::Frame::None:
        // A missing frame needs no line width, so this case returns before the width is set.
        frame->setFrameStyle(QFrame::NoFrame);
        return;
    case forms::Frame::Raised:
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case forms::Frame::Sunken:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    frame->setLineWidth(1);
}

Qt::WindowFlags WindowFlags(forms::Border border)
{
    // Qt::Window alone leaves the window system's usual resizable frame.
    if (border == forms::Border::Sizeable)
        return Qt::Window;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void ApplyForm(QWidget* window, const forms::Form& form)
{
    window->setObjectName(FormText(form.name));
    window->setWindowTitle(FormText(form.caption));
    if (form.font)
        window->setFont(DesignedFont(*form.font));
    if (form.colour) {
        SetColour(window, QPalette::Window, *form.colour);
        // Auto-fill makes Qt paint the window's background with the palette's Window colour.
        window->setAutoFillBackground(true);
    }
    // The window moves only when both coordinates are given; one alone leaves the system's
    // placement.
    if (form.left && form.top)
        window->move(*form.left, *form.top);
}

void SetTextColour(QWidget* widget, TColor colour)
{
    SetColour(widget, QPalette::WindowText, colour);
}

} // namespace hohmodar
