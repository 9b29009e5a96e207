#pragma once
#include <QApplication>

#include "widgets/error_report.h"

namespace hohmodar {

// The application object. An error that leaves an event handler ends that handler only: it is shown
// in the error report and the message loop goes on with the next event.
class Application : public QApplication, public ErrorReporting {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void ReportError(const std::exception& error) override;

    // Returns the presenter it replaces.
    ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

private:
    ErrorPresenter presenter_;
};

} // namespace hohmodar
