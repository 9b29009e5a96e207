/*
 * Builds the caption and text of error reports and sends an error either to the running
 * application's own reporter or to a critical message box.
 */
#include "widgets/error_report.h"

#include <QApplication>
#include <QMessageBox>

#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "forms/main_form.h"

namespace hohmodar {

QString ApplicationTitle()
{
    return QString::fromUtf8(forms::kApplicationTitle);
}

QString ErrorReportMessage(const std::exception& error)
{
    // The program's own Exception gives its Message(); any other std::exception gives what().
    const auto* own = dynamic_cast<const Exception*>(&error);
    const std::string message = own != nullptr ? own->Message() : std::string(error.what());
    return QString::fromStdString(NarrowToUtf8(ErrorReportText(message)));
}

void ShowCriticalMessage(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
}

void ReportApplicationError(const std::exception& error)
{
    // A null cast result means the application object does not implement ErrorReporting.
    if (auto* reporting = dynamic_cast<ErrorReporting*>(QCoreApplication::instance())) {
        reporting->ReportError(error);
        return;
    }
    ShowCriticalMessage(QApplication::activeWindow(), ApplicationTitle(), ErrorReportMessage(error));
}

} // namespace hohmodar
