#pragma once
// The kinds of component that Windows has no control of its own for, drawn here as the forms'
// toolkit drew them: a panel with its bevel, a label or bordered text that can be clicked, a flat
// speed button with its glyph, and a picture control.
#include <functional>
#include <string>

#include <windows.h>

#include "forms/form.h"
#include "win32/metrics.h"
#include "win32/pictures.h"
#include "win32/window.h"

namespace hohmodar::win32 {

// A control drawn here that the mouse works: a click is a press and a release of the left button over
// it, as a button counts it, and the mouse coming over it and leaving it are reported. It paints itself
// whole, background and all.
class Clickable : public Window {
public:
    std::function<void()> OnClick;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void Paint(HDC dc) = 0;
    bool Pressed() const { return pressed_; }
    bool Hovered() const { return hovered_; }
    virtual void PressedChanged() {}
    virtual void HoverChanged() {}

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

// A panel: its colour, its one-pixel bevel, and the messages of its children passed on to the window.
class Panel : public Window {
public:
    Panel(const forms::Component& described, HWND parent, const RECT& rect);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    forms::Frame frame_;
    GdiObject<HBRUSH> background_;
};

// A label, or a static text with a border: its text in its font and colour over its parent's
// background; the mouse entering and leaving it reported, as a link label needs.
class Label : public Clickable {
public:
    Label(const forms::Component& described, HWND parent, const RECT& rect, Fonts& fonts, COLORREF background);

    void SetTextColour(TColor colour);
    COLORREF TextColour() const { return textColour_; }

    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    void HoverChanged() override;

private:
    forms::Component described_;
    HFONT font_;
    COLORREF background_;
    COLORREF textColour_ = RGB(0, 0, 0);
};

// A flat button that never takes the focus: its frame shows only under the mouse and while pressed;
// the glyph's first cell, the spacing and the caption stand centred together.
class SpeedButton : public Clickable {
public:
    SpeedButton(const forms::Component& described, HWND parent, const RECT& rect, Fonts& fonts, Scale scale,
                const Picture& glyph);

    bool Hot() const { return Hovered(); }
    // The glyph cell it shows; empty without a glyph.
    const Picture& Glyph() const { return glyph_; }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    void PressedChanged() override;
    void HoverChanged() override;

private:
    std::wstring caption_;
    HFONT font_;
    Picture glyph_;
    int spacing_;
    int glyphWidth_;  // as drawn, scaled
    int glyphHeight_;
};

// A picture control: its picture where the picture placement rule puts it in the control.
class PictureControl : public Clickable {
public:
    PictureControl(const forms::Component& described, HWND parent, const RECT& rect, COLORREF background,
                   Picture picture);

    const Picture& Shown() const { return picture_; }
    // Where the picture is drawn in the control at its present size.
    forms::Rect DrawnRect() const;

protected:
    void Paint(HDC dc) override;

private:
    Picture picture_;
    forms::PictureOptions options_;
    COLORREF background_;
    Scale scale_;
};

// The tool tips of one window: each component's hint shown under the mouse, lines and all.
class Hints {
public:
    explicit Hints(HWND window);
    ~Hints();
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;

    void Add(HWND tool, const std::string& hint);
    HWND Handle() const { return tips_; }
    // Lets go of the tips without destroying them, once the system has.
    void Abandon() { tips_ = nullptr; }

private:
    HWND owner_;
    HWND tips_;
};

} // namespace hohmodar::win32
