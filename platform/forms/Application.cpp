/*
 * Keeps the windowing layer's program-wide state in file-local globals: the main window and MDI
 * area, the ending and closing flags, the terminator and the error reporter. End, Guard and the
 * setters read or swap these. ResetApplicationState clears only the two flags and leaves the
 * window pointers, terminator and reporter as installed.
 */
#include "platform/forms/Application.h"

#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {
// A QPointer turns null when its widget is destroyed, so mainWindow() and mdiArea() return null
// after that instead of a dangling pointer.
QPointer<QWidget> gMainWindow;
QPointer<QMdiArea> gMdiArea;
bool gEnding = false;
bool gClosing = false;
std::function<void()> gTerminator;
ErrorReporter gReporter;
} // namespace

QString AppTitle() { return QStringLiteral("Tessamere"); }

void setMainWindow(QWidget* mainWindow, QMdiArea* area)
{
    gMainWindow = mainWindow;
    gMdiArea = area;
}
QWidget* mainWindow() { return gMainWindow; }
QMdiArea* mdiArea() { return gMdiArea; }

void End()
{
    // The flag is set before any window is hidden, so code that checks IsEnding while the windows
    // hide already sees it.
    gEnding = true;
    for (Form* form : LoadedForms())
        form->Hide();   // no handler runs; waiting modal shows return
    if (gTerminator)
        gTerminator();
    else
        QCoreApplication::exit(0);
}
bool IsEnding() { return gEnding; }
std::function<void()> setTerminator(std::function<void()> terminator)
{
    // The swap hands back the previous terminator so that a test can restore it. An empty
    // terminator makes End fall back to QCoreApplication::exit(0).
    std::swap(gTerminator, terminator);
    return terminator;
}

bool IsClosing() { return gClosing; }
void setClosing(bool closing) { gClosing = closing; }

void DoEvents() { QCoreApplication::processEvents(); }

namespace {
// The shared error box's shape, used until the application installs its own reporter.
void DefaultReport(const QString& routine, int number, const QString& description)
{
    MsgBox(QStringLiteral("Error in routine ") + routine + QStringLiteral("\r\n\r\n") + description
               + QStringLiteral("\r\n") + QString::number(number),
           vbCritical, QString());
}

void Report(const QString& routine, int number, const QString& description)
{
    // Uses the installed reporter, or DefaultReport when none is set. Any exception the reporter
    // raises is swallowed here.
    try {
        (gReporter ? gReporter : DefaultReport)(routine, number, description);
    } catch (...) {
        // Reporting an error must never fail in turn.
    }
}
} // namespace

bool Guard(const QString& routine, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const vb::Error& e) {
        Report(routine, e.Number(), e.Description());
    } catch (const std::exception& e) {
        Report(routine, 0, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Report(routine, 0, QStringLiteral("Unknown error"));
    }
    // Reached only after the error has been passed to Report.
    return false;
}

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    std::swap(gReporter, reporter);
    return reporter;
}

void ResetApplicationState()
{
    gEnding = false;
    gClosing = false;
}

} // namespace forms
