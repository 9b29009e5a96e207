/*
 * Builds the anecdote-setting input dialog from its form description and runs it. The constructor
 * applies the form and adds a prompt label with the field as its buddy. The field is capped at the
 * described maximum length, pre-filled and fully selected, and the shared Yes/Cancel box goes
 * below it. The size is fixed only once the layout is complete. AskAnecdotesShown sizes the
 * dialog, centres it on the parent's screen and runs it modally.
 */
#include "app/setting_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "app/yes_cancel_buttons.h"
#include "forms/setting_form.h"
#include "widgets/form_widgets.h"

namespace hohmodar {
namespace {

// Pixels added to the title's text width for the icon and title-bar buttons. A title 200 pixels
// wide asks for 320, while a short title falls back to the 300 floor.
constexpr int kTitleBarExtras = 120;

} // namespace

SettingDialog::SettingDialog(const QString& value, QWidget* parent)
    : QDialog(parent, WindowFlags(forms::SettingForm().border)), field_(new QLineEdit(this))
{
    const forms::Form& form = forms::SettingForm();
    ApplyForm(this, form);
    const forms::Component& described = form.Get("Prompt");
    auto* prompt = new QLabel(FormText(described.caption), this);
    ApplyComponent(prompt, described);
    prompt->setBuddy(field_);
    ApplyComponent(field_, form.Get("Value"));
    field_->setMaxLength(form.Get("Value").maxLength);
    field_->setText(value);
    field_->selectAll();

    const YesCancelButtons buttons = AddYesCancelButtons(this, form);
    yes_ = buttons.yes;
    cancel_ = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(field_);
    layout->addWidget(buttons.box);
    // Wide enough for the title bar to show the whole caption beside the window's icon and close box,
    // which take about as much again as a few letters.
    setMinimumWidth(std::max(300, fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarExtras));
    FixDialogSize(this);
}

QString AskAnecdotesShown(QWidget* parent, const QString& value)
{
    SettingDialog dialog(value, parent);
    // adjustSize must come first because alignedRect centres the dialog's current size within the
    // screen's available area.
    dialog.adjustSize();
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        dialog.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog.size(), screen->availableGeometry()));
    if (dialog.exec() == QDialog::Accepted)
        return dialog.Field()->text();
    return value;
}

} // namespace hohmodar
