#pragma once
// The report view on the system's rich-edit control version 1 (RICHED32.DLL, window class RICHEDIT),
// read-only, fed from the ReportView that every command writes: once at the end of each batch the
// whole text goes in, each run gets its colour and weight through EM_SETCHARFORMAT, and the control is
// painted once.
#include <string>
#include <vector>

#include <windows.h>

#include "core/report_view.h"
#include "forms/form.h"
#include "win32/metrics.h"

namespace hohmodar::win32 {

// Made hidden, or shown at once over the control above when the view is shown already; the window
// passes it each change of the view, the one that made it need the control first.
class ReportViewControl {
public:
    ReportViewControl(ReportView& model, const forms::Component& described, HWND parent, const RECT& rect, HWND above);
    ~ReportViewControl();
    ReportViewControl(const ReportViewControl&) = delete;
    ReportViewControl& operator=(const ReportViewControl&) = delete;

    HWND Handle() const { return edit_; }
    // How many times the text went in: once per batch that changed it.
    int Renders() const { return renders_; }

    void OnModelChange(ReportView::Change change);

private:
    void Render();

    ReportView& model_;
    HMODULE library_;
    HWND edit_ = nullptr;
    HWND above_; // the control it lies over once shown
    forms::Font font_;
    int renders_ = 0;
};

// The control's character positions of ascending positions in the narrow text, in one pass: the control
// keeps each line break as CR LF, so a lone CR or LF of the text takes two characters there.
std::vector<LONG> ControlPositions(const std::string& text, const std::vector<std::size_t>& positions);

// The text as rich text in the program's code page, each line break a paragraph mark.
std::string RichText(const std::string& narrow, unsigned codePage);

} // namespace hohmodar::win32
