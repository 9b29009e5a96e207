/*
 * Builds the about dialog from its form description. The constructor applies the form's border,
 * settings and fixed client size, and then createComponents makes the picture and the two text
 * labels. Each of the three click handlers runs StaticText1Click through RunGuarded, which passes
 * the form's link handler to FollowLink with the stored shell-open function.
 */
#include "about/rekl.h"

#include "forms/about_form.h"
#include "widgets/error_report.h"
#include "widgets/form_widgets.h"
#include "widgets/link_label.h"
#include "widgets/pictures.h"
#include "widgets/picture_widget.h"

namespace hohmodar {

TForm2::TForm2(ShellOpenFunction shellOpen, QWidget* parent)
    : QDialog(parent, WindowFlags(forms::AboutForm().border)), shellOpen_(std::move(shellOpen))
{
    // The initializer already read the form for the window flags; it is read again here for the
    // remaining settings.
    const forms::Form& form = forms::AboutForm();
    ApplyForm(this, form);
    // The dialog keeps the form's client size and cannot be resized.
    setFixedSize(form.clientWidth, form.clientHeight);
    createComponents();
}

void TForm2::createComponents()
{
    const forms::Form& form = forms::AboutForm();
    const forms::Component& image = form.Get("Image1");
    Image1 = new PictureWidget(image.pictureOptions, this);
    ApplyComponent(Image1, image);
    Image1->SetPicture(LoadPicture(image.picture));
    // The picture control sizes itself to its picture's height across the window's width.
    if (image.pictureOptions.autoSize && !Image1->Picture().isNull())
        Image1->setGeometry(0, 0, form.clientWidth, Image1->Picture().height());
    // The picture passes itself as the sender, but StaticText1Click ignores the sender, so every
    // click leads to the same link.
    Image1->OnClick = [this] { RunGuarded([this] { StaticText1Click(Image1); }); };

    StaticText1 = createStaticText(form.Get("StaticText1"));
    StaticText2 = createStaticText(form.Get("StaticText2"));
}

LinkLabel* TForm2::createStaticText(const forms::Component& described)
{
    auto* text = new LinkLabel(FormText(described.caption), this);
    ApplyComponent(text, described);
    if (described.centred)
        text->setAlignment(Qt::AlignCenter);
    ApplyFrame(text, described.frame);
    // The lambda is stored in the very label whose pointer it captures, so that pointer lives
    // exactly as long as the handler.
    text->OnClick = [this, text] { RunGuarded([this, text] { StaticText1Click(text); }); };
    return text;
}

void TForm2::StaticText1Click(QObject*)
{
    FollowLink(shellOpen_, this, forms::Handler::StaticText1Click);
}

} // namespace hohmodar
