#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/colors.h"

namespace hohmodar {

// What one AddLine call put into the view: its text with the line break that ends it (or the part
// that fitted), in one colour and weight.
struct ViewRun {
    std::string text;
    TColor color = clBlack;
    bool bold = false;
    bool cut = false; // the limit took the end of the text, so no line break of AddLine's ends it
};

// One line of the view as a person sees it, without its line break.
struct ViewLine {
    std::string text;
    TColor color = clBlack;
    bool bold = false;
};

// The content of the report view: narrow text in coloured, bold or regular runs, bounded like the
// rich-edit control it stands for (65,536 characters, each CR and each LF counting one).
class ReportView {
public:
    static constexpr std::size_t kMaxLength = 65536;

    enum class Change { Shown, Repaint };
    using Observer = std::function<void(Change)>;

    // The window's widget listens here: it shows itself on Shown and redraws on Repaint, which comes
    // once at the end of the outermost batch, or at once for a change outside any batch.
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // Batches nest; only the outermost begin and end take effect.
    void BeginUpdate() { ++updateDepth_; }
    void EndUpdate();
    int UpdateDepth() const { return updateDepth_; }

    void MakeVisible();
    bool Visible() const { return visible_; }

    void Clear();

    // Appends text and CR LF at the end. CR LF, a lone CR and a lone LF inside text start new lines,
    // all in this call's colour and weight. Past the limit the part that fits stays and
    // ELineInsertionError is raised.
    void AddLine(std::string_view text, TColor color, bool bold);

    // Caret at the start, nothing selected; the widget scrolls it into view at its next repaint.
    void GoToTop();

    std::size_t Length() const { return length_; }
    std::size_t CaretPosition() const { return caret_; }
    const std::vector<ViewRun>& Runs() const { return runs_; }
    std::string Text() const;

    // The lines of the text; the empty line after the final break is left out, as the control's line
    // count leaves it out. A line that a cut run left open continues in the next run's colour of its
    // first part.
    std::vector<ViewLine> Lines() const;

private:
    void Changed();

    std::vector<ViewRun> runs_;
    std::size_t length_ = 0;
    std::size_t caret_ = 0;
    int updateDepth_ = 0;
    bool visible_ = false;
    Observer observer_;
};

// Ends the batch on every path out of a command, the error paths included.
class UpdateBatch {
public:
    explicit UpdateBatch(ReportView& view) : view_(view) { view_.BeginUpdate(); }
    ~UpdateBatch() { view_.EndUpdate(); }
    UpdateBatch(const UpdateBatch&) = delete;
    UpdateBatch& operator=(const UpdateBatch&) = delete;

private:
    ReportView& view_;
};

} // namespace hohmodar
