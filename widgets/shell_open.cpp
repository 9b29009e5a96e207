/*
 * Opens web addresses through Qt's desktop services and follows the link a handler names. When
 * opening fails, it raises the program's Exception with the link error message in narrow text.
 */
#include "widgets/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "forms/links.h"

namespace hohmodar {

void ShellOpen(QWidget*, const QString& url, int)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return;
    throw Exception(Utf8ToNarrow(forms::LinkErrorMessage(url.toStdString())));
}

void FollowLink(const ShellOpenFunction& shellOpen, QWidget* owner, forms::Handler handler)
{
    if (const forms::Link* link = forms::LinkOf(handler))
        shellOpen(owner, QString::fromUtf8(link->address), link->showCommand);
}

} // namespace hohmodar
