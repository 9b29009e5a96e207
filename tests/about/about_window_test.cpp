/*
 * Tests the about window, form2, that form1's menu item N7 brings up: its layout, what each of its
 * parts opens when clicked, and how it shows again after closing. The fixture builds both forms on
 * one test context. Every shell open the forms ask for is appended to shellCalls, and the tests
 * check those records.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QtTest/QTest>

#include "about/rekl.h"
#include "forms/about_form.h"
#include "widgets/link_label.h"
#include "widgets/picture_widget.h"
#include "app/selvinoranecdot.h"
#include "build_settings.h"
#include "gui_support.h"

using namespace hohmodar;
using namespace hohmodar::test;

namespace {

class AboutWindow : public ::testing::Test {
protected:
    // The member order matters: scratch exists before context is built from its path, and context
    // exists before the forms that take it.
    TempFolder scratch;
    std::vector<ShellCall> shellCalls;
    ProgramContext context = TestContext(scratch.Path(), scratch.Path(), &shellCalls);
    TForm1 form1{context};
    TForm2 form2{context.shellOpen, &form1};

    // form1 must know its about window before any test chooses the menu item.
    void SetUp() override { form1.SetAboutWindow(&form2); }

    // Chooses "О программе", runs act while the window is up, then closes it by its close box.
    void WhileShown(std::function<void()> act)
    {
        // The callback runs only if a modal window comes up. Without this flag, a menu item that
        // opened nothing would pass silently.
        bool shown = false;
        WhenModal([&](QWidget* modal) {
            shown = true;
            EXPECT_EQ(modal, &form2);
            act();
            // Closing from inside the callback ends the modal window, so the expectations after
            // trigger see it already hidden.
            form2.close();
        });
        form1.N7->trigger();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(form2.isVisible());
    }
};

QPoint CentreInWindow(QWidget* widget)
{
    // QTest::mouseClick on a window handle takes window coordinates, so the widget's centre is
    // mapped from its own coordinates into its window's.
    return widget->mapTo(widget->window(), widget->rect().center());
}

} // namespace

TEST_F(AboutWindow, HasItsDesignedPlaceBorderAndComponents)
{
    EXPECT_FALSE(form2.isVisible());
    WhileShown([&] {
        EXPECT_EQ(form2.windowTitle(), QStringLiteral("Сельвинор \"ХОХМОДАРЪ\""));
        EXPECT_EQ(form2.pos(), QPoint(232, 188));
        EXPECT_EQ(form2.size(), QSize(697, 442));
        // Equal minimum and maximum sizes keep the window from being resized.
        EXPECT_EQ(form2.minimumSize(), form2.maximumSize());
        const Qt::WindowFlags flags = form2.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
        EXPECT_EQ(form2.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(form2.font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(form2.font().pixelSize(), 11);

        EXPECT_EQ(form2.Image1->geometry(), QRect(0, 0, 697, 354));
        // The picture is wider than the widget, so the drawn area is checked on its own, apart
        // from the geometry.
        EXPECT_EQ(form2.Image1->Picture().size(), QSize(708, 354));
        EXPECT_EQ(form2.Image1->DrawnRect(), (forms::Rect{0, 3, 697, 348}));
        EXPECT_TRUE(form2.Image1->toolTip().isEmpty());

        struct Line {
            LinkLabel* text;
            int top;
        };
        // Both text lines share every property except their top.
        for (const Line& line : {Line{form2.StaticText1, 360}, Line{form2.StaticText2, 400}}) {
            SCOPED_TRACE(line.top);
            EXPECT_EQ(line.text->geometry(), QRect(8, line.top, 681, 28));
            EXPECT_EQ(line.text->frameShape(), QFrame::Panel);
            EXPECT_EQ(line.text->frameShadow(), QFrame::Sunken);
            EXPECT_EQ(line.text->alignment(), Qt::AlignCenter);
            EXPECT_EQ(line.text->font().pixelSize(), 19);
            EXPECT_EQ(line.text->font().family(), QStringLiteral("MS Sans Serif"));
        }
        EXPECT_TRUE(form2.StaticText1->text().contains(QStringLiteral("2007")));
        EXPECT_TRUE(form2.StaticText1->text().contains(QStringLiteral("Сельвинор")));
        // Country and cities, a run of blanks, then the address.
        const QString site = QString::fromStdString(forms::SponsorSiteText());
        EXPECT_TRUE(form2.StaticText2->text().contains(QStringLiteral("          ") + site));
        EXPECT_EQ(site, QUrl(QString::fromUtf8(build::kSponsorUrl)).host());
        SaveScreenshot(&form2, "about_window");
    });
}

TEST_F(AboutWindow, EachOfItsThreePartsOpensTheSponsorsPageAndTheWindowStaysOpen)
{
    // form1 is shown first so that the later click on its picture has a window to go to.
    ASSERT_TRUE(ShowActive(&form1));
    WhileShown([&] {
        for (QWidget* part : {static_cast<QWidget*>(form2.Image1), static_cast<QWidget*>(form2.StaticText1),
                              static_cast<QWidget*>(form2.StaticText2)}) {
            SCOPED_TRACE(part->objectName().toStdString());
            // Cleared for each part, so each single click must give exactly one call.
            shellCalls.clear();
            QTest::mouseClick(form2.windowHandle(), Qt::LeftButton, {}, CentreInWindow(part));
            ASSERT_EQ(shellCalls.size(), 1u);
            EXPECT_EQ(shellCalls[0].owner, &form2);
            EXPECT_EQ(shellCalls[0].url, QString::fromUtf8(build::kSponsorUrl));
            EXPECT_EQ(shellCalls[0].showCommand, 5);
            EXPECT_TRUE(form2.isVisible());
        }
    });

    // The main picture opens the very same address.
    shellCalls.clear();
    QTest::mouseClick(form1.windowHandle(), Qt::LeftButton, {}, CentreInWindow(form1.Image1));
    ASSERT_EQ(shellCalls.size(), 1u);
    EXPECT_EQ(shellCalls[0].url, QString::fromUtf8(build::kSponsorUrl));
}

TEST_F(AboutWindow, ShowsAgainUnchangedAfterBeingClosed)
{
    QRect first;
    WhileShown([&] { first = form2.geometry(); });
    WhileShown([&] {
        EXPECT_EQ(form2.geometry(), first);
        EXPECT_EQ(form2.StaticText1->text(), QString::fromStdString(forms::AboutForm().Get("StaticText1").caption));
    });
    // Neither showing the window nor closing it opens anything.
    EXPECT_TRUE(shellCalls.empty());
}
