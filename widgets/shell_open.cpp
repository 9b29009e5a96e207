#include "widgets/shell_open.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace hohmodar {

void ShellOpen(QWidget* owner, const QString& url, int showCommand)
{
    (void)owner;
    (void)showCommand;
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace hohmodar
