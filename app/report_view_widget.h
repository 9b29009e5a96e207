#pragma once
#include <QTextEdit>

#include "core/report_view.h"

namespace hohmodar {

// The report view on screen: a read-only rich-text area that shows a ReportView. It shows itself when
// the model is made visible and redraws the whole text when the model asks for a repaint, which the
// model does once at the end of its outermost update batch.
class ReportViewWidget : public QTextEdit {
public:
    explicit ReportViewWidget(ReportView& model, QWidget* parent = nullptr);
    ~ReportViewWidget() override;

    ReportView& Model() { return model_; }

    // Builds the document from the model's runs and puts the caret where the model has it.
    void Render();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnModelChange(ReportView::Change change);

    ReportView& model_;
};

// The document position of a position in narrow text, where a CR LF pair is one block break.
int DocumentPosition(const std::string& text, std::size_t position);

} // namespace hohmodar
