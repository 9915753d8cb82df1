// Program entry: the application object, then start-up; the run continues in the main window.
#include "app/AppInit.h"
#include "platform/forms/StandardIcons.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    forms::UseProgramStyle();
    // The main window ends the program itself when it closes (after every window has unloaded);
    // message boxes shown before it appears must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!AppInit::Main())
        return 1;
    const int code = QApplication::exec();
    // Every way out ends the event loop: the database is closed whole here.
    AppInit::Shutdown();
    return code;
}
