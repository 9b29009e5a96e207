#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/narrow_text.h"
#include "forms/about_form.h"
#include "forms/day_chooser_form.h"
#include "forms/main_form.h"
#include "forms/setting_form.h"

using namespace hohmodar;
using namespace hohmodar::forms;

namespace {

const Form* const kForms[] = {&MainForm(), &AboutForm(), &SettingForm(), &DayChooserForm()};

// What a front end shows: the window's caption, and each component's caption and hint, each menu's
// and menu item's caption.
std::vector<std::string> Texts(const Form& form)
{
    std::vector<std::string> texts{form.caption};
    for (const Component& c : form.components) {
        texts.push_back(c.caption);
        texts.push_back(c.hint);
    }
    for (const Menu& menu : form.menus) {
        texts.push_back(menu.caption);
        for (const MenuItem& item : menu.items)
            texts.push_back(item.caption);
    }
    return texts;
}

} // namespace

// A front end creates the components in the order of the description, each on a parent it has made,
// and finds each by its name.
TEST(Forms, EachComponentHasAUniqueNameAndAParentDescribedBeforeIt)
{
    for (const Form* form : kForms) {
        SCOPED_TRACE(form->name);
        std::set<std::string> made{form->name};
        for (const Component& c : form->components) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(made.count(c.parent)) << "parent " << c.parent;
            EXPECT_TRUE(made.insert(c.name).second) << "named twice";
            EXPECT_EQ(&form->Get(c.name), &c);
        }
        for (const Menu& menu : form->menus)
            for (const MenuItem& item : menu.items)
                EXPECT_TRUE(made.insert(item.name).second) << item.name << " named twice";
        EXPECT_THROW(form->Get("Nothing"), std::out_of_range);
    }
}

TEST(Forms, MenuItemsHaveCaptionsHandlersAndImagesOfTheImageList)
{
    const Form& form = MainForm();
    ASSERT_EQ(form.images.files.size(), 12u);
    for (const Menu& menu : form.menus) {
        SCOPED_TRACE(menu.name);
        EXPECT_FALSE(menu.caption.empty());
        for (const MenuItem& item : menu.items) {
            SCOPED_TRACE(item.name);
            if (item.separator) {
                EXPECT_TRUE(item.caption.empty());
                EXPECT_EQ(item.image, -1);
                EXPECT_EQ(item.onClick, Handler::None);
                continue;
            }
            EXPECT_FALSE(item.caption.empty());
            EXPECT_NE(item.onClick, Handler::None);
            // The odd images are the greyed copies, which no item uses.
            EXPECT_GE(item.image, 0);
            EXPECT_LT(item.image, static_cast<int>(form.images.files.size()));
            EXPECT_EQ(item.image % 2, 0);
        }
    }
    EXPECT_EQ(form.Item("N11").image, form.Item("N5").image) << "both show the events of a day";
}

// The designed rectangles agree with the alignments: the bar along the bottom of the client area,
// the other panel over the rest, and the picture and the view inside its one-pixel bevel.
TEST(Forms, MainWindowRectanglesFollowTheirAlignment)
{
    const Form& form = MainForm();
    const Rect bar = *form.Get("Panel1").rect;
    const Rect rest = *form.Get("Panel2").rect;
    EXPECT_EQ(form.Get("Panel1").align, Align::Bottom);
    EXPECT_EQ(bar, (Rect{0, form.clientHeight - bar.height, form.clientWidth, bar.height}));
    EXPECT_EQ(form.Get("Panel2").align, Align::Client);
    EXPECT_EQ(rest, (Rect{0, 0, form.clientWidth, form.clientHeight - bar.height}));
    for (const char* name : {"Image1", "mem"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form.Get(name).parent, "Panel2");
        EXPECT_EQ(form.Get(name).align, Align::Client);
        EXPECT_EQ(*form.Get(name).rect, (Rect{1, 1, rest.width - 2, rest.height - 2}));
    }
    // The speed buttons and the label lie inside the bar; the hidden export button mostly left of it.
    for (const char* name : {"Label1", "Button1", "Button2"}) {
        SCOPED_TRACE(name);
        const Rect r = *form.Get(name).rect;
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= bar.width && r.top + r.height <= bar.height);
    }
    EXPECT_LT(form.Get("Button3").rect->left + form.Get("Button3").rect->width / 2, 0);
}

TEST(Forms, AboutWindowComponentsLieInsideItsClientArea)
{
    const Form& form = AboutForm();
    for (const Component& c : form.components) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.rect.has_value());
        EXPECT_GE(c.rect->left, 0);
        EXPECT_LE(c.rect->left + c.rect->width, form.clientWidth);
        EXPECT_LE(c.rect->top + c.rect->height, form.clientHeight);
        EXPECT_EQ(c.onClick, Handler::StaticText1Click) << "each of the three opens the sponsor's page";
    }
    EXPECT_EQ(form.Get("Image1").rect->width, form.clientWidth);
    const std::string& address = form.Get("StaticText2").caption;
    EXPECT_EQ(address.substr(address.size() - SponsorSiteText().size()), SponsorSiteText());
    EXPECT_FALSE(SponsorSiteText().empty());
}

// A window's captions and hints become narrow text in the program's code page when it is built, as
// all the program's text: a character outside Windows-1251 would show as "?".
TEST(Forms, EveryTextFitsTheProgramsCodePage)
{
    for (const Form* form : kForms) {
        SCOPED_TRACE(form->name);
        for (const std::string& text : Texts(*form)) {
            std::size_t replaced = 0;
            const std::string narrow = Utf8ToNarrow(text, &replaced, 1251);
            EXPECT_EQ(replaced, 0u) << text;
            EXPECT_EQ(NarrowToUtf8(narrow, 1251), text);
        }
    }
}
