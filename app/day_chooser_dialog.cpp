/*
 * Builds the modal day chooser from its form description: a calendar in the Russian locale,
 * limited to the form's years and opened on the given day, with the Yes and Cancel buttons below
 * it. The dialog is sized only after the layout holds both. AskDay runs the dialog with exec and
 * reads ChosenDay from the calendar's selection only when the user accepts.
 */
#include "app/day_chooser_dialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QVBoxLayout>

#include "app/yes_cancel_buttons.h"
#include "forms/day_chooser_form.h"
#include "widgets/form_widgets.h"

namespace hohmodar {

DayChooserDialog::DayChooserDialog(const Date& today, QWidget* parent)
    : QDialog(parent, WindowFlags(forms::DayChooserForm().border)), calendar_(new QCalendarWidget(this))
{
    const forms::Form& form = forms::DayChooserForm();
    ApplyForm(this, form);
    ApplyComponent(calendar_, form.Get("Calendar"));
    // The names are the interface's language, whatever the system's locale.
    calendar_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    // Qt numbers the weekdays from Monday as the program does.
    calendar_->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(forms::kFirstDayOfWeek));
    calendar_->setGridVisible(true);
    // Only days from January 1 of kFirstYear to December 31 of kLastYear can be selected.
    calendar_->setDateRange(QDate(forms::kFirstYear, 1, 1), QDate(forms::kLastYear, 12, 31));
    const QDate shown(today.year, today.month, today.day);
    calendar_->setSelectedDate(shown);
    // Selecting a date does not move the page, so the month holding today is shown explicitly.
    calendar_->setCurrentPage(shown.year(), shown.month());

    const YesCancelButtons buttons = AddYesCancelButtons(this, form);
    yes_ = buttons.yes;
    cancel_ = buttons.cancel;
    // A double click or Enter on a day chooses it.
    if (form.Get("Calendar").onDblClick == forms::Handler::Accept)
        connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendar_);
    layout->addWidget(buttons.box);
    FixDialogSize(this);
}

Date DayChooserDialog::ChosenDay() const
{
    const QDate day = calendar_->selectedDate();
    // The QDate year, month and day fill the Date's fields in that order.
    return {day.year(), day.month(), day.day()};
}

std::optional<Date> AskDay(QWidget* parent, const Date& today)
{
    DayChooserDialog dialog(today, parent);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.ChosenDay();
    return std::nullopt;
}

} // namespace hohmodar
