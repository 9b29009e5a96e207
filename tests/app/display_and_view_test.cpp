/*
 * Checks when a display counts as available under a given environment lookup, and how byte
 * positions in the text map to document positions when CR LF counts as one break.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/display_check.h"
#include "app/report_view_widget.h"

using namespace hohmodar;

TEST(DisplayCheck, NeedsADisplayOrAChosenPlatform)
{
    struct Case {
        std::map<std::string, std::string> environment;
        bool available;
    };
    // An empty DISPLAY counts as unset, and unrelated variables such as HOME do not help.
    const Case cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"HOME", "/root"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.size());
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DisplayAvailable(lookup), c.available);
    }
}

TEST(ReportViewWidget, DocumentPositionCountsCrLfAsOneBreak)
{
    const std::string text = "ab\r\ncd\r\n\re";
    // In "ab\r\ncd\r\n\re", position 4, just past the first CR LF, gives 3, and 9 gives 7, since a
    // lone CR counts as one break. Position 100 is past the end and gives 8, the document length
    // of the 10 bytes with two CR LF pairs.
    const std::pair<std::size_t, int> cases[] = {{0, 0}, {2, 2}, {4, 3}, {8, 6}, {9, 7}, {100, 8}};
    for (const auto& [position, expected] : cases) {
        SCOPED_TRACE(position);
        EXPECT_EQ(DocumentPosition(text, position), expected);
    }
}
