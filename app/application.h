#pragma once
#include <QApplication>
#include <QTranslator>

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

    // Whether Qt's own texts (the view's context menu, the standard buttons) speak Russian, as the
    // rest of the program does: their translations are installed with Qt's.
    bool QtTextsInRussian() const { return qtTranslated_; }

private:
    ErrorPresenter presenter_;
    QTranslator qtTexts_;
    bool qtTranslated_ = false;
};

} // namespace hohmodar
