/*
 * Sets up the Qt application with Qt's Russian texts and sends exceptions that escape event
 * delivery to a presenter that can be replaced. notify, ReportError and SetErrorPresenter all work
 * through the shared presenter_.
 */
#include "app/application.h"

#include <QLibraryInfo>
#include <QLocale>

namespace hohmodar {

Application::Application(int& argc, char** argv) : QApplication(argc, argv), presenter_(ShowCriticalMessage)
{
    // The name only: a display name would be appended to every window caption.
    setApplicationName(ApplicationTitle());
    // qtTranslated_ is true only when Qt's qtbase catalogue for Russian loads from Qt's
    // translations folder and the translator also installs.
    qtTranslated_ = qtTexts_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                    installTranslator(&qtTexts_);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
        // Returning true marks the event as handled, so delivery ends at this handler.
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
    // An empty argument falls back to ShowCriticalMessage.
    presenter_ = presenter ? std::move(presenter) : ErrorPresenter(ShowCriticalMessage);
    return previous;
}

} // namespace hohmodar
