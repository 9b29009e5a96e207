/*
 * Finds a form description's components and menu items by name, throwing std::out_of_range when
 * none matches, and builds the Yes and Cancel buttons that close each small dialog.
 */
#include "forms/form.h"

#include <stdexcept>

namespace hohmodar::forms {
namespace {

// The message names the form, then the name sought, e.g. "Form1 describes no Label9".
[[noreturn]] void NotDescribed(std::string_view form, std::string_view what)
{
    throw std::out_of_range(std::string(form) + " describes no " + std::string(what));
}

} // namespace

const Component& Form::Get(std::string_view componentName) const
{
    // A linear scan in description order; when names repeat, the first one wins.
    for (const Component& component : components)
        if (component.name == componentName)
            return component;
    NotDescribed(name, componentName);
}

const MenuItem& Form::Item(std::string_view itemName) const
{
    // Menus are searched in bar order, then each menu's items in order.
    for (const Menu& menu : menus)
        for (const MenuItem& item : menu.items)
            if (item.name == itemName)
                return item;
    NotDescribed(name, itemName);
}


std::vector<Component> YesCancelButtons(const std::string& dialog)
{
    // The dialog's name becomes each button's parent, so both sit on the dialog itself.
    return {
        {.name = "Yes", .kind = Kind::Button, .parent = dialog, .caption = "Да", .isDefault = true,
         .onClick = Handler::Accept},
        {.name = "Cancel", .kind = Kind::Button, .parent = dialog, .caption = "Отмена", .onClick = Handler::Cancel},
    };
}

} // namespace hohmodar::forms
