/*
 * Implements the program's own Win32 child controls: a panel, a label, a speed button, a picture
 * control and a tool-tip helper. Labels and speed buttons pass their messages on to Clickable.
 * Clickable tracks the pressed and hovered states, calls the PressedChanged and HoverChanged
 * hooks, fires OnClick and paints through Paint.
 */
#include "win32/controls.h"

#include <commctrl.h>
#include <windowsx.h>

#include "forms/placement.h"
#include "win32/common_controls.h"
#include "win32/text.h"

namespace hohmodar::win32 {
namespace {

// Clipping siblings keeps overlapping controls from painting over each other.
constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

DWORD Visibility(const forms::Component& described)
{
    return described.visible ? WS_VISIBLE : 0;
}

// ETO_OPAQUE with no text fills the rectangle with the background colour without creating a brush.
void FillWith(HDC dc, const RECT& rect, COLORREF colour)
{
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

RECT ClientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

} // namespace

LRESULT Clickable::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PaintSession paint(Handle());
        Paint(paint.Dc());
        return 0;
    }
    // Returning 1 reports the background erased; Paint fills it instead, so no separate erase
    // shows before the drawing.
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    // A double click counts as a press too. Capture makes the release reach this control even when
    // the pointer has left it.
    case WM_LBUTTONDBLCLK:
        pressed_ = true;
        SetCapture(Handle());
        PressedChanged();
        return 0;
    case WM_LBUTTONUP: {
        const bool wasPressed = pressed_;
        // pressed_ is cleared before ReleaseCapture, so the WM_CAPTURECHANGED this sends finds it
        // false and does not call PressedChanged a second time.
        pressed_ = false;
        if (GetCapture() == Handle())
            ReleaseCapture();
        PressedChanged();
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const RECT inside = ClientRect(Handle());
        // A press dragged out of the control and released there resets the state without OnClick.
        if (wasPressed && PtInRect(&inside, at) && OnClick)
            OnClick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Capture lost to another window cancels a press without a click.
        if (pressed_) {
            pressed_ = false;
            PressedChanged();
        }
        return 0;
    case WM_MOUSEMOVE:
        // TrackMouseEvent asks for a single WM_MOUSELEAVE, so it is requested again only on the
        // first move after a leave, which hovered_ marks.
        if (!hovered_) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
            TrackMouseEvent(&track);
            hovered_ = true;
            HoverChanged();
        }
        return 0;
    case WM_MOUSELEAVE:
        hovered_ = false;
        HoverChanged();
        return 0;
    default:
        return Window::OnMessage(message, wParam, lParam);
    }
}

Panel::Panel(const forms::Component& described, HWND parent, const RECT& rect)
    : frame_(described.frame),
      background_(CreateSolidBrush(described.colour ? ToColorRef(*described.colour) : GetSysColor(COLOR_BTNFACE)))
{
    // WS_CLIPCHILDREN keeps the panel's erase and bevel from painting over its children.
    Create(L"TPanel", CS_HREDRAW | CS_VREDRAW, WS_EX_CONTROLPARENT, kChild | WS_CLIPCHILDREN | Visibility(described), FormText(described.name),
           rect, parent);
}

LRESULT Panel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        const RECT rect = ClientRect(Handle());
        FillRect(reinterpret_cast<HDC>(wParam), &rect, background_.Get());
        return 1;
    }
    case WM_PAINT: {
        PaintSession paint(Handle());
        if (frame_ != forms::Frame::None) {
            RECT rect = ClientRect(Handle());
            DrawEdge(paint.Dc(), &rect, frame_ == forms::Frame::Raised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, BF_RECT);
        }
        return 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    // A colour message's answer returns through SendMessageW to the child that asked.
    case WM_CTLCOLOREDIT:
        // The window handles its components' messages, wherever they lie.
        return SendMessageW(GetParent(Handle()), message, wParam, lParam);
    default:
        return Window::OnMessage(message, wParam, lParam);
    }
}

// font_ stays null for a component without its own font, and Paint then selects the default GUI
// font.
Label::Label(const forms::Component& described, HWND parent, const RECT& rect, Fonts& fonts, COLORREF background)
    : described_(described), font_(described.font ? fonts.Get(*described.font) : nullptr), background_(background)
{
    Create(described.kind == forms::Kind::StaticText ? L"TStaticText" : L"TLabel", 0, 0, kChild | Visibility(described),
           FormText(described.caption), rect, parent);
}

