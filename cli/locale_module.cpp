#include "cli/locale_module.h"

#include <exception>

#include <QLocale>
#include <QString>

#include "app/locale_adapter.h"
#include "core/narrow_text.h"

extern "C" __attribute__((visibility("default"))) bool HohmodarCliRegionalSettings(
    const char* localeName, unsigned codePage, hohmodar::RegionalSettings* settings, std::string* error) noexcept
{
    try {
        hohmodar::SelectCodePage(codePage);
        const QLocale locale = localeName ? QLocale(QString::fromUtf8(localeName)) : QLocale::system();
        *settings = hohmodar::RegionalSettingsFromLocale(locale);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}
