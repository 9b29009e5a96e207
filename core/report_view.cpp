/*
 * Keeps the report as coloured runs with a running length and caret, and tells one observer when
 * to show or repaint. BeginUpdate and EndUpdate hold repaints back until the outermost batch ends.
 */
#include "core/report_view.h"

#include "core/exceptions.h"

namespace hohmodar {

void ReportView::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate does nothing, so the depth never goes below
    // zero.
    if (updateDepth_ == 0)
        return;
    if (--updateDepth_ == 0 && observer_)
        observer_(Change::Repaint);
}

void ReportView::MakeVisible()
{
    if (visible_)
        return;
    visible_ = true;
    if (observer_)
        observer_(Change::Shown);
}

void ReportView::Changed()
{
    if (updateDepth_ == 0 && observer_)
        observer_(Change::Repaint);
}

void ReportView::Clear()
{
    runs_.clear();
    length_ = 0;
    caret_ = 0;
    Changed();
}

void ReportView::AddLine(std::string_view text, TColor color, bool bold)
{
    // The two extra characters are the CR LF. Example: with 65,530 used, "abcdef" wants 8 but has
    // room for 6, so the stored run is "abcdef" and is marked cut; the length reaches exactly
    // 65,536 and the call throws.
    const std::size_t wanted = text.size() + 2;
    const std::size_t room = kMaxLength - length_;
    ViewRun run{std::string(text), color, bold};
    run.text += "\r\n";
    const bool fits = wanted <= room;
    if (!fits) {
        run.text.resize(room);
        run.cut = true;
    }
    length_ += run.text.size();
    caret_ = length_;
    // With no room left the run is empty and is not stored, but the call still throws.
    if (!run.text.empty())
        runs_.push_back(std::move(run));
    // The observer hears of the part that did fit before the exception leaves.
    Changed();
    if (!fits)
        throw ELineInsertionError();
}

void ReportView::GoToTop()
{
    caret_ = 0;
    Changed();
}

std::string ReportView::Text() const
{
    std::string text;
    text.reserve(length_);
    for (const ViewRun& run : runs_)
        text += run.text;
    return text;
}

std::vector<ViewLine> ReportView::Lines() const
{
    std::vector<ViewLine> lines;
    bool open = false; // the last line has no break yet
    bool pendingCr = false; // a CR ended the previous run; an LF starting this one belongs to it
    for (const ViewRun& run : runs_) {
        std::size_t at = 0;
        // An LF that opens a run after one ending in a lone CR completes that break instead of
        // making an empty line.
        if (pendingCr && !run.text.empty() && run.text[0] == '\n')
            at = 1;
        pendingCr = false;
        while (at < run.text.size()) {
            const std::size_t end = run.text.find_first_of("\r\n", at);
            const std::string_view piece =
                std::string_view(run.text).substr(at, end == std::string::npos ? std::string::npos : end - at);
            // Text after an unbroken line joins it and keeps the colour and weight of that line's
            // first piece.
            if (open)
                lines.back().text += piece;
            else
                lines.push_back({std::string(piece), run.color, run.bold});
            if (end == std::string::npos) {
                open = true;
                break;
            }
            open = false;
            at = end + 1;
            if (run.text[end] == '\r') {
                if (at < run.text.size() && run.text[at] == '\n')
                    ++at;
                else if (at == run.text.size())
                    pendingCr = true;
            }
        }
    }
    return lines;
}

} // namespace hohmodar
