#include "app/day_chooser_dialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QVBoxLayout>

#include "app/yes_cancel_buttons.h"

namespace hohmodar {

DayChooserDialog::DayChooserDialog(const Date& today, QWidget* parent)
    : QDialog(parent, kDialogFlags), calendar_(new QCalendarWidget(this))
{
    setWindowTitle(QStringLiteral("События на дату"));
    // The names are the interface's language, whatever the system's locale.
    calendar_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setGridVisible(true);
    // The years the church-year keys reckon with.
    calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    const QDate shown(today.year, today.month, today.day);
    calendar_->setSelectedDate(shown);
    calendar_->setCurrentPage(shown.year(), shown.month());

    const YesCancelButtons buttons = AddYesCancelButtons(this);
    yes_ = buttons.yes;
    cancel_ = buttons.cancel;
    // A double click or Enter on a day chooses it.
    connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendar_);
    layout->addWidget(buttons.box);
    FixDialogSize(this);
}

Date DayChooserDialog::ChosenDay() const
{
    const QDate day = calendar_->selectedDate();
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
