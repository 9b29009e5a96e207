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

namespace hohmodar {
namespace {

constexpr int kTitleBarExtras = 120;

} // namespace

SettingDialog::SettingDialog(const QString& value, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      field_(new QLineEdit(this)), yes_(new QPushButton(QStringLiteral("Да"), this)),
      cancel_(new QPushButton(QStringLiteral("Отмена"), this))
{
    setWindowTitle(QStringLiteral("Настройка показа анекдотов"));
    auto* prompt = new QLabel(QStringLiteral("Показывать в одно время:"), this);
    prompt->setBuddy(field_);
    field_->setMaxLength(kMaxLength);
    field_->setText(value);
    field_->selectAll();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(yes_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    yes_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(field_);
    layout->addWidget(buttons);
    // Wide enough for the title bar to show the whole caption beside the window's icon and close box,
    // which take about as much again as a few letters.
    setMinimumWidth(std::max(300, fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarExtras));
}

QString AskAnecdotesShown(QWidget* parent, const QString& value)
{
    SettingDialog dialog(value, parent);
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
