// Each window is built from its description in forms/: every described component is a widget of its
// name under its described parent, with its rectangle, caption, hint, font, colour, cursor and
// visibility, and every menu item an action of its menu, in order, with its caption and image.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "about/rekl.h"
#include "app/selvinoranecdot.h"
#include "forms/about_form.h"
#include "forms/day_chooser_form.h"
#include "forms/main_form.h"
#include "forms/setting_form.h"
#include "gui_support.h"
#include "widgets/form_widgets.h"

using namespace hohmodar;
using namespace hohmodar::test;

namespace {

// Only buttons and labels have a caption here; any other widget gives an empty one, and its
// description must match that.
QString CaptionOf(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return QString();
}

// Sizes are compared in pixels, and weight only as bold or not.
void ExpectFont(const QFont& font, const forms::Font& described)
{
    EXPECT_EQ(font.family(), FormText(described.family));
    EXPECT_EQ(font.pixelSize(), described.pixelHeight);
    EXPECT_EQ(font.bold(), described.bold);
    EXPECT_EQ(font.underline(), described.underline);
}

// The widget that stands for a component's parent: the window itself, where a main window puts its
// components on its central widget.
QWidget* ParentOf(QWidget* window, const forms::Form& form, const forms::Component& component)
{
    // A parent other than the form is found by its object name anywhere under the window.
    if (component.parent != form.name)
        return window->findChild<QWidget*>(FormText(component.parent));
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return main->centralWidget();
    return window;
}

// Checks the window first, then each described component; position, geometry, font and colour are
// checked only where the description gives them.
void ExpectBuiltFrom(QWidget* window, const forms::Form& form)
{
    EXPECT_EQ(window->objectName(), FormText(form.name));
    EXPECT_EQ(window->windowTitle(), FormText(form.caption));
    // Top is read whenever left is set, so the description must give both together.
    if (form.left) {
        EXPECT_EQ(window->pos(), QPoint(*form.left, *form.top));
    }
    if (form.font)
        ExpectFont(window->font(), *form.font);
    if (form.colour) {
        EXPECT_EQ(window->palette().color(QPalette::Window), ToQColor(*form.colour));
    }

    for (const forms::Component& c : form.components) {
        SCOPED_TRACE(c.name);
        auto* widget = window->findChild<QWidget*>(FormText(c.name));
        // A failed ASSERT returns from this whole helper, skipping the remaining components.
        ASSERT_NE(widget, nullptr);
        QWidget* parent = ParentOf(window, form, c);
        ASSERT_NE(parent, nullptr);
        // A dialog's button box holds its buttons in the toolkit's order.
        EXPECT_TRUE(widget->parentWidget() == parent || (c.parent == form.name && window->isAncestorOf(widget)));
        if (c.rect) {
            EXPECT_EQ(widget->geometry(), QRect(c.rect->left, c.rect->top, c.rect->width, c.rect->height));
        }
        EXPECT_EQ(CaptionOf(widget), FormText(c.caption));
        EXPECT_EQ(widget->toolTip(), FormText(c.hint));
        // A component without its own font must carry the form's font.
        if (c.font || form.font)
            ExpectFont(widget->font(), c.font ? *c.font : *form.font);
        if (c.colour) {
            // A rich edit's described colour is its text area background; for other widgets it is
            // their window colour.
            EXPECT_EQ(widget->palette().color(c.kind == forms::Kind::RichEdit ? QPalette::Base : QPalette::Window),
                      ToQColor(*c.colour));
        }
        // Only the hand cursor is told apart; any other described cursor only requires that the
        // widget not show the hand.
        EXPECT_EQ(widget->cursor().shape() == Qt::PointingHandCursor, c.cursor == forms::Cursor::HandPoint);
        // Visibility is taken relative to the window, so the check holds whether or not the window
        // itself is shown.
        EXPECT_EQ(widget->isVisibleTo(window), c.visible);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->isDefault(), c.isDefault);
        }
        if (auto* text = qobject_cast<QTextEdit*>(widget)) {
            EXPECT_EQ(text->isReadOnly(), c.readOnly);
        }
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(field->maxLength(), c.maxLength);
        }
    }
}

} // namespace

