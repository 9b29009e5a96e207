/*
 * Shows a ReportView's text in a rich-edit 1.0 control. Each change other than Shown rebuilds the
 * whole content from the model. Render turns the narrow text into RTF in the selected code page
 * and streams it in through ReadSource, then sets the font over all of it. Next it colours and
 * bolds each run at positions that ControlPositions maps from narrow offsets to control
 * characters, and finally places the caret. The object owns both the loaded library and the
 * control's window until it is destroyed.
 */
#include "win32/report_view_control.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <richedit.h>

#include "core/narrow_text.h"
#include "win32/text.h"

namespace hohmodar::win32 {
namespace {

// Past the view's own limit, so that the view, not the control, decides what a report may hold.
constexpr LPARAM kControlLimit = static_cast<LPARAM>(ReportView::kMaxLength) * 2;

// A read cursor over the RTF string: data advances and left shrinks as the control pulls chunks.
struct Source {
    const char* data;
    std::size_t left;
};

DWORD CALLBACK ReadSource(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read)
{
    auto* source = reinterpret_cast<Source*>(cookie);
    // Gives fewer bytes than asked for near the end, and 0 once all is read, which ends the
    // stream. With 10 bytes left and 4096 asked for, it copies 10, and the next call copies 0.
    const std::size_t count = std::min<std::size_t>(source->left, static_cast<std::size_t>(size));
    std::memcpy(buffer, source->data, count);
    source->data += count;
    source->left -= count;
    *read = static_cast<LONG>(count);
    return 0;
}

bool LineBreakAt(const std::string& text, std::size_t i)
{
    // An LF, or a CR not followed by LF; a CR LF pair therefore counts once, at its LF.
    return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

} // namespace

std::vector<LONG> ControlPositions(const std::string& text, const std::vector<std::size_t>& positions)
{
    std::vector<LONG> result;
    result.reserve(positions.size());
    LONG at = 0;
    std::size_t i = 0;
    for (const std::size_t wanted : positions) {
        // i is kept across the wanted positions, so the text is scanned once; positions must be
        // ascending, and any past the end are clamped to it.
        for (const std::size_t end = std::min(wanted, text.size()); i < end; ++i) {
            const bool partOfCrLf = (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                                    (text[i] == '\n' && i > 0 && text[i - 1] == '\r');
            // Both "a\nb" and "a\r\nb" end at control position 4: a lone break counts 2, and each
            // half of a CR LF counts 1.
            at += !partOfCrLf && LineBreakAt(text, i) ? 2 : 1;
        }
        result.push_back(at);
    }
    return result;
}

std::string RichText(const std::string& narrow, unsigned codePage)
{
    static const char kHex[] = "0123456789abcdef";
    std::string rich = "{\\rtf1\\ansi\\ansicpg" + std::to_string(codePage) + "\\deff0 ";
    rich.reserve(rich.size() + narrow.size() * 2);
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        const auto byte = static_cast<unsigned char>(narrow[i]);
        // The CR of a CR LF is skipped so that the pair makes one \par.
        if (byte == '\r' && i + 1 < narrow.size() && narrow[i + 1] == '\n')
            continue;
        if (byte == '\r' || byte == '\n') {
            rich += "\\par\n";
        } else if (byte == '\\' || byte == '{' || byte == '}') {
            rich += '\\';
            rich += static_cast<char>(byte);
        } else if (byte == '\t') {
            rich += "\\tab ";
        } else if (byte < 0x20 || byte >= 0x80) {
            rich += "\\'";
            rich += kHex[byte >> 4];
            rich += kHex[byte & 0xF];
        } else {
            rich += static_cast<char>(byte);
        }
    }
    rich += '}';
    return rich;
}

ReportViewControl::ReportViewControl(ReportView& model, const forms::Component& described, HWND parent,
                                     const RECT& rect, HWND above)
    : model_(model), library_(LoadLibraryW(L"RICHED32.DLL")), above_(above),
      font_(described.font.value_or(forms::Font{"MS Sans Serif", 11}))
{
    // The window is never created without the library, so a failure stops construction here.
    if (library_ == nullptr)
        throw std::runtime_error("RICHED32.DLL cannot be loaded");
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
    if (described.readOnly)
        style |= ES_READONLY;
    edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"RICHEDIT", L"", style, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (edit_ == nullptr) {
        // The destructor does not run for a constructor that throws, so the library is freed here.
        FreeLibrary(library_);
        throw std::runtime_error("the rich-edit control cannot be created");
    }
    // Raises the control's own limit above the view's maximum length.
    SendMessageW(edit_, EM_EXLIMITTEXT, 0, kControlLimit);
    if (described.colour)
        SendMessageW(edit_, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ToColorRef(*described.colour)));
    // A view that is already visible shows the control at once.
    if (model_.Visible())
        OnModelChange(ReportView::Change::Shown);
}

ReportViewControl::~ReportViewControl()
{
    if (edit_ != nullptr)
        DestroyWindow(edit_);
    FreeLibrary(library_);
}

void ReportViewControl::OnModelChange(ReportView::Change change)
{
    if (change == ReportView::Change::Shown) {
        // Over the picture, which it covers for the rest of the run.
        SetWindowPos(edit_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        if (above_ != nullptr)
            ShowWindow(above_, SW_HIDE);
        return;
    }
    Render();
}

void ReportViewControl::Render()
{
    const std::string narrow = model_.Text();
    // Drawing is off while the text, the font and the runs are rebuilt, so none of the in-between
    // states is painted.
    SendMessageW(edit_, WM_SETREDRAW, FALSE, 0);
    SetWindowTextW(edit_, L"");

    // The text goes in as rich text in the program's own code page, whatever the system's is.
    const std::string rich = RichText(narrow, SelectedCodePage());
    Source source{rich.data(), rich.size()};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, &ReadSource};
    // With the control emptied just before, the stream fills the empty selection, which becomes
    // the whole text.
    SendMessageW(edit_, EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));

