#pragma once
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace hohmodar {

// The program's name towards the system: task-bar entry and caption of its error reports.
QString ApplicationTitle();

// The text the error report shows for an error: its narrow message with the full stop rule, decoded
// from the program's code page.
QString ErrorReportMessage(const std::exception& error);

// Shows an error report; tests put a recorder here so nothing blocks.
using ErrorPresenter = std::function<void(QWidget* parent, const QString& caption, const QString& text)>;

// The critical message box: caption, text, error icon, one OK button.
void ShowCriticalMessage(QWidget* parent, const QString& caption, const QString& text);

// What the program's application object does with an error that ends a command. The windows reach it
// through the running application, so they need not know its class.
class ErrorReporting {
public:
    virtual void ReportError(const std::exception& error) = 0;

protected:
    ~ErrorReporting() = default;
};

// Reports through the running application, or straight in a message box when the application object
// does not report errors itself (in benchmarks, say).
void ReportApplicationError(const std::exception& error);

// Runs one command so that an error it raises goes to the error report instead of unwinding through
// the window system, which is not built to carry exceptions.
template <typename Command>
void RunGuarded(Command&& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        ReportApplicationError(error);
    }
}

} // namespace hohmodar
