#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace hohmodar {

// The input dialog of the setting "Показ анекдотов": a prompt over a one-line field, "Да" to accept
// (the default button) and "Отмена" to cancel.
class SettingDialog : public QDialog {
public:
    SettingDialog(const QString& value, QWidget* parent = nullptr);

    QLineEdit* Field() const { return field_; }
    QPushButton* YesButton() const { return yes_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLineEdit* field_;
    QPushButton* yes_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the dialog modally, centred on the screen, with value in the field and all of it selected.
// The answer is the field's text when the user accepts, and value itself when the user cancels or
// closes the dialog.
QString AskAnecdotesShown(QWidget* parent, const QString& value);

} // namespace hohmodar
