/*
 * Drives the main window TForm1 built over a test program context, covering its layout and
 * resizing, the properties of its label, buttons, picture, menus and report view, the commands
 * behind buttons and menu items, link opening, error reporting and the hidden export button. Each
 * test gets a fresh scratch folder, a list that records shell calls, and a form built from the
 * context. Tests change context fields after the form exists, and later commands see those
 * changes. ReportedErrors is one shared list that SetUp empties before each test.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/application.h"
#include "widgets/link_label.h"
#include "widgets/picture_widget.h"
#include "app/report_view_widget.h"
#include "app/selvinoranecdot.h"
#include "build_settings.h"
#include "core/exceptions.h"
#include "gui_support.h"
#include "view_check.h"

using namespace hohmodar;
using namespace hohmodar::test;

namespace {

class MainWindow : public ::testing::Test {
protected:
    // Tests count the entries in ReportedErrors, so any left over from an earlier test would make
    // the counts wrong.
    void SetUp() override { ReportedErrors().clear(); }

    TempFolder scratch;
    std::vector<ShellCall> shellCalls;
    // Declared after scratch and shellCalls and before form, because members are initialised in
    // declaration order: the context needs the scratch path and the call list, and the form is
    // built from the context.
    ProgramContext context = TestContext(FixtureFolder("data"), scratch.Path(), &shellCalls);
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(context);
};

// Reads the window text colour from the widget's own palette, which is what the label changes
// under the mouse.
QColor TextColour(QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// The point of the window over the middle of a widget, for clicks that the window system routes.
QPoint CentreInWindow(QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

} // namespace

TEST_F(MainWindow, StandsWhereDesignedWithItsComponentsInPlace)
{
    // Asserted, so that no geometry is compared on a window that failed to show and become active.
    ASSERT_TRUE(ShowActive(form.get()));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Хохмодар 2008"));
    EXPECT_EQ(form->pos(), QPoint(380, 154));
    // The central widget begins directly under the menu bar, whatever height the bar has.
    EXPECT_EQ(form->centralWidget()->geometry(), QRect(0, form->menuBar()->height(), 400, 487));
    EXPECT_EQ(form->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinMaxButtonsHint);

    struct Component {
        const char* name;
        QWidget* parent;
        QRect geometry;
    };
    // Button3 starts at x = -72, so only 3 of its 75 pixels lie inside Panel1. Image1 and mem
    // share one rectangle inside Panel2's 1-pixel frame, so the view takes exactly the picture's
    // place.
    const Component components[] = {
        {"Panel1", form->centralWidget(), QRect(0, 441, 400, 46)},
        {"Label1", form->Panel1, QRect(152, 16, 104, 13)},
        {"Button1", form->Panel1, QRect(8, 13, 137, 25)},
        {"Button2", form->Panel1, QRect(264, 13, 129, 25)},
        {"Button3", form->Panel1, QRect(-72, 5, 75, 25)},
        {"Panel2", form->centralWidget(), QRect(0, 0, 400, 441)},
        {"Image1", form->Panel2, QRect(1, 1, 398, 439)},
        {"mem", form->Panel2, QRect(1, 1, 398, 439)},
    };
    for (const Component& c : components) {
        SCOPED_TRACE(c.name);
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), c.parent);
        EXPECT_EQ(widget->geometry(), c.geometry);
    }
    for (QFrame* panel : {form->Panel1, form->Panel2}) {
        EXPECT_EQ(panel->frameShape(), QFrame::Panel);
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
        EXPECT_EQ(panel->lineWidth(), 1);
    }

    // Growing and shrinking keeps the bar 46 high at the bottom and the buttons where designed.
    // The picture shrinks proportionally, centred.
    const std::pair<QSize, forms::Rect> sizes[] = {{QSize(600, 700), {0, 22, 598, 607}},
                                                   {QSize(200, 300), {0, 25, 198, 201}}};
    for (const auto& [size, drawn] : sizes) {
        SCOPED_TRACE(size.width());
        // Adds the menu bar's height, so that the area below the bar is exactly the given size.
        form->resize(size.width(), size.height() + form->menuBar()->height());
        // Lets the resize and the layout it starts run before any geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(form->Panel1->geometry(), QRect(0, size.height() - 46, size.width(), 46));
        // Image1 keeps 1 pixel of Panel2's frame on each side and loses the 46-pixel bar plus 2 in
        // height; for 700 that leaves 652.
        EXPECT_EQ(form->Image1->geometry(), QRect(1, 1, size.width() - 2, size.height() - 48));
        EXPECT_EQ(form->Image1->DrawnRect(), drawn);
        // Button2 keeps its designed place instead of following the right edge.
        EXPECT_EQ(form->Button2->geometry(), QRect(264, 13, 129, 25));
    }
}

TEST_F(MainWindow, LabelButtonsAndPictureCarryTheirProperties)
{
    ASSERT_TRUE(ShowActive(form.get()));
    LinkLabel* label = form->Label1;
    EXPECT_EQ(label->text(), QStringLiteral("QUARMEL"));
    EXPECT_EQ(label->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(label->font().pixelSize(), 11);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    // Three line breaks, so the hint has four lines.
    EXPECT_EQ(label->toolTip().count(QLatin1Char('\n')), 3);

    struct Button {
        QToolButton* button;
        QString caption;
        QString hint;
    };
    const Button buttons[] = {
        {form->Button1, QStringLiteral("Cобытия"),
         QStringLiteral("Смотреть события текущего дня: праздники, даты, именины, дни рождения, исторические события")},
        {form->Button2, QStringLiteral("Анекдоты"),
         QStringLiteral("Показать случайный анекдот, один из 15600 анекдотов в нашей коллекции.")},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.caption.toStdString());
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->toolTip(), b.hint);
        EXPECT_TRUE(b.button->autoRaise());
        EXPECT_EQ(b.button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        EXPECT_EQ(b.button->font().family(), QStringLiteral("Comic Sans MS"));
        EXPECT_EQ(b.button->font().pixelSize(), 12);
        EXPECT_TRUE(b.button->font().bold());
        // The glyph's two cells: the normal image and the greyed one for the disabled button.
        const QIcon icon = b.button->icon();
        ASSERT_FALSE(icon.isNull());
        EXPECT_NE(icon.pixmap(16, 16, QIcon::Normal).toImage(), icon.pixmap(16, 16, QIcon::Disabled).toImage());
    }
    EXPECT_EQ(form->Button1->text().at(0), QLatin1Char('C')); // Latin, not Cyrillic

    // Button3 exists but stays hidden and has no caption; a later test clicks it directly.
    EXPECT_TRUE(form->Button3->isHidden());
    EXPECT_TRUE(form->Button3->text().isEmpty());

    // Scaled into the 398 by 439 box, this picture becomes 398 * 768 / 756 = 404 high and sits
    // (439 - 404) / 2 = 17 down.
    EXPECT_EQ(form->Image1->Picture().size(), QSize(756, 768));
    EXPECT_EQ(form->Image1->DrawnRect(), (forms::Rect{0, 17, 398, 404}));
    EXPECT_EQ(form->Image1->toolTip().count(QLatin1Char('\n')), 3);
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::ArrowCursor);

    ReportViewWidget* view = form->mem;
    // The view starts hidden behind the picture; commands show it, as later tests check.
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(198, 255, 198));
    EXPECT_EQ(view->font(), form->font());
    EXPECT_EQ(view->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(MainWindow, MenuHoldsItsItemsInOrderWithTheirImagesAndNoAccelerators)
{
    struct Item {
        const char* name; // empty for a separator
        QString caption;
        // An index into ImageList1, or -1 to mark a separator.
        int image;
    };
    struct Menu {
        QMenu* menu;
        QString caption;
        std::vector<Item> items;
    };
    const Menu menus[] = {
        {form->N1,
         QStringLiteral("Книга"),
         {{"N4", QStringLiteral("Читать анекдоты"), 0},
          {"N5", QStringLiteral("Смотреть события"), 2},
          {"N11", QStringLiteral("События на дату…"), 2},
          {"N10", QStringLiteral("Анекдоты онлайн"), 10},
          {"N3", QString(), -1},
          {"N2", QStringLiteral("Закрыть"), 4}}},
        {form->N8, QStringLiteral("Настройка"), {{"N9", QStringLiteral("Показ анекдотов"), 8}}},
        {form->N6, QStringLiteral("?"), {{"N7", QStringLiteral("О программе"), 6}}},
    };
    // Twelve images, of which the menus use only some; each one must offer a 16 by 16 size.
    ASSERT_EQ(form->ImageList1.size(), 12u);
    for (const QIcon& image : form->ImageList1)
        EXPECT_TRUE(image.availableSizes().contains(QSize(16, 16)));

    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    for (std::size_t m = 0; m < std::size(menus); ++m) {
        const Menu& menu = menus[m];
        SCOPED_TRACE(menu.caption.toStdString());
        // Each menu's action sits at its own position on the bar, so the order Книга, Настройка, ?
        // is fixed.
        EXPECT_EQ(bar[static_cast<int>(m)], menu.menu->menuAction());
        EXPECT_EQ(menu.menu->title(), menu.caption);
        const QList<QAction*> actions = menu.menu->actions();
        ASSERT_EQ(actions.size(), static_cast<int>(menu.items.size()));
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const Item& item = menu.items[i];
            QAction* action = actions[static_cast<int>(i)];
            SCOPED_TRACE(item.name);
            EXPECT_EQ(action->objectName(), QString::fromLatin1(item.name));
            if (item.image < 0) {
                EXPECT_TRUE(action->isSeparator());
                continue;
            }
            EXPECT_EQ(action->text(), item.caption);
            EXPECT_TRUE(action->shortcut().isEmpty());
            // No accelerators of either kind: no shortcut, and no ampersand mnemonic in the
            // caption.
            EXPECT_TRUE(QKeySequence::mnemonic(action->text()).isEmpty());
            ASSERT_FALSE(action->icon().isNull());
            // Equal cache keys show that the item carries the icon taken from ImageList1 at that
            // index.
            EXPECT_EQ(action->icon().cacheKey(), form->ImageList1[static_cast<std::size_t>(item.image)].cacheKey());
        }
    }
    // PlainMenuCaption doubles each ampersand, so a literal & is shown as text instead of marking
    // a mnemonic.
    EXPECT_EQ(PlainMenuCaption(QStringLiteral("Чай & кофе")), QStringLiteral("Чай && кофе"));

    form->show();
    // Opens the first menu just below the bar so that the screenshot shows it open; it is hidden
    // afterwards so it does not outlive the test.
    form->N1->popup(form->mapToGlobal(QPoint(0, form->menuBar()->height())));
    SaveScreenshot(form->N1, "main_window_menu");
    form->N1->hide();
}

TEST_F(MainWindow, LabelTurnsRedUnderTheMouseAndBlackAfter)
{
    LinkLabel* label = form->Label1;
    EXPECT_EQ(TextColour(label), QApplication::palette().color(QPalette::WindowText));
    // Enter and leave events are sent directly, so no real pointer movement is needed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(TextColour(label), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    // After the mouse leaves, the colour is plain black rather than the palette colour checked at
    // the start.
    EXPECT_EQ(TextColour(label), QColor(0, 0, 0));
    EXPECT_TRUE(label->font().bold() && label->font().underline());
}

TEST_F(MainWindow, MenuCommandsDoExactlyWhatTheirButtonsDo)
{
    struct Pair {
        const char* name;
        QAction* item;
        QToolButton* button;
        std::string expectedLine;
    };
    const Pair pairs[] = {
        {"events", form->N5, form->Button1, Narrow("День проверки окон")},
        {"anecdotes", form->N4, form->Button2, Narrow("— У вас чай свежий?")},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        // The menu item runs first and its text is kept; the view is then cleared, and the button
        // must reproduce exactly that text.
        p.item->trigger();
        const std::string fromMenu = form->View().Text();
        form->View().Clear();
        p.button->click();
        EXPECT_EQ(form->View().Text(), fromMenu);
        EXPECT_NE(fromMenu.find(p.expectedLine), std::string::npos);
        ExpectDocumentShowsModel(*form->mem);
    }
    EXPECT_TRUE(ReportedErrors().empty());
}

TEST_F(MainWindow, ViewShowsLinesInTheirColoursAndWeightsOncePerBatch)
{
    ASSERT_TRUE(ShowActive(form.get()));
    ReportView& view = form->View();
    const TColor colours[] = {clBlack, clMaroon, clGreen, clNavy, clPurple, clRed};
    {
        // Batches nest, and only the end of the outermost one pushes the lines to the widget; the
        // end of the inner batch changes nothing on screen.
        UpdateBatch outer(view);
        view.MakeVisible();
        view.Clear();
        {
            UpdateBatch inner(view);
            for (const TColor colour : colours) {
                form->AddLine(Narrow("Жирная строка этого цвета"), colour, true);
                form->AddLine(Narrow("Обычная строка\r\nв две строки"), colour, false);
            }
        }
        // Nothing reaches the screen before the outermost batch ends.
        EXPECT_TRUE(form->mem->document()->isEmpty());
    }
    EXPECT_TRUE(form->mem->isVisible());
    // Each colour adds one bold line and one line split by CR LF into two, which is 3 blocks per
    // colour; 6 * 3 = 18, plus one more block.
    EXPECT_EQ(form->mem->document()->blockCount(), 6 * 3 + 1);
    ExpectDocumentShowsModel(*form->mem);
    // characterCount includes the document's final paragraph separator, so count - 1 is the caret
    // position at the very end.
    EXPECT_EQ(form->mem->textCursor().position(), form->mem->document()->characterCount() - 1);
    SaveScreenshot(form.get(), "main_window_view");
}

TEST_F(MainWindow, ScreenshotAtStartShowsThePicture)
{
    ASSERT_TRUE(ShowActive(form.get()));
    const QImage shot = form->grab().toImage();
    // grab works in device pixels, so the image is the window size times the device pixel ratio.
    EXPECT_EQ(shot.size(), form->size() * shot.devicePixelRatio());
    // The picture lies on the panel: its middle is not the panel's plain face.
    const QPoint middle = CentreInWindow(form->Image1);
    EXPECT_NE(shot.pixelColor(middle), form->palette().color(QPalette::Window));
    SaveScreenshot(form.get(), "main_window");
}

TEST_F(MainWindow, DayReportGoesToTopAndAnecdotesLeaveTheCaretAtTheEnd)
{
    ASSERT_TRUE(ShowActive(form.get()));
    // The day report leaves the caret and the scroll bar at the top, while the anecdotes that
    // follow move the caret to the end.
    form->Button1->click();
    EXPECT_EQ(form->mem->textCursor().position(), 0);
    EXPECT_EQ(form->mem->verticalScrollBar()->value(), 0);
    form->Button2->click();
    EXPECT_EQ(form->mem->textCursor().position(), form->mem->document()->characterCount() - 1);
}

TEST_F(MainWindow, LinksOpenTheirAddressesOwnedByTheWindow)
{
    ASSERT_TRUE(ShowActive(form.get()));
    struct Link {
        const char* name;
        std::function<void()> trigger;
        const char* url;
        // The show command handed to the shell: 5 for the picture and the label, 0 for the online
        // anecdotes item.
        int showCommand;
    };
    const Link links[] = {
        {"picture", [&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreInWindow(form->Image1)); },
         build::kSponsorUrl, 5},
        {"label", [&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreInWindow(form->Label1)); },
         build::kDeveloperUrl, 5},
        {"online anecdotes", [&] { form->N10->trigger(); }, build::kOnlineAnecdotesUrl, 0},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        // Cleared for each link, so that exactly one recorded call belongs to that trigger.
        shellCalls.clear();
        link.trigger();
        ASSERT_EQ(shellCalls.size(), 1u);
        // The window itself is passed as the owner of every call.
        EXPECT_EQ(shellCalls[0].owner, form.get());
        EXPECT_EQ(shellCalls[0].url, QString::fromUtf8(link.url));
        EXPECT_EQ(shellCalls[0].showCommand, link.showCommand);
    }
    // Splitting at '/' makes section 0 the scheme, section 1 empty and section 2 the host, so
    // section 3 onward is the path and query.
    EXPECT_EQ(QString::fromUtf8(build::kSponsorUrl).section(QLatin1Char('/'), 3), QStringLiteral("index.php?iamfrom=quarmel"));
}

// The offscreen platform has no browser: the real shell then says so, naming the address.
TEST_F(MainWindow, ALinkThatCannotBeOpenedSaysSoInTheErrorReport)
{
    // Replaces the recording shell function with the real ShellOpen after the form exists; the
    // command uses whatever function the context holds when it runs.
    context.shellOpen = ShellOpen;
    ReportedErrors().clear();
    form->N10->trigger();
    ASSERT_EQ(ReportedErrors().size(), 1u);
    EXPECT_EQ(ReportedErrors()[0].caption, QStringLiteral("Хохмодар"));
    // The address stands on a line of its own, so that the message box breaks neither it nor a word.
    EXPECT_EQ(ReportedErrors()[0].text, QStringLiteral("Не удалось открыть адрес\n%1\nВ системе не нашлось браузера.")
                                            .arg(QString::fromUtf8(build::kOnlineAnecdotesUrl)));
}

TEST_F(MainWindow, OnceTheViewIsShownThePictureNeverComesBackNorOpensAnything)
{
    ASSERT_TRUE(ShowActive(form.get()));
    form->Button1->click();
    ASSERT_TRUE(form->mem->isVisible());
    // Two rounds of anecdotes, resizing and clearing: neither emptying the view nor a layout pass
    // brings the picture back, and the view keeps the picture's rectangle.
    for (int round = 0; round < 2; ++round) {
        form->Button2->click();
        form->resize(500, 600);
        form->View().Clear();
        QApplication::processEvents();
        EXPECT_TRUE(form->mem->isVisible());
        EXPECT_EQ(form->mem->geometry(), form->Image1->geometry());
    }
    shellCalls.clear();
    // A click where the picture was now lands on the view and records no shell call.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreInWindow(form->Image1));
    EXPECT_TRUE(shellCalls.empty());
    // The label link still works.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreInWindow(form->Label1));
    EXPECT_EQ(shellCalls.size(), 1u);
}

TEST_F(MainWindow, AnErrorEndsTheCommandAndIsReportedAndTheProgramGoesOn)
{
    // One anecdote of 2,000 characters shown 40 times does not fit the view's 65,536 characters.
    TempFolder data;
    // A one-entry anecdote file in the sectioned layout the loader reads: a config count followed
    // by a data entry numbered 0.
    WriteFile(data.Path() / "anecs.dat",
              "[config]\r\ncount=1\r\n[data]\r\n0=" + std::string(2000, '\xE0') + "\r\n");
    context.dataFiles = FileLookup(data.Path());
    ASSERT_TRUE(ShowActive(form.get()));
    // Set after the window is shown, so it overrides whatever value the start loaded from the
    // settings.
    context.anecdotesShown = 40;

    form->N4->trigger();
    ASSERT_EQ(ReportedErrors().size(), 1u);
    EXPECT_EQ(ReportedErrors()[0].caption, QStringLiteral("Хохмодар"));
    EXPECT_EQ(ReportedErrors()[0].text, QStringLiteral("RichEdit line insertion error."));
    // The batch ended on the error's way out: what fitted is on screen, the caret at its end.
    EXPECT_EQ(form->View().Length(), ReportView::kMaxLength);
    EXPECT_EQ(form->View().UpdateDepth(), 0);
    ExpectDocumentShowsModel(*form->mem);
    // The view is scrolled away from the top and the caret is in sight, so the final caret step
    // still ran.
    EXPECT_GT(form->mem->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(form->mem->viewport()->rect().contains(form->mem->cursorRect()));

    // Restores the fixture data; a second command must then run normally and add no new report.
    context.dataFiles = FileLookup(FixtureFolder("data"));
    form->Button1->click();
    EXPECT_EQ(ReportedErrors().size(), 1u);
    EXPECT_NE(form->View().Text().find(Narrow("День проверки окон")), std::string::npos);
}

TEST_F(MainWindow, HiddenExportWritesTheStatementFileCountingOnItsButton)
{
    TempFolder data;
    context.dataFiles = FileLookup(data.Path());
    context.statementFile = scratch.Path() / "anec.sql";
    form->AddLine("old", clRed, true);

    // Without its source the export fails like any command: reported, the view shown and emptied.
    form->Button3->click();
    ASSERT_EQ(ReportedErrors().size(), 1u);
    EXPECT_TRUE(ReportedErrors()[0].text.startsWith(QStringLiteral("Cannot open file \"")));
    EXPECT_TRUE(form->mem->isVisibleTo(form.get()));
    EXPECT_EQ(form->View().Length(), 0u);
    // A failed export leaves no statement file behind.
    EXPECT_FALSE(std::filesystem::exists(context.statementFile));

    // anecs2.dat holds plain numbered entries with no sections, unlike anecs.dat.
    WriteFile(data.Path() / "anecs2.dat", "0=" + Narrow("Первый") + "\r\n1=" + Narrow("Второй") + "\r\n");
    form->Button3->click();
    EXPECT_EQ(ReportedErrors().size(), 1u);
    const std::string statements = ReadFile(context.statementFile);
    EXPECT_NE(statements.find("INSERT"), std::string::npos);
    EXPECT_EQ(form->Button3->text(), QStringLiteral("15693")); // the last of the 15,694 numbers
    EXPECT_TRUE(form->Button3->isHidden());
    EXPECT_EQ(form->View().Length(), 0u);
}

TEST_F(MainWindow, FileErrorsNameCyrillicFoldersAsTheUserSeesThem)
{
    const std::filesystem::path downloads = scratch.Path() / "Загрузки";
    std::filesystem::create_directory(downloads);
    context.dataFiles = FileLookup(downloads);
    form->Button3->click();
    ASSERT_EQ(ReportedErrors().size(), 1u);
    // The expected path goes through fromStdString, which decodes UTF-8, so the message must name
    // the folder with its Cyrillic letters intact.
    EXPECT_EQ(ReportedErrors()[0].text, QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                            .arg(QString::fromStdString((downloads / "anecs2.dat").string())));
}

namespace {

// Throws an EFOpenError while handling the User event type, so that the test can see such an error
// reach the report.
class Throwing : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw EFOpenError(Narrow("Cannot open file \"анекдоты.dat\". No such file or directory"));
        return QObject::event(event);
    }
};

} // namespace

TEST_F(MainWindow, ErrorLeavingAnyEventHandlerReachesTheReport)
{
    Throwing receiver;
    QEvent event(QEvent::User);
    // sendEvent returns normally even though the handler threw, and the message reaches the report
    // with a full stop added.
    QApplication::sendEvent(&receiver, &event);
    ASSERT_EQ(ReportedErrors().size(), 1u);
    EXPECT_EQ(ReportedErrors()[0].caption, QStringLiteral("Хохмодар"));
    EXPECT_EQ(ReportedErrors()[0].text,
              QStringLiteral("Cannot open file \"анекдоты.dat\". No such file or directory."));
}

TEST(Application, QtsOwnTextsSpeakRussian)
{
    // The cast succeeds only if the running application object is the program's own Application
    // class.
    auto* application = dynamic_cast<Application*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(application->QtTextsInRussian());
    // The report view's context menu.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Копировать"));
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "Select All"), QStringLiteral("Выделить всё"));
}

TEST(ErrorReportMessage, DecodesTheNarrowMessageAndAddsTheFullStop)
{
    struct Case {
        std::string message;
        QString shown;
    };
    // A full stop is added unless the message already ends in '.' or '!'; an empty message stays
    // empty.
    const Case cases[] = {
        {"RichEdit line insertion error", QStringLiteral("RichEdit line insertion error.")},
        {Narrow("Нет файла"), QStringLiteral("Нет файла.")},
        {"Unable to write to /x/y.ini", QStringLiteral("Unable to write to /x/y.ini.")},
        {"Done.", QStringLiteral("Done.")},
        {"Stop!", QStringLiteral("Stop!")},
        {"", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ErrorReportMessage(Exception(c.message)), c.shown);
    }
    // Exceptions from outside the program's own hierarchy follow the same rule.
    EXPECT_EQ(ErrorReportMessage(std::runtime_error("plain")), QStringLiteral("plain."));
}
