#include "cli/view_text.h"

#include <cstdio>

#include "cli/output.h"

namespace hohmodar::cli {
namespace {

// Black, the view's usual text on its pale green, is left to the terminal's own text colour, which a
// dark terminal can read.
std::string Escape(TColor color, bool bold)
{
    std::string escape;
    if (bold)
        escape += "\x1b[1m";
    if (color != clBlack) {
        const Rgb rgb = ToRgb(color);
        char code[32];
        std::snprintf(code, sizeof code, "\x1b[38;2;%u;%u;%um", unsigned{rgb.red}, unsigned{rgb.green},
                      unsigned{rgb.blue});
        escape += code;
    }
    return escape;
}

} // namespace

std::string ViewAsText(const ReportView& view, bool colored, bool forTerminal)
{
    std::string text;
    text.reserve(view.Length() + view.Length() / 4);
    for (const ViewLine& line : view.Lines()) {
        const std::string escape = colored && !line.text.empty() ? Escape(line.color, line.bold) : std::string();
        text += escape;
        text += ForStream(line.text, forTerminal);
        if (!escape.empty())
            text += "\x1b[0m";
        text += '\n';
    }
    return text;
}

} // namespace hohmodar::cli
