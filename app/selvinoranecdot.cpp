#include "app/selvinoranecdot.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "about/sponsor_texts.h"
#include "anecdotes/random_anecdotes.h"
#include "anecdotes/sql_export.h"
#include "anecdotes/anecdotes_setting.h"
#include "widgets/error_report.h"
#include "widgets/designed_font.h"
#include "widgets/glyph_icon.h"
#include "widgets/link_label.h"
#include "widgets/picture_widget.h"
#include "widgets/pictures.h"
#include "widgets/window_placement.h"
#include "app/day_chooser_dialog.h"
#include "app/menu_keys.h"
#include "app/program_context.h"
#include "app/report_view_widget.h"
#include "app/setting_dialog.h"
#include "build_settings.h"
#include "core/narrow_text.h"
#include "events/day_report.h"

namespace hohmodar {
namespace {

constexpr int kClientWidth = 400;
constexpr int kClientHeight = 487; // below the menu bar
constexpr int kBarHeight = 46;

QFrame* RaisedPanel(const char* name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

void SetTextColour(QObject* sender, TColor colour)
{
    auto* widget = qobject_cast<QWidget*>(sender);
    if (widget == nullptr)
        return;
    const Rgb rgb = ToRgb(colour);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, QColor(rgb.red, rgb.green, rgb.blue));
    widget->setPalette(colours);
}

} // namespace

QString PlainMenuCaption(const QString& caption)
{
    QString plain = caption;
    plain.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return plain;
}

TForm1::TForm1(ProgramContext& context, QWidget* parent) : QMainWindow(parent), context_(context)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Хохмодар 2008"));
    setFont(DesignedFont("MS Sans Serif", 11));
    createPanels();
    createButtons();
    createActions();
    createMenus();
    // Where designed, no automatic placement; the client area is measured below the menu bar.
    move(380, 154);
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

TForm1::~TForm1()
{
    // The view widget listens to view_, which goes before the base class deletes the children.
    delete mem;
}

void TForm1::createPanels()
{
    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    Panel2 = RaisedPanel("Panel2", client);
    Panel1 = RaisedPanel("Panel1", client);
    Panel1->setFixedHeight(kBarHeight);
    rows->addWidget(Panel2, 1);
    rows->addWidget(Panel1);

    // The picture and the view share the panel inside its bevel; the view, made later, lies on top.
    auto* area = new QGridLayout(Panel2);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    Image1 = new PictureWidget({.center = true, .proportional = true, .stretch = true}, Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetPicture(LoadPicture(kMainPicture));
    Image1->setToolTip(PictureHint());
    Image1->OnClick = [this] { RunGuarded([this] { Image1Click(Image1); }); };
    mem = new ReportViewWidget(view_, Panel2);
    mem->setObjectName(QStringLiteral("mem"));
    // Laid out while still hidden, so it comes up exactly over the picture.
    QSizePolicy keepPlace = mem->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    mem->setSizePolicy(keepPlace);
    area->addWidget(Image1, 0, 0);
    area->addWidget(mem, 0, 0);

    setCentralWidget(client);
}

void TForm1::createButtons()
{
    Label1 = new LinkLabel(QStringLiteral("QUARMEL"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont labelFont = DesignedFont("MS Sans Serif", 11, true);
    labelFont.setUnderline(true);
    Label1->setFont(labelFont);
    Label1->setGeometry(152, 16, 104, 13);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setToolTip(LabelHint());
    Label1->OnClick = [this] { RunGuarded([this] { Label1Click(Label1); }); };
    Label1->OnMouseEnter = [this] { RunGuarded([this] { Label1MouseEnter(Label1); }); };
    Label1->OnMouseLeave = [this] { RunGuarded([this] { Label1MouseLeave(Label1); }); };

    struct SpeedButton {
        QToolButton** button;
        const char* name;
        QRect place;
        QString caption;
        const char* glyph;
        QString hint;
        void (TForm1::*handler)(QObject*);
    };
    const SpeedButton speedButtons[] = {
        // The first letter of "Cобытия" is the Latin capital C, as the caption has always been.
        {&Button1, "Button1", QRect(8, 13, 137, 25), QStringLiteral("Cобытия"), kEventsGlyph,
         QStringLiteral("Смотреть события текущего дня: праздники, даты, именины, дни рождения, исторические события"),
         &TForm1::Button1Click},
        {&Button2, "Button2", QRect(264, 13, 129, 25), QStringLiteral("Анекдоты"), kAnecdotesGlyph,
         QStringLiteral("Показать случайный анекдот, один из 15600 анекдотов в нашей коллекции."),
         &TForm1::Button2Click},
    };
    for (const SpeedButton& b : speedButtons) {
        auto* button = new QToolButton(Panel1);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.place);
        button->setText(b.caption);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // a speed button never takes the focus
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(DesignedFont("Comic Sans MS", 12, true));
        button->setIcon(GlyphIcon(LoadPicture(b.glyph), 2, kGlyphSpacing));
        button->setIconSize(QSize(16 + kGlyphSpacing, 16));
        button->setToolTip(b.hint);
        const auto handler = b.handler;
        connect(button, &QToolButton::clicked, this,
                [this, button, handler] { RunGuarded([this, button, handler] { (this->*handler)(button); }); });
        *b.button = button;
    }

    // The developer's export: mostly left of the bar and never shown, so only code can click it.
    Button3 = new QPushButton(Panel1);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(-72, 5, 75, 25);
    Button3->setVisible(false);
    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button3Click(Button3); }); });
}

