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

#include <utility>

#include "anecdotes/random_anecdotes.h"
#include "anecdotes/sql_export.h"
#include "anecdotes/anecdotes_setting.h"
#include "widgets/error_report.h"
#include "widgets/form_widgets.h"
#include "widgets/glyph_icon.h"
#include "widgets/link_label.h"
#include "widgets/picture_widget.h"
#include "widgets/pictures.h"
#include "app/day_chooser_dialog.h"
#include "app/menu_keys.h"
#include "app/program_context.h"
#include "app/report_view_widget.h"
#include "app/setting_dialog.h"
#include "core/narrow_text.h"
#include "events/day_report.h"
#include "forms/main_form.h"
#include "forms/placement.h"

namespace hohmodar {
namespace {

const forms::Form& Description()
{
    return forms::MainForm();
}

QFrame* Panel(const forms::Component& described, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    ApplyComponent(panel, described);
    ApplyFrame(panel, described.frame);
    return panel;
}

} // namespace

QString PlainMenuCaption(const QString& caption)
{
    QString plain = caption;
    plain.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return plain;
}

TForm1::TForm1(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent, WindowFlags(Description().border)), context_(context)
{
    const forms::Form& form = Description();
    ApplyForm(this, form);
    createPanels();
    createButtons();
    createImageList();
    createMenus();
    // The client area is measured below the menu bar.
    resize(form.clientWidth, form.clientHeight + MainMenu1->sizeHint().height());
}

TForm1::~TForm1()
{
    // The view widget listens to view_, which goes before the base class deletes the children.
    delete mem;
}

void TForm1::Run(forms::Handler handler, QObject* sender)
{
    static constexpr auto kHandlers = forms::MainFormHandlers<TForm1>();
    for (const auto& entry : kHandlers)
        if (entry.handler == handler) {
            RunGuarded([this, &entry, sender] { (this->*entry.method)(sender); });
            return;
        }
}

void TForm1::createPanels()
{
    const forms::Form& form = Description();
    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // Panel2 takes what the bar along the bottom leaves.
    Panel2 = Panel(form.Get("Panel2"), client);
    Panel1 = Panel(form.Get("Panel1"), client);
    Panel1->setFixedHeight(form.Get("Panel1").rect->height);
    rows->addWidget(Panel2, 1);
    rows->addWidget(Panel1);

    // The picture and the view share the panel inside its bevel; the view, made later, lies on top.
    auto* area = new QGridLayout(Panel2);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    const forms::Component& image = form.Get("Image1");
    Image1 = new PictureWidget(image.pictureOptions, Panel2);
    ApplyComponent(Image1, image);
    Image1->SetPicture(LoadPicture(image.picture));
    Image1->OnClick = [this, handler = image.onClick] { Run(handler, Image1); };
    mem = new ReportViewWidget(view_, Panel2);
    ApplyComponent(mem, form.Get("mem"));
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
    const forms::Form& form = Description();
    const forms::Component& label = form.Get("Label1");
    Label1 = new LinkLabel(FormText(label.caption), Panel1);
    ApplyComponent(Label1, label);
    Label1->OnClick = [this, handler = label.onClick] { Run(handler, Label1); };
    Label1->OnMouseEnter = [this, handler = label.onMouseEnter] { Run(handler, Label1); };
    Label1->OnMouseLeave = [this, handler = label.onMouseLeave] { Run(handler, Label1); };

    const std::pair<QToolButton**, const char*> speedButtons[] = {{&Button1, "Button1"}, {&Button2, "Button2"}};
    for (const auto& [member, name] : speedButtons) {
        const forms::Component& described = form.Get(name);
        auto* button = new QToolButton(Panel1);
        ApplyComponent(button, described);
        button->setText(FormText(described.caption));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // a speed button never takes the focus
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const QImage glyph = LoadPicture(described.picture);
        button->setIcon(GlyphIcon(glyph, described.numGlyphs, described.spacing));
        if (!glyph.isNull())
            button->setIconSize(QSize(glyph.width() / described.numGlyphs + described.spacing, glyph.height()));
        connect(button, &QToolButton::clicked, this, [this, button, handler = described.onClick] { Run(handler, button); });
        *member = button;
    }

    const forms::Component& hidden = form.Get("Button3");
    Button3 = new QPushButton(FormText(hidden.caption), Panel1);
    ApplyComponent(Button3, hidden);
    connect(Button3, &QPushButton::clicked, this, [this, handler = hidden.onClick] { Run(handler, Button3); });
}

QAction* TForm1::createAction(const forms::MenuItem& item)
{
    auto* action = new QAction(this);
    action->setObjectName(FormText(item.name));
    if (item.separator) {
        action->setSeparator(true);
        return action;
    }
    action->setText(PlainMenuCaption(FormText(item.caption)));
    action->setIcon(ImageList1.at(static_cast<std::size_t>(item.image)));
    action->setIconVisibleInMenu(true);
    action->setProperty("imageIndex", item.image);
    connect(action, &QAction::triggered, this, [this, action, handler = item.onClick] { Run(handler, action); });
    return action;
}

void TForm1::createImageList()
{
    ImageList1 = MenuImages(Description().images);
}

void TForm1::createMenus()
{
    const forms::Form& form = Description();
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(FormText(form.menuBar));
    // The bar stays in the window, where the layout has measured it.
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    for (const forms::Menu& described : form.menus) {
        QMenu* menu = MainMenu1->addMenu(PlainMenuCaption(FormText(described.caption)));
        menu->setObjectName(FormText(described.name));
        for (const forms::MenuItem& item : described.items)
            menu->addAction(createAction(item));
    }
    // The members that the handlers and the tests reach, by their described names.
    const auto menu = [this](const char* name) { return MainMenu1->findChild<QMenu*>(QString::fromLatin1(name)); };
    const auto item = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
    N1 = menu("N1");
    N8 = menu("N8");
    N6 = menu("N6");
    N2 = item("N2");
    N3 = item("N3");
    N4 = item("N4");
    N5 = item("N5");
    N7 = item("N7");
    N9 = item("N9");
    N10 = item("N10");
    N11 = item("N11");
    EnableMenuKeys(this, MainMenu1);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt activates the window again whenever a modal window of ours closes or the user comes back
    // from another program; only the first activation loads the setting.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !settingLoaded_)
        Run(Description().onActivate, this);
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
        const QRect available = shown->availableGeometry();
        const forms::Rect placed = forms::PlaceInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                                      {available.x(), available.y(), available.width(), available.height()});
        move(pos() + (QPoint(placed.left, placed.top) - frame.topLeft()));
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A window closed before it was ever activated would otherwise write 1 over the stored value.
    LoadSettingOnce();
    Run(Description().onClose, this);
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
    FollowLink(context_.shellOpen, this, forms::Handler::Image1Click);
}

void TForm1::Label1Click(QObject*)
{
    FollowLink(context_.shellOpen, this, forms::Handler::Label1Click);
}

void TForm1::N10Click(QObject*)
{
    FollowLink(context_.shellOpen, this, forms::Handler::N10Click);
}

void TForm1::Label1MouseEnter(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender))
        SetTextColour(widget, forms::kLabelHoverColour);
}

void TForm1::Label1MouseLeave(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender))
        SetTextColour(widget, forms::kLabelLeftColour);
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
