#include "about/rekl.h"

#include "about/sponsor_texts.h"
#include "widgets/error_report.h"
#include "widgets/designed_font.h"
#include "widgets/link_label.h"
#include "widgets/pictures.h"
#include "widgets/picture_widget.h"
#include "build_settings.h"

namespace hohmodar {
namespace {

constexpr int kClientWidth = 697;
constexpr int kClientHeight = 442;
constexpr int kDesignedPictureHeight = 354;

} // namespace

TForm2::TForm2(ShellOpenFunction shellOpen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      shellOpen_(std::move(shellOpen))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Сельвинор \"ХОХМОДАРЪ\""));
    setFont(DesignedFont("MS Sans Serif", 11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(kClientWidth, kClientHeight);
    move(232, 188);
    createComponents();
}

void TForm2::createComponents()
{
    Image1 = new PictureWidget({.center = true, .proportional = true, .stretch = false}, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetPicture(LoadPicture(kAboutPicture));
    // The picture control sizes itself to its picture's height across the window's width.
    const int height = Image1->Picture().isNull() ? kDesignedPictureHeight : Image1->Picture().height();
    Image1->setGeometry(0, 0, kClientWidth, height);
    Image1->OnClick = [this] { RunGuarded([this] { StaticText1Click(Image1); }); };

    StaticText1 = createStaticText("StaticText1", CopyrightLine(), 360);
    StaticText2 = createStaticText("StaticText2", LocationsLine(), 400);
}

LinkLabel* TForm2::createStaticText(const char* name, const QString& caption, int top)
{
    auto* text = new LinkLabel(caption, this);
    text->setObjectName(QString::fromLatin1(name));
    text->setGeometry(8, top, 681, 28);
    text->setAlignment(Qt::AlignCenter);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setLineWidth(1);
    text->setFont(DesignedFont("MS Sans Serif", 19));
    text->OnClick = [this, text] { RunGuarded([this, text] { StaticText1Click(text); }); };
    return text;
}

void TForm2::StaticText1Click(QObject*)
{
    shellOpen_(this, QString::fromUtf8(build::kSponsorUrl), kShowNormal);
}

} // namespace hohmodar