QAction* TForm1::createAction(const char* name, const QString& caption, int image, void (TForm1::*handler)(QObject*))
{
    auto* action = new QAction(PlainMenuCaption(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setIcon(ImageList1.at(static_cast<std::size_t>(image)));
    action->setIconVisibleInMenu(true);
    action->setProperty("imageIndex", image);
    connect(action, &QAction::triggered, this,
            [this, action, handler] { RunGuarded([this, action, handler] { (this->*handler)(action); }); });
    return action;
}

void TForm1::createActions()
{
    ImageList1 = MenuImages();
    N4 = createAction("N4", QStringLiteral("Читать анекдоты"), 0, &TForm1::N4Click);
    N5 = createAction("N5", QStringLiteral("Смотреть события"), 2, &TForm1::N5Click);
    N11 = createAction("N11", QStringLiteral("События на дату…"), 2, &TForm1::N11Click);
    N10 = createAction("N10", QStringLiteral("Анекдоты онлайн"), 10, &TForm1::N10Click);
    N3 = new QAction(this);
    N3->setObjectName(QStringLiteral("N3"));
    N3->setSeparator(true);
    N2 = createAction("N2", QStringLiteral("Закрыть"), 4, &TForm1::N2Click);
    N9 = createAction("N9", QStringLiteral("Показ анекдотов"), 8, &TForm1::N9Click);
    N7 = createAction("N7", QStringLiteral("О программе"), 6, &TForm1::N7Click);
}

void TForm1::createMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The bar stays in the window, where the layout has measured it.
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    const auto addMenu = [this](const char* name, const QString& caption, std::initializer_list<QAction*> items) {
        QMenu* menu = MainMenu1->addMenu(PlainMenuCaption(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->addActions(QList<QAction*>(items));
        return menu;
    };
    N1 = addMenu("N1", QStringLiteral("Книга"), {N4, N5, N11, N10, N3, N2});
    N8 = addMenu("N8", QStringLiteral("Настройка"), {N9});
    N6 = addMenu("N6", QStringLiteral("?"), {N7});
    EnableMenuKeys(this, MainMenu1);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt activates the window again whenever a modal window of ours closes or the user comes back
    // from another program; only the first activation loads the setting.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !settingLoaded_)
        RunGuarded([this] { FormActivate(this); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // The designed place, unless a small screen or a large scale factor would leave part of the window,
    // its buttons perhaps, outside the screen.
    if (QScreen* shown = screen()) {
        const QRect frame = frameGeometry();
        move(pos() + (PlaceInside(frame, shown->availableGeometry()) - frame.topLeft()));
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A window closed before it was ever activated would otherwise write 1 over the stored value.
    LoadSettingOnce();
    FormClose(this);
    event->accept();
}

void TForm1::Button1Click(QObject*)
{
    ShowDayReport(view_, context_.dataFiles, *context_.clock, context_.regionalSettings);
}

// Without a window manager, or when the focus is refused, the window is never activated: the setting
// is then loaded, and the generator seeded, by the first command that needs either, before a value
// can be entered.
void TForm1::LoadSettingOnce()
{
    if (!settingLoaded_)
        FormActivate(this);
}

void TForm1::Button2Click(QObject*)
{
    LoadSettingOnce();
    ShowRandomAnecdotes(view_, context_.dataFiles, context_.anecdotesShown, context_.random);
}

void TForm1::Button3Click(QObject*)
{
    ExportSql(view_, context_.dataFiles, context_.statementFile,
              [this](int number) { Button3->setText(QString::number(number)); });
}

void TForm1::Image1Click(QObject*)
{
    context_.shellOpen(this, QString::fromUtf8(build::kSponsorUrl), kShowNormal);
}

void TForm1::Label1Click(QObject*)
{
    context_.shellOpen(this, QString::fromUtf8(build::kDeveloperUrl), kShowNormal);
}

void TForm1::N10Click(QObject*)
{
    context_.shellOpen(this, QString::fromUtf8(build::kOnlineAnecdotesUrl), kShowHidden);
}

void TForm1::Label1MouseEnter(QObject* sender)
{
    SetTextColour(sender, clRed);
}

void TForm1::Label1MouseLeave(QObject* sender)
{
    SetTextColour(sender, clBlack);
}

void TForm1::FormActivate(QObject*)
{
    settingLoaded_ = true;
    context_.anecdotesShown = LoadAnecdotesShown(context_.settingsFile, context_.anecdotesShown);
    context_.random.Seed(PerformanceCounterSeed());
}

void TForm1::N9Click(QObject*)
{
    LoadSettingOnce();
    const QString answer = AskAnecdotesShown(this, QString::number(context_.anecdotesShown));
    context_.anecdotesShown = AnecdotesShownFromAnswer(Utf8ToNarrow(answer.toStdString()));
}

void TForm1::FormClose(QObject*)
{
    SaveAnecdotesShown(context_.settingsFile, context_.anecdotesShown);
}

void TForm1::N2Click(QObject*)
{
    close();
}

void TForm1::N4Click(QObject*)
{
    Button2->click();
}

void TForm1::N5Click(QObject*)
{
    Button1->click();
}

// The chooser opens on today by the program's clock, and the chosen day's report is evaluated by it.
void TForm1::N11Click(QObject*)
{
    if (const auto day = AskDay(this, context_.clock->Now().date))
        ShowDayReportOn(view_, context_.dataFiles, *day, *context_.clock, context_.regionalSettings);
}

void TForm1::N7Click(QObject*)
{
    if (form2_ != nullptr)
        form2_->exec();
}

void TForm1::AddLine(std::string_view text, TColor color, bool bold)
{
    view_.AddLine(text, color, bold);
}

} // namespace hohmodar
