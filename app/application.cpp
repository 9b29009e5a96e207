#include "app/application.h"

#include <QMessageBox>
#include <QWidget>

#include "core/exceptions.h"
#include "core/narrow_text.h"

namespace hohmodar {

QString ApplicationTitle()
{
    return QStringLiteral("Хохмодар");
}

QString ErrorReportMessage(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    const std::string message = own != nullptr ? own->Message() : std::string(error.what());
    return QString::fromStdString(NarrowToUtf8(ErrorReportText(message)));
}

void ShowCriticalMessage(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv), presenter_(ShowCriticalMessage)
{
    // The name only: a display name would be appended to every window caption.
    setApplicationName(ApplicationTitle());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
        return true;
    }
}

void Application::ReportError(const std::exception& error)
{
    presenter_(activeWindow(), ApplicationTitle(), ErrorReportMessage(error));
}

ErrorPresenter Application::SetErrorPresenter(ErrorPresenter presenter)
{
    ErrorPresenter previous = std::move(presenter_);
    presenter_ = presenter ? std::move(presenter) : ErrorPresenter(ShowCriticalMessage);
    return previous;
}

void ReportApplicationError(const std::exception& error)
{
    if (auto* application = dynamic_cast<Application*>(QCoreApplication::instance())) {
        application->ReportError(error);
        return;
    }
    ShowCriticalMessage(QApplication::activeWindow(), ApplicationTitle(), ErrorReportMessage(error));
}

} // namespace hohmodar
