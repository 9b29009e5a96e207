/*
 * Checks that the application names its desktop entry, and that the window icon carries each theme
 * size from the resources as its own picture rather than a scaled one.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "app/selvinoranecdot.h"
#include "gui_support.h"

using namespace hohmodar;
using namespace hohmodar::test;

TEST(Desktop, TheProgramNamesItsDesktopEntryAndHasItsIconAtEverySize)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.hohmodar.Hohmodar"));

    TempFolder scratch;
    ProgramContext context = TestContext(scratch.Path(), scratch.Path(), nullptr);
    TForm1 form(context);
    const QIcon icon = form.windowIcon();
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    // The icon must offer exactly these sizes, in this order.
    EXPECT_EQ(icon.availableSizes(), expected);
    for (const QSize& size : expected) {
        SCOPED_TRACE(size.width());
        // Each size is the theme icon's own picture, not another one scaled.
        const QImage drawn(QStringLiteral(":/assets/icons/%1x%1/org.hohmodar.Hohmodar.png").arg(size.width()));
        ASSERT_EQ(drawn.size(), size);
        // Both sides are converted to one format, so pixels are compared rather than storage
        // layouts.
        const QImage::Format pixmapForm = QImage::Format_ARGB32_Premultiplied;
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(pixmapForm), drawn.convertToFormat(pixmapForm));
    }
}
