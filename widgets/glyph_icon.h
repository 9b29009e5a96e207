#pragma once
#include <QIcon>
#include <QImage>
#include <QList>

namespace hohmodar {

// One cell of a speed-button glyph: cells lie side by side, and the colour of the glyph's
// bottom-left pixel is transparent in every cell.
QImage GlyphCell(const QImage& glyph, int numGlyphs, int cell);

// The normal cell for the enabled button and the greyed second cell, when there is one, for the
// disabled button; each with spacing transparent columns after it, as the caption beside it needs.
QIcon GlyphIcon(const QImage& glyph, int numGlyphs, int spacing = 0);

} // namespace hohmodar