void Label::SetTextColour(TColor colour)
{
    textColour_ = ToColorRef(colour);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::Paint(HDC dc)
{
    RECT rect = ClientRect(Handle());
    // A framed label then gives up one pixel on each side, so the text stays inside the bevel.
    FillWith(dc, rect, background_);
    if (described_.frame != forms::Frame::None) {
        DrawEdge(dc, &rect, described_.frame == forms::Frame::Sunken ? BDR_SUNKENOUTER : BDR_RAISEDOUTER, BF_RECT);
        InflateRect(&rect, -1, -1);
    }
    Selection font(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColour_);
    // The text is read from the window, so a changed window text shows on the next paint.
    const std::wstring text = WindowText(Handle());
    // An "&" is a character of the caption, never an accelerator's mark.
    const UINT format = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | (described_.centred ? DT_CENTER : DT_LEFT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

LRESULT Label::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning TRUE keeps the system from setting the class cursor afterwards.
    if (message == WM_SETCURSOR && described_.cursor == forms::Cursor::HandPoint) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return Clickable::OnMessage(message, wParam, lParam);
}

void Label::HoverChanged()
{
    const std::function<void()>& report = Hovered() ? OnMouseEnter : OnMouseLeave;
    if (report)
        report();
}

// Only the glyph's first cell is kept; its size and the spacing are passed through scale, as the
// designed sizes are.
SpeedButton::SpeedButton(const forms::Component& described, HWND parent, const RECT& rect, Fonts& fonts, Scale scale,
                         const Picture& glyph)
    : caption_(FormText(described.caption)), font_(described.font ? fonts.Get(*described.font) : nullptr),
      glyph_(GlyphCell(glyph, described.numGlyphs, 0)), spacing_(scale(described.spacing)),
      glyphWidth_(scale(glyph_.width)), glyphHeight_(scale(glyph_.height))
{
    Create(L"TSpeedButton", 0, 0, kChild | Visibility(described), caption_, rect, parent);
}

// Both state changes redraw the whole button, because its edge and its offset depend on both.
void SpeedButton::PressedChanged()
{
    InvalidateRect(Handle(), nullptr, TRUE);
}

void SpeedButton::HoverChanged()
{
    InvalidateRect(Handle(), nullptr, TRUE);
}

void SpeedButton::Paint(HDC dc)
{
    RECT rect = ClientRect(Handle());
    FillWith(dc, rect, GetSysColor(COLOR_BTNFACE));
    // The button is sunken only while it is pressed and hovered, raised while it is only hovered,
    // and flat otherwise.
    const bool down = Pressed() && Hovered();
    if (down || Hovered())
        DrawEdge(dc, &rect, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);

    Selection font(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text);
    // The spacing counts with the glyph, so the glyph, the gap and the caption are centred as one
    // block: a 60-wide button with a 16-wide glyph, spacing 4 and 20-wide text gives left = (60 -
    // 20 - 20) / 2 = 10.
    const int glyphWidth = glyph_ ? glyphWidth_ + spacing_ : 0;
    const int shift = down ? 1 : 0;
    int left = (rect.right - glyphWidth - text.cx) / 2 + shift;
    if (glyph_) {
        const int top = (rect.bottom - glyphHeight_) / 2 + shift;
        DrawPicture(dc, glyph_, RECT{left, top, left + glyphWidth_, top + glyphHeight_});
        left += glyphWidth;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // The text rectangle spans the full height, shifted with the press, so DT_VCENTER centres the
    // caption.
    RECT textRect{left, shift, left + text.cx, rect.bottom + shift};
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &textRect,
              DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

LRESULT SpeedButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Clicking it leaves the focus and the active window where they were.
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    return Clickable::OnMessage(message, wParam, lParam);
}

PictureControl::PictureControl(const forms::Component& described, HWND parent, const RECT& rect, COLORREF background,
                               Picture picture)
    : picture_(std::move(picture)), options_(described.pictureOptions), background_(background),
      scale_(Scale::OfScreen())
{
    Create(L"TImage", CS_HREDRAW | CS_VREDRAW, 0, kChild | Visibility(described), L"", rect, parent);
}

forms::Rect PictureControl::DrawnRect() const
{
    // The picture's own size counts at 96 pixels per inch, as the designed sizes do.
    const RECT client = ClientRect(Handle());
    // The client rectangle starts at 0,0, so its right and bottom are its width and height.
    return forms::PlacePicture(scale_(picture_.width), scale_(picture_.height), client.right, client.bottom, options_);
}

void PictureControl::Paint(HDC dc)
{
    const forms::Rect drawn = DrawnRect();
    const RECT picture{drawn.left, drawn.top, drawn.left + drawn.width, drawn.top + drawn.height};
    DrawPicture(dc, picture_, picture);
    // The background around the picture, never under it, so nothing flickers.
    ExcludeClipRect(dc, picture.left, picture.top, picture.right, picture.bottom);
    FillWith(dc, ClientRect(Handle()), background_);
}

Hints::Hints(HWND window)
    : owner_(window), tips_(!LoadCommonControls() ? nullptr : CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                            GetModuleHandleW(nullptr), nullptr))
{
    // A width limit makes the tips break their lines where the hints do; the screen's width, so that
    // they break nowhere else.
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
}

Hints::~Hints()
{
    // tips_ is null where the common controls did not load, and then no window is destroyed.
    if (tips_ != nullptr)
        DestroyWindow(tips_);
}

void Hints::Add(HWND tool, const std::string& hint)
{
    if (hint.empty())
        return;
    std::wstring text = FormText(hint);
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND makes uId the tool's handle and covers its whole area; TTF_SUBCLASS lets the
    // tip window read the tool's mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text.data();
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace hohmodar::win32
