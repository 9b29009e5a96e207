/*
 * Holds what the window tests share. A global test environment creates the application, on the
 * offscreen platform unless one is already chosen, and sends error reports into ReportedErrors
 * instead of a message box. TestContext builds program contexts with a fixed clock and a shell
 * that records its calls. WhenModal polls for a modal widget from a timer, so a test can act
 * inside a dialog's own event loop. The rest are small window, file and text helpers.
 */
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>

#include <fstream>
#include <random>
#include <sstream>

#include "core/CPFix.h"
#include "app/application.h"
#include "core/narrow_text.h"

namespace hohmodar::test {
namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A platform chosen from outside is kept; otherwise the tests run without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        FixCodePage();
        // Static because the application object keeps using argc and argv for its whole life.
        static int argc = 1;
        static char name[] = "hohmodar_tests";
        static char* argv[] = {name, nullptr};
        application_ = new Application(argc, argv);
        application_->SetErrorPresenter([](QWidget*, const QString& caption, const QString& text) {
            ReportedErrors().push_back({caption, text});
        });
    }
    void TearDown() override
    {
        delete application_;
        application_ = nullptr;
    }

private:
    Application* application_ = nullptr;
};

// Registration hands the environment to the test framework, which runs SetUp before the first test
// and TearDown after the last.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

std::vector<ReportedError>& ReportedErrors()
{
    // One list for the whole run; tests clear it themselves.
    static std::vector<ReportedError> errors;
    return errors;
}

ProgramContext TestContext(const std::filesystem::path& dataFolder, const std::filesystem::path& scratch,
                           std::vector<ShellCall>* shellCalls)
{
    ProgramContext context;
    context.dataFiles = FileLookup(dataFolder);
    context.settingsFile = scratch / "hohmodar.ini";
    context.statementFile = scratch / "sql" / "anec.sql";
    context.clock = std::make_unique<FixedClock>(LocalDateTime{Date{2024, 3, 15}, 12, 0, 0, 0});
    context.regionalSettings = RussianRegionalSettings();
    context.shellOpen = [shellCalls](QWidget* owner, const QString& url, int showCommand) {
        // When shellCalls is null, calls are dropped without record.
        if (shellCalls != nullptr)
            shellCalls->push_back({owner, url, showCommand});
    };
    return context;
}

std::filesystem::path FixtureFolder(const std::string& name)
{
    return std::filesystem::path(HOHMODAR_FIXTURES_DIR) / "app" / name;
}

void WhenModal(std::function<void(QWidget*)> act, int timeoutMs)
{
    // Parented to the application so it outlives this call; it deletes itself once it has
    // finished.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QElapsedTimer waited;
    waited.start();
    // waited is copied with its start time, so elapsed counts from the call to WhenModal.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act), waited, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling every 10 ms until a modal widget shows or the time runs out.
        if (modal == nullptr && waited.elapsed() <= timeoutMs)
            return;
        // Stopped before act, so act runs at most once even if it starts a nested event loop.
        timer->stop();
        timer->deleteLater();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal window came up";
            return;
        }
        act(modal);
    });
    timer->start();
}

bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    // False if the window system did not activate the window within the wait's default time.
    return QTest::qWaitForWindowActive(window);
}

std::filesystem::path SaveScreenshot(QWidget* widget, const std::string& name)
{
    const std::filesystem::path folder(HOHMODAR_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    widget->grab().save(QString::fromStdString(file.string()), "PNG");
    return file;
}

std::string Narrow(const char* utf8)
{
    return Utf8ToNarrow(utf8);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace hohmodar::test
