#include "app/report_view_widget.h"

#include <map>
#include <utility>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "core/narrow_text.h"

namespace hohmodar {
namespace {

QColor ToQColor(TColor color)
{
    const Rgb rgb = ToRgb(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QTextCharFormat RunFormat(const ViewRun& run)
{
    QTextCharFormat format;
    format.setForeground(ToQColor(run.color));
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    return format;
}

} // namespace

ReportViewWidget::ReportViewWidget(ReportView& model, QWidget* parent) : QTextEdit(parent), model_(model)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setVisible(model_.Visible());
    model_.SetObserver([this](ReportView::Change change) { OnModelChange(change); });
}

ReportViewWidget::~ReportViewWidget()
{
    model_.SetObserver(nullptr);
}

void ReportViewWidget::OnModelChange(ReportView::Change change)
{
    if (change == ReportView::Change::Shown) {
        show();
        raise();
        return;
    }
    Render();
}

void ReportViewWidget::keyPressEvent(QKeyEvent* event)
{
    // A read-only view takes no keys for its caret, but the ends of a long report are where Ctrl+Home
    // and Ctrl+End go in any viewer.
    const bool ends = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
    if (ends && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        const bool home = event->key() == Qt::Key_Home;
        moveCursor(home ? QTextCursor::Start : QTextCursor::End);
        // The caret in sight is not yet the document's margin in sight.
        verticalScrollBar()->setValue(home ? verticalScrollBar()->minimum() : verticalScrollBar()->maximum());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ReportViewWidget::Render()
{
    const std::vector<ViewRun>& runs = model_.Runs();
    QTextDocument* doc = document();
    doc->clear();
    // Decoding the whole text at once is much cheaper than one conversion a run; a single-byte code
    // page keeps one character a byte, so the runs can then be cut out of it by their lengths.
    std::string narrow;
    narrow.reserve(model_.Length());
    for (const ViewRun& run : runs)
        narrow += run.text;
    const QString whole = QString::fromStdString(NarrowToUtf8(narrow));
    const bool sameLength = static_cast<std::size_t>(whole.size()) == narrow.size();

    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    qsizetype at = 0;
    // A report uses a handful of colour and weight pairs; each format is made once.
    std::map<std::pair<TColor, bool>, QTextCharFormat> formats;
    for (const ViewRun& run : runs) {
        const auto length = static_cast<qsizetype>(run.text.size());
        auto format = formats.find({run.color, run.bold});
        if (format == formats.end())
            format = formats.emplace(std::pair(run.color, run.bold), RunFormat(run)).first;
        cursor.insertText(sameLength ? whole.sliced(at, length) : QString::fromStdString(NarrowToUtf8(run.text)),
                          format->second);
        at += length;
    }
    cursor.endEditBlock();

    QTextCursor caret(doc);
    caret.setPosition(std::min(DocumentPosition(narrow, model_.CaretPosition()), doc->characterCount() - 1));
    setTextCursor(caret);
    ensureCursorVisible();
}

int DocumentPosition(const std::string& text, std::size_t position)
{
    position = std::min(position, text.size());
    int result = 0;
    for (std::size_t i = 0; i < position; ++i)
        if (!(text[i] == '\n' && i > 0 && text[i - 1] == '\r'))
            ++result;
    return result;
}

} // namespace hohmodar
