#include "widgets/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/exceptions.h"
#include "core/narrow_text.h"

namespace hohmodar {

void ShellOpen(QWidget*, const QString& url, int)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return;
    // The address on a line of its own, so the message box breaks neither it nor the words around it.
    const QString message = QStringLiteral("Не удалось открыть адрес\n%1\nВ системе не нашлось браузера").arg(url);
    throw Exception(Utf8ToNarrow(message.toStdString()));
}

} // namespace hohmodar
