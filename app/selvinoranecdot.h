#pragma once
#include <QIcon>
#include <QMainWindow>

#include <string_view>
#include <vector>

#include "core/colors.h"
#include "core/report_view.h"

class QAction;
class QDialog;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace hohmodar {

namespace forms {
enum class Handler;
struct Component;
struct MenuItem;
} // namespace forms

class LinkLabel;
class PictureWidget;
class ReportViewWidget;
struct ProgramContext;

// The main window, built from its description (forms/main_form.h): the picture (or, from the first
// command on, the report view over it), the bar with the link label and the two command buttons, and
// the menu. Its handlers only hand the commands the program-wide objects; the commands themselves live
// in anecdotes/ and events/.
class TForm1 : public QMainWindow {
public:
    explicit TForm1(ProgramContext& context, QWidget* parent = nullptr);
    ~TForm1() override;

    // The about window that "О программе" shows.
    void SetAboutWindow(QDialog* form2) { form2_ = form2; }

    // The report view's content, which every command writes.
    ReportView& View() { return view_; }

    PictureWidget* Image1;
    QFrame* Panel1;
    QToolButton* Button1;
    QToolButton* Button2;
    ReportViewWidget* mem;
    QFrame* Panel2;
    LinkLabel* Label1;
    QMenuBar* MainMenu1;
    QMenu* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N5;
    QMenu* N6;
    QAction* N7;
    std::vector<QIcon> ImageList1;
    QMenu* N8;
    QAction* N9;
    QPushButton* Button3;
    QAction* N10;
    QAction* N11;

    void Button1Click(QObject* sender);
    void Button2Click(QObject* sender);
    void Image1Click(QObject* sender);
    void Label1Click(QObject* sender);
    void Label1MouseEnter(QObject* sender);
    void Label1MouseLeave(QObject* sender);
    void FormActivate(QObject* sender);
    void N2Click(QObject* sender);
    void N5Click(QObject* sender);
    void N4Click(QObject* sender);
    void N7Click(QObject* sender);
    void FormClose(QObject* sender);
    void N9Click(QObject* sender);
    void Button3Click(QObject* sender);
    void N10Click(QObject* sender);
    void N11Click(QObject* sender);

    void AddLine(std::string_view text, TColor color, bool bold);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createPanels();
    void createButtons();
    void createImageList();
    void createMenus();
    QAction* createAction(const forms::MenuItem& item);
    // Runs the described handler with the sender, reporting an error that leaves it.
    void Run(forms::Handler handler, QObject* sender);
    void LoadSettingOnce();

    ProgramContext& context_;
    ReportView view_;
    QDialog* form2_ = nullptr;
    bool settingLoaded_ = false; // FormActivate's load runs once: at the first activation or before
    bool placed_ = false;        // kept on the screen at the first show
};

// A menu caption exactly as written: an "&" in it stays a character and never marks an accelerator.
QString PlainMenuCaption(const QString& caption);

} // namespace hohmodar
