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
    const QString message = QStringLiteral("Не удалось открыть адрес %1: в системе не нашлось программы для веб-страниц").arg(url);
    throw Exception(Utf8ToNarrow(message.toStdString()));
}

} // namespace hohmodar
