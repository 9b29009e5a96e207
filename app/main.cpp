/*
 * Starts the program. It checks for a display, fixes the code page, creates the application,
 * builds the shared context and the main and about windows, then runs the event loop.
 */
#include <cstdio>
#include <cstdlib>

#include "about/rekl.h"
#include "core/CPFix.h"
#include "app/application.h"
#include "app/display_check.h"
#include "widgets/pictures.h"
#include "app/program_context.h"
#include "app/selvinoranecdot.h"

int main(int argc, char** argv)
{
    using namespace hohmodar;
    if (!DisplayAvailable(ProcessEnvironment)) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage());
        // Exits with status 1 before any Qt object exists.
        return 1;
    }
    // Before any window: every caption and every data text converts with this code page.
    FixCodePage();
    Application application(argc, argv);
    application.setWindowIcon(QIcon(QString::fromLatin1(kApplicationIcon)));

    // Declared before the windows, so it is destroyed after the main window, which keeps a
    // reference to it.
    ProgramContext context = ApplicationContext();
    TForm1 form1(context);
    TForm2 form2(context.shellOpen, &form1);
    // The main window gets the about window before it is shown.
    form1.SetAboutWindow(&form2);
    form1.show();
    return application.exec();
}
