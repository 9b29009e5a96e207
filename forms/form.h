#pragma once
// A window described once, as data, for every front end to build from: the window's own properties,
// its components in the order of the description with their parents, captions, hints, rectangles,
// fonts, pictures and events, and its menu tree over an image list. Positions and sizes are pixels at
// 96 pixels per inch, relative to the parent's client area. Texts are UTF-8; a front end converts them
// to what its toolkit shows. Nothing here knows a toolkit. Every member has an initialiser, so that a
// description names only what differs from it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/colors.h"

namespace hohmodar::forms {

// The kinds of component, named for what the windows were designed with.
enum class Kind {
    Panel,         // a panel with a one-pixel bevel
    Label,         // a text label without a border
    SpeedButton,   // a flat button with a two-cell glyph beside its caption, never focused
    Button,        // a push button
    Image,         // a picture control, placed by the picture placement rule
    RichEdit,      // the report view
    StaticText,    // a text with a border of its own
    Edit,          // a one-line text field
    MonthCalendar, // a month calendar
};

// How a component follows its parent's size: alTop, alBottom and alClient of the original.
enum class Align { None, Top, Bottom, Client };

// A panel's outer bevel, a static text's border.
enum class Frame { None, Raised, Sunken };

// A window's border: sizeable with minimise and maximise boxes, or fixed with a close box only.
enum class Border { Sizeable, FixedWithCloseBox };

enum class Cursor { Default, HandPoint };

// Every event handler the windows have, by the handler's name, and what a dialog's buttons do.
enum class Handler {
    None,
    FormActivate,
    FormClose,
    Button1Click,
    Button2Click,
    Button3Click,
    Image1Click,
    Label1Click,
    Label1MouseEnter,
    Label1MouseLeave,
    N2Click,
    N4Click,
    N5Click,
    N7Click,
    N9Click,
    N10Click,
    N11Click,
    StaticText1Click,
    Accept, // closes the dialog with its answer
    Cancel, // closes the dialog and drops what was entered
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// A family and a height in pixels (the original's negative height: the character height without
// the internal leading).
struct Font {
    std::string family{};
    int pixelHeight = 0;
    bool bold = false;
    bool underline = false;
};

// How a picture control shows its picture (the picture placement rule); autoSize: its height follows
// the picture's.
struct PictureOptions {
    bool center = false;
    bool proportional = false;
    bool stretch = false;
    bool autoSize = false;
};

struct Component {
    std::string name{};
    Kind kind = Kind::Panel;
    std::string parent{}; // the window's name for a component on the window itself
    // Where designed; a dialog laid out by its toolkit from its contents leaves it empty.
    std::optional<Rect> rect{};
    Align align = Align::None;
    std::string caption{};
    std::string hint{}; // shown as a tool tip; empty for none
    std::optional<Font> font{}; // nothing: the window's font
    std::optional<TColor> colour{}; // the background; nothing: the toolkit's own
    Frame frame = Frame::None;
    bool centred = false; // the caption centred in the component
    Cursor cursor = Cursor::Default;
    bool visible = true;
    bool readOnly = false;
    bool isDefault = false; // the dialog's default button, which Enter presses
    int maxLength = 0; // an edit's limit in characters; 0 for none
    // The picture of an image or the glyph of a speed button: an asset's file name.
    std::string picture{};
    int numGlyphs = 0; // the glyph's cells side by side: normal, then disabled
    int spacing = 0; // a speed button's pixels between its glyph and its caption
    PictureOptions pictureOptions{};
    Handler onClick = Handler::None;
    Handler onDblClick = Handler::None; // a month calendar: a double click or Enter on a day
    Handler onMouseEnter = Handler::None;
    Handler onMouseLeave = Handler::None;
};

// A menu item; a separator has no caption, image or handler.
struct MenuItem {
    std::string name{};
    std::string caption{}; // no item has a shortcut key, and an "&" is a character, not an accelerator
    int image = -1; // the index in the window's image list; -1 for none
    Handler onClick = Handler::None;
    bool separator = false;
};

// A menu of the menu bar and the items it opens.
struct Menu {
    std::string name{};
    std::string caption{};
    std::vector<MenuItem> items{};
};

// Images of one size, each an asset's file name.
struct ImageList {
    std::string name{};
    int width = 0;
    int height = 0;
    std::vector<std::string> files{};
};

struct Form {
    std::string name{};
    std::string caption{};
    // On the screen where designed; nothing for a dialog centred on the screen or left to the
    // window system.
    std::optional<int> left{};
    std::optional<int> top{};
    // The client area below the menu bar; 0 for a dialog sized to its contents.
    int clientWidth = 0;
    int clientHeight = 0;
    Border border = Border::Sizeable;
    std::optional<TColor> colour{}; // nothing: the system's face colour
    std::optional<Font> font{}; // nothing: the toolkit's dialog font
    Handler onActivate = Handler::None;
    Handler onClose = Handler::None;
    std::vector<Component> components{};
    std::string menuBar{}; // the menu bar's name; empty for none
    std::vector<Menu> menus{};
    ImageList images{};

    // The component of that name; throws std::out_of_range when the description has none, a mistake
    // of the front end that its first test finds.
    const Component& Get(std::string_view componentName) const;
    // The menu item of that name, in any menu; throws as Get.
    const MenuItem& Item(std::string_view itemName) const;
};

// The two buttons that end each of the program's small dialogs: "Да", the default button, which
// accepts, and "Отмена", which cancels; named Yes and Cancel, on the dialog itself.
std::vector<Component> YesCancelButtons(const std::string& dialog);

} // namespace hohmodar::forms
