#pragma once
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "app/report_view_widget.h"
#include "core/narrow_text.h"
#include "core/report_view.h"

namespace hohmodar::test {

// The widget's document holds the model's lines, one block each, every character of a line in the
// line's colour and weight, and the empty block after the final break.
inline void ExpectDocumentShowsModel(ReportViewWidget& widget)
{
    const std::vector<ViewLine> lines = widget.Model().Lines();
    const QTextDocument* doc = widget.document();
    const std::string text = widget.Model().Text();
    // A text cut at the limit ends inside its last line; any other ends with a break.
    const bool endsWithBreak = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    ASSERT_EQ(doc->blockCount(), static_cast<int>(lines.size()) + (endsWithBreak ? 1 : 0));
    QTextBlock block = doc->begin();
    for (std::size_t i = 0; i < lines.size(); ++i, block = block.next()) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(block.text(), QString::fromStdString(NarrowToUtf8(lines[i].text)));
        const Rgb rgb = ToRgb(lines[i].color);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            EXPECT_EQ(format.foreground().color(), QColor(rgb.red, rgb.green, rgb.blue));
            EXPECT_EQ(format.fontWeight() == QFont::Bold, lines[i].bold);
            EXPECT_FALSE(format.fontItalic() || format.fontUnderline() || format.fontStrikeOut());
        }
    }
    if (endsWithBreak) {
        EXPECT_TRUE(block.text().isEmpty());
    }
}

} // namespace hohmodar::test
