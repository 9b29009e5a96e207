// Rendering a full report view into the window's view widget, laid out in full and painted once, so
// that it leaves no work for later.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>

#include <cstdio>
#include <string>

#include "core/CPFix.h"
#include "app/report_view_widget.h"
#include "core/colors.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"

namespace {

// About 10,000 short lines in the six colours, bold and regular, up to the view's limit.
hohmodar::ReportView& FullView()
{
    static hohmodar::ReportView view = [] {
        hohmodar::ReportView filled;
        const hohmodar::TColor colours[] = {hohmodar::clBlack, hohmodar::clMaroon, hohmodar::clGreen,
                                            hohmodar::clNavy,  hohmodar::clPurple, hohmodar::clRed};
        hohmodar::UpdateBatch batch(filled);
        try {
            for (int i = 0;; ++i) {
                // "Чай N" in Windows-1251, so the text decodes as the program's would.
                const std::string line = "\xD7\xE0\xE9 " + std::to_string(i % 10);
                filled.AddLine(line, colours[i % 6], i % 2 == 0);
            }
        } catch (const hohmodar::ELineInsertionError&) {
        }
        return filled;
    }();
    return view;
}

hohmodar::ReportViewWidget& Widget()
{
    static hohmodar::ReportViewWidget* widget = [] {
        auto* w = new hohmodar::ReportViewWidget(FullView());
        w->resize(398, 439);
        w->show();
        return w;
    }();
    return *widget;
}

void Finish(hohmodar::ReportViewWidget& widget)
{
    benchmark::DoNotOptimize(widget.document()->documentLayout()->documentSize());
    widget.viewport()->repaint();
}

void RenderReportView(benchmark::State& state)
{
    hohmodar::ReportViewWidget& widget = Widget();
    for (auto _ : state) {
        widget.Render();
        Finish(widget);
    }
    state.counters["lines"] = static_cast<double>(FullView().Lines().size());
    state.counters["characters"] = static_cast<double>(FullView().Length());
}
BENCHMARK(RenderReportView)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    hohmodar::FixCodePage();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