    CHARFORMATW format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    // 11 designed pixels give 165 twips, which is 8.25 points.
    format.yHeight = MulDiv(font_.pixelHeight, 1440, 96); // in twips; the designed pixels are at 96 per inch
    format.bCharSet = DEFAULT_CHARSET;
    // Truncated to LF_FACESIZE, terminator included.
    lstrcpynW(format.szFaceName, FormText(font_.family).c_str(), LF_FACESIZE);
    SendMessageW(edit_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));

    // Where each run starts and ends, and the caret, in the control's characters.
    std::vector<std::size_t> bounds{0};
    // Run i spans bounds[i] to bounds[i + 1]; runs of lengths 3 and 2 give {0, 3, 5}.
    for (const ViewRun& run : model_.Runs())
        bounds.push_back(bounds.back() + run.text.size());
    std::vector<LONG> ends = ControlPositions(narrow, bounds);
    std::size_t index = 0;
    for (const ViewRun& run : model_.Runs()) {
        SendMessageW(edit_, EM_SETSEL, ends[index], ends[index + 1]);
        ++index;
        CHARFORMATW runFormat{};
        runFormat.cbSize = sizeof runFormat;
        runFormat.dwMask = CFM_COLOR | CFM_BOLD;
        runFormat.crTextColor = ToColorRef(run.color);
        runFormat.dwEffects = run.bold ? CFE_BOLD : 0;
        SendMessageW(edit_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&runFormat));
    }
    // The caret's narrow offset is mapped in the same way as the run bounds.
    const LONG caret = ControlPositions(narrow, {model_.CaretPosition()}).front();
    SendMessageW(edit_, EM_SETSEL, caret, caret);
    SendMessageW(edit_, WM_SETREDRAW, TRUE, 0);
    // Scrolls only once drawing is back on, so that the caret ends up visible.
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
    InvalidateRect(edit_, nullptr, TRUE);
    // The count that Renders reports.
    ++renders_;
}

} // namespace hohmodar::win32
