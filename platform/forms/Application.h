#pragma once
// Program-wide state of the windowing layer: the application title, the main window and its MDI
// area, "End", the closing flag, DoEvents, and the last-resort guard around event handlers.
//
// Usage:
//   forms::setMainWindow(mainWindow, mdiArea);   // once, by the main window's load
//   forms::Guard("cmdOK_Click", [&] { ... });    // a handler that must never let an error out
//   forms::End();                                 // File > Exit: ends at once, no handlers run
#include <QString>
#include <functional>

class QWidget;
class QMdiArea;

namespace forms {

// The title of message boxes that are given none.
QString AppTitle();

// The main window (owner of every top-level window) and its MDI area (home of MDI children).
// Either may be null (tests without a main window): children then become top-level windows.
void setMainWindow(QWidget* mainWindow, QMdiArea* mdiArea);
QWidget* mainWindow();
QMdiArea* mdiArea();

// "End": the program stops at once. No QueryUnload/Unload handler runs, no data control writes
// back, nothing is saved. Sets the ending flag, hides every window without events and calls the
// terminator (default: leave every event loop and quit). The caller returns right after.
void End();
bool IsEnding();
// Replaces the terminator (tests record that End ran instead of quitting the test program).
std::function<void()> setTerminator(std::function<void()> terminator);

// True while the main window unloads every window (handlers skip work that only makes sense
// while the program goes on, e.g. reopening the current project).
bool IsClosing();
void setClosing(bool closing);

// Lets pending events run (the original's DoEvents); handlers must tolerate re-entrancy.
void DoEvents();

// Runs an event handler so that no exception ever leaves it: a vb::Error or any other exception
// is reported through the reporter under `routine`. Returns false when the handler failed.
bool Guard(const QString& routine, const std::function<void()>& handler);
// The reporter of errors that reached a Guard (default: the shared error-box shape
// "Error in routine " R CRLF CRLF D CRLF N, critical icon). The application installs its own.
using ErrorReporter = std::function<void(const QString& routine, int number, const QString& description)>;
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Clears the ending and closing flags (between tests).
void ResetApplicationState();

} // namespace forms
