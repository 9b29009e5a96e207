#pragma once
#include <QDialog>

#include "widgets/shell_open.h"

namespace hohmodar {

namespace forms {
struct Component;
} // namespace forms

class LinkLabel;
class PictureWidget;

// The about window of the sponsoring firm, built from its description (forms/about_form.h): its banner
// above two lines of text; a click on any of the three opens the sponsor's page. It is made hidden at
// start-up and shown modally on request.
class TForm2 : public QDialog {
public:
    explicit TForm2(ShellOpenFunction shellOpen, QWidget* parent = nullptr);

    PictureWidget* Image1;
    LinkLabel* StaticText1;
    LinkLabel* StaticText2;

    void StaticText1Click(QObject* sender);

private:
    void createComponents();
    LinkLabel* createStaticText(const forms::Component& described);

    ShellOpenFunction shellOpen_;
};

} // namespace hohmodar