TEST(DescribedWindows, MainWindowAndItsMenu)
{
    TempFolder scratch;
    ProgramContext context = TestContext(FixtureFolder("data"), scratch.Path(), nullptr);
    TForm1 form(context);
    ASSERT_TRUE(ShowActive(&form));
    const forms::Form& described = forms::MainForm();
    ExpectBuiltFrom(&form, described);
    // The described client size is checked on the central widget, the area below the menu bar.
    EXPECT_EQ(form.centralWidget()->size(), QSize(described.clientWidth, described.clientHeight));

    EXPECT_EQ(form.MainMenu1->objectName(), FormText(described.menuBar));
    // One image per described image file; menu items refer to this list by index.
    ASSERT_EQ(form.ImageList1.size(), described.images.files.size());
    const QList<QAction*> bar = form.MainMenu1->actions();
    ASSERT_EQ(bar.size(), static_cast<int>(described.menus.size()));
    for (std::size_t m = 0; m < described.menus.size(); ++m) {
        const forms::Menu& menu = described.menus[m];
        SCOPED_TRACE(menu.name);
        QMenu* shown = bar[static_cast<int>(m)]->menu();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), FormText(menu.name));
        // Captions are compared after PlainMenuCaption, not in their described form.
        EXPECT_EQ(shown->title(), PlainMenuCaption(FormText(menu.caption)));
        const QList<QAction*> actions = shown->actions();
        ASSERT_EQ(actions.size(), static_cast<int>(menu.items.size()));
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const forms::MenuItem& item = menu.items[i];
            QAction* action = actions[static_cast<int>(i)];
            SCOPED_TRACE(item.name);
            EXPECT_EQ(action->objectName(), FormText(item.name));
            // Separators are matched by position too, so a missing one shifts every later item and
            // fails here.
            EXPECT_EQ(action->isSeparator(), item.separator);
            if (item.separator)
                continue;
            EXPECT_EQ(action->text(), PlainMenuCaption(FormText(item.caption)));
            // Equal cache keys mean the icon is the image list entry named by the item's index,
            // not a picture loaded again.
            EXPECT_EQ(action->icon().cacheKey(), form.ImageList1[static_cast<std::size_t>(item.image)].cacheKey());
        }
    }
}

TEST(DescribedWindows, AboutWindow)
{
    TempFolder scratch;
    // The about window needs no data, so the scratch folder also serves as the data folder.
    ProgramContext context = TestContext(scratch.Path(), scratch.Path(), nullptr);
    TForm1 form1(context);
    TForm2 form2(context.shellOpen, &form1);
    // Registers form2 so that triggering N7 shows it.
    form1.SetAboutWindow(&form2);
    bool seen = false;
    WhenModal([&](QWidget* modal) {
        seen = true;
        ExpectBuiltFrom(modal, forms::AboutForm());
        EXPECT_EQ(modal->size(), QSize(forms::AboutForm().clientWidth, forms::AboutForm().clientHeight));
        // Closing ends the modal run, so the trigger below returns.
        modal->close();
    });
    form1.N7->trigger();
    EXPECT_TRUE(seen);
}

TEST(DescribedWindows, SettingDialogAndDayChooser)
{
    TempFolder scratch;
    ProgramContext context = TestContext(FixtureFolder("data"), scratch.Path(), nullptr);
    TForm1 form(context);
    ASSERT_TRUE(ShowActive(&form));
    struct Case {
        QAction* item;
        const forms::Form& described;
    };
    // Each item opens its dialog modally, and the trigger returns only once that dialog closes.
    for (const Case& c : {Case{form.N9, forms::SettingForm()}, Case{form.N11, forms::DayChooserForm()}}) {
        SCOPED_TRACE(c.described.name);
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            seen = true;
            ExpectBuiltFrom(modal, c.described);
            // Rejecting closes the dialog, which lets the loop go on to the next case.
            static_cast<QDialog*>(modal)->reject();
        });
        c.item->trigger();
        EXPECT_TRUE(seen);
    }
}
