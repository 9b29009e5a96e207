/*
 * Tests the anecs_show setting held in context.anecdotesShown: how it is loaded from the settings
 * file at start, changed through the Показ анекдотов dialog and written back when the window
 * closes. ProgramRun builds a TForm1 over a test context whose settings file the test chooses.
 * Start shows and activates the form, Answer runs the dialog with typed text, and Close leads to
 * the write. Further cases cover unparsable stored values and answers, cancelling, windows that
 * are never activated, and settings files that cannot be written.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest/QTest>

#include <unistd.h>

#include "about/rekl.h"
#include "anecdotes/anecdotes_setting.h"
#include "app/selvinoranecdot.h"
#include "app/setting_dialog.h"
#include "gui_support.h"

using namespace hohmodar;
using namespace hohmodar::test;

namespace {

// One run of the program over a settings file: start, activate, and close at the end.
class ProgramRun {
public:
    // The form is built in the body, after settingsFile is set, because it is created from the
    // context as it stands at that moment.
    explicit ProgramRun(const std::filesystem::path& settingsFile)
    {
        context.settingsFile = settingsFile;
        form = std::make_unique<TForm1>(context);
    }
    bool Start() { return ShowActive(form.get()); }
    void Close() { form->close(); }

    // Chooses "Показ анекдотов", types text and accepts.
    void Answer(const QString& text)
    {
        // The handler is set up before the trigger, because the dialog runs modally inside trigger
        // and the test gets no chance to act once it is open.
        WhenModal([text](QWidget* modal) {
            auto* dialog = dynamic_cast<SettingDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->Field()->setText(text);
            // Return presses the default Да button and so accepts the typed text.
            QTest::keyClick(dialog->Field(), Qt::Key_Return);
        });
        form->N9->trigger();
    }

    TempFolder data;
    ProgramContext context = TestContext(data.Path(), data.Path(), nullptr);
    std::unique_ptr<TForm1> form;
};

std::string SettingsText(std::int32_t value)
{
    // The exact text the program writes, a [--] section with one key and CR LF line ends; tests
    // compare whole files against it.
    return "[--]\r\nanecs_show=" + std::to_string(value) + "\r\n";
}

} // namespace

TEST(Setting, FirstRunStartsAtOneAndWritesTheFileAtClose)
{
    TempFolder folder;
    const auto file = folder.Path() / "hohmodar.exe.ini";
    ProgramRun run(file);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.context.anecdotesShown, 1);
    run.Close();
    const std::string text = ReadFile(file);
    EXPECT_NE(text.find("[--]\r\nanecs_show=1"), std::string::npos) << text;
    // The settings file name is the program's full file name with .ini appended.
    EXPECT_EQ(SettingsFileOf("/opt/hohmodar/hohmodar.exe"), std::filesystem::path("/opt/hohmodar/hohmodar.exe.ini"));
}

TEST(Setting, StartLoadsTheStoredValue)
{
    struct Case {
        const char* stored;
        std::int32_t loaded;
    };
    // Stored values may be decimal, 0x or $ hexadecimal, or signed: 0x1F and $1F both give 31,
    // while text that does not parse, and an empty value, give 1.
    const Case cases[] = {{"5", 5}, {"0x1F", 31}, {"$1F", 31}, {"-2", -2}, {"abc", 1}, {"", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempFolder folder;
        const auto file = folder.Path() / "hohmodar.ini";
        WriteFile(file, std::string("[--]\r\nanecs_show=") + c.stored + "\r\n");
        ProgramRun run(file);
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(run.context.anecdotesShown, c.loaded);
    }
}

TEST(Setting, DialogAnswersBecomeTheSettingAndAreWrittenAtClose)
{
    struct Case {
        const char* answer;
        std::int32_t value;
    };
    const Case cases[] = {
        {"3", 3},      {"", 1},          {"0", 0},         {"-2", -2}, {" 7", 7}, {"7 ", 1}, {"2147483647", 2147483647},
        {"2147483648", 1}, {"$10", 16}, {"12abc", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TempFolder folder;
        const auto file = folder.Path() / "hohmodar.ini";
        ProgramRun run(file);
        ASSERT_TRUE(run.Start());
        run.Answer(QString::fromUtf8(c.answer));
        EXPECT_EQ(run.context.anecdotesShown, c.value);
        run.Close();
        // The written value is the one that was set, including the 1 given for rejected answers.
        EXPECT_EQ(ReadFile(file), SettingsText(c.value));
    }
}

TEST(Setting, DialogShowsTheValueSelectedCentredWithItsTexts)
{
    TempFolder folder;
    WriteFile(folder.Path() / "hohmodar.ini", SettingsText(42));
    ProgramRun run(folder.Path() / "hohmodar.ini");
    ASSERT_TRUE(run.Start());
    bool seen = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<SettingDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Настройка показа анекдотов"));
        // Room for the whole caption in the title bar, beside the icon and the close box.
        EXPECT_GE(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + 100);
        ASSERT_NE(dialog->findChild<QLabel*>(), nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>()->text(), QStringLiteral("Показывать в одно время:"));
        EXPECT_EQ(dialog->Field()->text(), QStringLiteral("42"));
        EXPECT_EQ(dialog->Field()->selectedText(), QStringLiteral("42"));
        EXPECT_EQ(dialog->Field()->maxLength(), 255);
        EXPECT_EQ(dialog->YesButton()->text(), QStringLiteral("Да"));
        EXPECT_TRUE(dialog->YesButton()->isDefault());
        EXPECT_EQ(dialog->CancelButton()->text(), QStringLiteral("Отмена"));
        // The dialog is centred on the screen's available area to within 2 pixels, which allows
        // for rounding.
        const QPoint offCentre = dialog->geometry().center() - dialog->screen()->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2);
        dialog->reject();
    });
    run.form->N9->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(run.context.anecdotesShown, 42);
}

TEST(Setting, CancelEscapeAndTheCloseBoxKeepTheValueWhateverWasTyped)
{
    struct Case {
        const char* name;
        std::function<void(SettingDialog*)> leave;
    };
    const Case cases[] = {
        {"Отмена", [](SettingDialog* d) { d->CancelButton()->click(); }},
        {"Escape", [](SettingDialog* d) { QTest::keyClick(d->Field(), Qt::Key_Escape); }},
        {"close box", [](SettingDialog* d) { d->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteFile(folder.Path() / "hohmodar.ini", SettingsText(3));
        ProgramRun run(folder.Path() / "hohmodar.ini");
        ASSERT_TRUE(run.Start());
        WhenModal([&c](QWidget* modal) {
            auto* dialog = dynamic_cast<SettingDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->Field()->setText(QStringLiteral("9"));
            c.leave(dialog);
        });
        run.form->N9->trigger();
        // Whichever way the dialog is left, the typed 9 is dropped and the stored 3 remains.
        EXPECT_EQ(run.context.anecdotesShown, 3);
    }
}

TEST(Setting, AnEnteredValueSurvivesLaterActivationsAndIsWrittenAtClose)
{
    TempFolder folder;
    const auto file = folder.Path() / "hohmodar.ini";
    WriteFile(file, SettingsText(5));
    ProgramRun run(file);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.context.anecdotesShown, 5);
    run.Answer(QStringLiteral("8"));

    // Back from another window, and back from the program's own modal about window.
    QWidget other;
    ASSERT_TRUE(ShowActive(&other));
    ASSERT_TRUE(ShowActive(run.form.get()));
    // The about window is handed to the form so that N7 shows it; the modal handler closes it at
    // once.
    TForm2 about(run.context.shellOpen, run.form.get());
    run.form->SetAboutWindow(&about);
    WhenModal([](QWidget* modal) { modal->close(); });
    run.form->N7->trigger();
    ASSERT_TRUE(ShowActive(run.form.get()));
    EXPECT_EQ(run.context.anecdotesShown, 8);

    run.form->N2->trigger(); // "Закрыть" saves as the close box does
    EXPECT_FALSE(run.form->isVisible());
    EXPECT_EQ(ReadFile(file), SettingsText(8));
}

TEST(Setting, AWindowClosedBeforeItsFirstActivationKeepsTheStoredValue)
{
    TempFolder folder;
    const auto file = folder.Path() / "hohmodar.ini";
    WriteFile(file, SettingsText(5));
    ProgramRun run(file);
    run.Close(); // never shown, so never activated
    // The file still says 5: a close that never loaded the setting does not replace the stored
    // value with 1.
    EXPECT_EQ(ReadFile(file), SettingsText(5));
}

// Without a window manager the window is never activated: the commands that need the setting load
// it first, and a value typed in the dialog is the one written at close.
TEST(Setting, AWindowThatIsNeverActivatedLoadsTheSettingBeforeItIsNeeded)
{
    TempFolder folder;
    const auto file = folder.Path() / "hohmodar.ini";
    WriteFile(file, SettingsText(3));
    {
        ProgramRun run(file);
        WriteFile(run.data / "anecs.dat", "[config]\r\ncount=1\r\n[data]\r\n0=joke\r\n");
        run.context.dataFolder = run.data.Path();
        run.form->Button2->click();
        EXPECT_EQ(run.context.anecdotesShown, 3);
        // Three anecdotes were shown, and the view holds three lines for each of them.
        EXPECT_EQ(run.form->View().Lines().size(), 3u * 3);
        EXPECT_NE(run.context.random.Next(), Random(0).Next()); // seeded, not left at 0
        run.Close();
    }
    EXPECT_EQ(ReadFile(file), SettingsText(3));
    {
        ProgramRun run(file);
        // No Start here: answering still loads the stored 3 first, and the typed 7 then replaces
        // it.
        run.Answer(QStringLiteral("7"));
        EXPECT_EQ(run.context.anecdotesShown, 7);
        run.Close();
    }
    EXPECT_EQ(ReadFile(file), SettingsText(7));
}

TEST(Setting, AnUnwritableSettingsFileClosesSilently)
{
    ReportedErrors().clear();
    TempFolder folder;
    // A folder that is a regular file stops the write even for root.
    const auto notAFolder = folder.Path() / "plain";
    WriteFile(notAFolder, "not a folder");
    {
        ProgramRun run(notAFolder / "hohmodar.ini");
        ASSERT_TRUE(run.Start());
        run.Answer(QStringLiteral("4"));
        run.Close();
        EXPECT_FALSE(run.form->isVisible());
    }
    // The regular file is untouched, the next start falls back to 1, and no error was reported at
    // any point.
    EXPECT_EQ(ReadFile(notAFolder), "not a folder");
    ProgramRun next(notAFolder / "hohmodar.ini");
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(next.context.anecdotesShown, 1);
    EXPECT_TRUE(ReportedErrors().empty());
}

TEST(Setting, AReadOnlySettingsFolderKeepsTheOldValueForTheNextStart)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    TempFolder folder;
    const auto settings = folder.Path() / "locked";
    std::filesystem::create_directory(settings);
    const auto file = settings / "hohmodar.ini";
    WriteFile(file, SettingsText(5));
    // Leaves the folder readable and searchable but not writable.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        ProgramRun run(file);
        ASSERT_TRUE(run.Start());
        run.Answer(QStringLiteral("9"));
        run.Close();
    }
    ProgramRun next(file);
    ASSERT_TRUE(next.Start());
    // The old 5 is still read after the failed write of 9.
    EXPECT_EQ(next.context.anecdotesShown, 5);
    // Restores write permission so that the temporary folder can be removed.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_all);
}
