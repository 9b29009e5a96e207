#include "app/menu_keys.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace hohmodar {
namespace {

// Qt's menu bar has Alt navigation built in, and leaves it to the style, which on Linux turns it off.
class AltKeyNavigation : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void EnableMenuKeys(QWidget* window, QMenuBar* bar)
{
    auto* style = new AltKeyNavigation;
    style->setParent(bar);
    bar->setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });
}

} // namespace hohmodar
