#pragma once
#include "tests/support/temp_folder.h"
// What the window tests share: the application object on the offscreen platform, a recorder in
// place of the message box and of the shell, throw-away folders, and a hand for modal dialogs.
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program_context.h"

namespace hohmodar::test {

struct ReportedError {
    QString caption;
    QString text;
};

// Every error report shown since the last Clear, in order; nothing blocks on a message box.
std::vector<ReportedError>& ReportedErrors();

struct ShellCall {
    QWidget* owner;
    QString url;
    int showCommand;
};

// A context over a data folder, with a settings file and a statement file in scratch, a clock fixed
// at 15 March 2024 12:00 (a Friday), Russian regional settings and a shell that records its calls.
ProgramContext TestContext(const std::filesystem::path& dataFolder, const std::filesystem::path& scratch,
                           std::vector<ShellCall>* shellCalls);

// The fixture folder of the window tests.
std::filesystem::path FixtureFolder(const std::string& name);

// Calls act with the modal widget as soon as one is shown; runs act at most timeoutMs later.
void WhenModal(std::function<void(QWidget* modal)> act, int timeoutMs = 5000);

// Shows the window and waits until the window system has activated it.
bool ShowActive(QWidget* window);

// Saves the widget as a PNG in the build folder's screenshots and returns the file's path.
std::filesystem::path SaveScreenshot(QWidget* widget, const std::string& name);

// Narrow text in the program's code page from UTF-8 source text.
std::string Narrow(const char* utf8);

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

} // namespace hohmodar::test
