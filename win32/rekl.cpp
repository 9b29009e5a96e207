/*
 * Builds the about dialog from the AboutForm description: a picture and two static texts on the
 * form's background colour, each of which follows the StaticText1Click link when clicked. Build
 * makes the controls and puts them in components_, which owns them. OnMessage paints the dialog
 * with the brush made in the constructor, and on WM_DESTROY it drops the controls and clears the
 * public pointers, so they are set only while the window is open.
 */
#include "win32/rekl.h"

#include "forms/about_form.h"

namespace hohmodar::win32 {
namespace {

COLORREF Background(const forms::Form& form)
{
    // The form's own colour if the description gives one, otherwise the system's button face.
    return form.colour ? ToColorRef(*form.colour) : GetSysColor(COLOR_BTNFACE);
}

} // namespace

TForm2::TForm2(ShellOpenFunction shellOpen, ErrorPresenter presentError)
    : ModalDialog(forms::AboutForm()), shellOpen_(std::move(shellOpen)), presentError_(std::move(presentError)),
      background_(CreateSolidBrush(Background(forms::AboutForm())))
{
}

TForm2::~TForm2() = default;

void TForm2::Build()
{
    const forms::Form& form = Form();
    const Scale scale = Scaled();
    SetClientSize(scale(form.clientWidth), scale(form.clientHeight));

    const forms::Component& image = form.Get("Image1");
    RECT rect = scale.Of(*image.rect);
    auto picture = std::make_unique<PictureControl>(image, Dialog(), rect, Background(form), LoadPicture(image.picture));
    // The picture control sizes itself to its picture's height across the window's width.
    if (image.pictureOptions.autoSize && picture->Shown())
        SetWindowPos(picture->Handle(), nullptr, 0, 0, scale(form.clientWidth), scale(picture->Shown().height),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // The picture and both texts all call the same handler.
    picture->OnClick = [this] { StaticText1Click(); };
    Image1 = picture.get();
    components_.push_back(std::move(picture));

    StaticText1 = createStaticText(form.Get("StaticText1"));
    StaticText2 = createStaticText(form.Get("StaticText2"));
}

Label* TForm2::createStaticText(const forms::Component& described)
{
    auto text = std::make_unique<Label>(described, Dialog(), Scaled().Of(*described.rect), DialogFonts(),
                                        Background(Form()));
    text->OnClick = [this] { StaticText1Click(); };
    Label* made = text.get();
    components_.push_back(std::move(text));
    return made;
}

void TForm2::StaticText1Click()
{
    // Any exception from following the link is reported through presentError_ over the dialog, so
    // it does not leave the handler.
    RunGuarded(presentError_, Dialog(), [this] { FollowLink(shellOpen_, Dialog(), forms::Handler::StaticText1Click); });
}

bool TForm2::OnMessage(UINT message, WPARAM, LPARAM, INT_PTR* result)
{
    if (message == WM_CTLCOLORDLG) {
        *result = reinterpret_cast<INT_PTR>(background_.Get());
        return true;
    }
    if (message == WM_DESTROY) {
        // The components go with the dialog's window.
        Image1 = nullptr;
        StaticText1 = nullptr;
        StaticText2 = nullptr;
        components_.clear();
    }
    return false;
}

} // namespace hohmodar::win32
