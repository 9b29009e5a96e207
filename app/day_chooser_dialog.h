#pragma once
#include <QDialog>

#include <optional>

#include "core/date.h"

class QCalendarWidget;
class QPushButton;

namespace hohmodar {

// The date chooser of "События на дату…": a month calendar in Russian, weeks from Monday, over "Да"
// to accept (the default button) and "Отмена" to cancel.
class DayChooserDialog : public QDialog {
public:
    DayChooserDialog(const Date& today, QWidget* parent = nullptr);

    QCalendarWidget* Calendar() const { return calendar_; }
    QPushButton* YesButton() const { return yes_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The day chosen in the calendar.
    Date ChosenDay() const;

private:
    QCalendarWidget* calendar_;
    QPushButton* yes_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the dialog modally, opened on today; the chosen day when the user accepts, nothing when the
// user cancels or closes it.
std::optional<Date> AskDay(QWidget* parent, const Date& today);

} // namespace hohmodar
