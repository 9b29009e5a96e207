// Draws the main window showing the day report of a fixed day, for the README: the program's own window
// and command on the data packs of one folder, with the clock at 9 May 2026 10:00 and Russian regional
// settings, so that the same build and fonts give the same picture.
//
//   make_screenshot DATA_FOLDER OUTPUT.png
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/application.h"
#include "app/program_context.h"
#include "app/selvinoranecdot.h"
#include "core/CPFix.h"

int main(int argc, char** argv)
{
    using namespace hohmodar;
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_screenshot DATA_FOLDER OUTPUT.png\n");
        return 2;
    }
    FixCodePage();
    Application application(argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;

    ProgramContext context;
    context.dataFiles = FileLookup(std::filesystem::path(argv[1]));
    // The setting and the export stay in the scratch folder; no link opens a browser.
    const std::filesystem::path scratchPath = scratch.path().toStdString();
    context.settingsFile = scratchPath / "hohmodar.ini";
    context.statementFile = scratchPath / "anec.sql";
    context.clock = std::make_unique<FixedClock>(LocalDateTime{Date{2026, 5, 9}, 10, 0, 0, 0});
    context.regionalSettings = RussianRegionalSettings();
    context.shellOpen = [](QWidget*, const QString&, int) {};

    TForm1 form(context);
    form.show();
    form.Button1Click(nullptr);
    int status = 1;
    // Once the window system has shown and painted the window.
    QTimer::singleShot(1000, &form, [&] {
        status = form.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
        form.close();
    });
    application.exec();
    return status;
}
