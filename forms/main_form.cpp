#include "forms/main_form.h"

namespace hohmodar::forms {
namespace {

const Font kWindowFont{"MS Sans Serif", 11};
const Font kSpeedButtonFont{"Comic Sans MS", 12, true};

// The sponsor's advertising, our own wording, four lines each.
const char* const kLabelHint = "Заходите на сайт нашего спонсора!\n"
                               "Торговый дом «Сельвинор» — чай и кофе со всего света.\n"
                               "Листовой чай, зерновой и молотый кофе, чайники и сервизы.\n"
                               "Оптом и в розницу, с доставкой по всей России.";
const char* const kPictureHint = "Щёлкните, чтобы попасть на сайт «Сельвинора»!\n"
                                 "Отборный чай из Индии, Китая и Цейлона.\n"
                                 "Свежая обжарка кофе каждую неделю.\n"
                                 "Чай и кофе «Сельвинор» — к хорошему анекдоту!";

Form Describe()
{
    Form form;
    form.name = "Form1";
    form.caption = "Хохмодар 2008";
    form.left = 380;
    form.top = 154;
    form.clientWidth = 400;
    form.clientHeight = 487;
    form.border = Border::Sizeable;
    form.font = kWindowFont;
    form.onActivate = Handler::FormActivate;
    form.onClose = Handler::FormClose;

    form.components = {
        {.name = "Panel1", .kind = Kind::Panel, .parent = "Form1", .rect = Rect{0, 441, 400, 46},
         .align = Align::Bottom, .frame = Frame::Raised},
        {.name = "Label1", .kind = Kind::Label, .parent = "Panel1", .rect = Rect{152, 16, 104, 13},
         .caption = "QUARMEL", .hint = kLabelHint, .font = Font{"MS Sans Serif", 11, true, true},
         .cursor = Cursor::HandPoint, .onClick = Handler::Label1Click, .onMouseEnter = Handler::Label1MouseEnter,
         .onMouseLeave = Handler::Label1MouseLeave},
        // The first letter of "Cобытия" is the Latin capital C, as the caption has always been.
        {.name = "Button1", .kind = Kind::SpeedButton, .parent = "Panel1", .rect = Rect{8, 13, 137, 25},
         .caption = "Cобытия",
         .hint = "Смотреть события текущего дня: праздники, даты, именины, дни рождения, исторические события",
         .font = kSpeedButtonFont, .picture = "glyph_events.bmp", .numGlyphs = 2, .spacing = 4,
         .onClick = Handler::Button1Click},
        {.name = "Button2", .kind = Kind::SpeedButton, .parent = "Panel1", .rect = Rect{264, 13, 129, 25},
         .caption = "Анекдоты", .hint = "Показать случайный анекдот, один из 15600 анекдотов в нашей коллекции.",
         .font = kSpeedButtonFont, .picture = "glyph_anecdotes.bmp", .numGlyphs = 2,
         .spacing = 4, .onClick = Handler::Button2Click},
        // The developer's export: mostly left of the bar and never shown, so only code can click it.
        {.name = "Button3", .kind = Kind::Button, .parent = "Panel1", .rect = Rect{-72, 5, 75, 25}, .visible = false,
         .onClick = Handler::Button3Click},
        {.name = "Panel2", .kind = Kind::Panel, .parent = "Form1", .rect = Rect{0, 0, 400, 441},
         .align = Align::Client, .frame = Frame::Raised},
        {.name = "Image1", .kind = Kind::Image, .parent = "Panel2", .rect = Rect{1, 1, 398, 439},
         .align = Align::Client, .hint = kPictureHint, .picture = "main.jpg",
         .pictureOptions = {.center = true, .proportional = true, .stretch = true}, .onClick = Handler::Image1Click},
        // The report view: hidden until the first command, then over the picture for the rest of the run.
        {.name = "mem", .kind = Kind::RichEdit, .parent = "Panel2", .rect = Rect{1, 1, 398, 439},
         .align = Align::Client, .colour = TColor{0x00C6FFC6}, .visible = false, .readOnly = true},
    };

    form.menuBar = "MainMenu1";
    form.menus = {
        {"N1",
         "Книга",
         {{"N4", "Читать анекдоты", 0, Handler::N4Click},
          {"N5", "Смотреть события", 2, Handler::N5Click},
          {"N11", "События на дату…", 2, Handler::N11Click},
          {"N10", "Анекдоты онлайн", 10, Handler::N10Click},
          {.name = "N3", .separator = true},
          {"N2", "Закрыть", 4, Handler::N2Click}}},
        {"N8", "Настройка", {{"N9", "Показ анекдотов", 8, Handler::N9Click}}},
        {"N6", "?", {{"N7", "О программе", 6, Handler::N7Click}}},
    };

    // Each coloured image followed by its greyed copy: 0 walking figure, 2 calendar page, 4 door,
    // 6 question mark, 8 play arrow, 10 globe. No item uses the greyed ones.
    form.images = {"ImageList1", 16, 16, {}};
    for (const char* file : {"menu_00.png", "menu_01.png", "menu_02.png", "menu_03.png", "menu_04.png",
                             "menu_05.png", "menu_06.png", "menu_07.png", "menu_08.png", "menu_09.png",
                             "menu_10.png", "menu_11.png"})
        form.images.files.emplace_back(file);
    return form;
}

} // namespace

const Form& MainForm()
{
    static const Form form = Describe();
    return form;
}

} // namespace hohmodar::forms
