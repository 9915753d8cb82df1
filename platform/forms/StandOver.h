#pragma once
// The boxes and dialogs the program waits for (message boxes, input boxes, file dialogs, the
// modal report preview) stand over the window the user is in, but no window owns them. A window
// that unloads deletes its widgets later, and that deferred delete runs in the next event loop
// at its level, which may be a box's own: a box owned by that window (its parent widget) would
// be freed while it still waits for the user. So such a box is made with no parent widget; it is
// made transient for the window in front (a guarded link, cleared when that window goes, so the
// box stays above it while both last) and centred over it.
//
// Usage:
//   QMessageBox box(QMessageBox::Warning, title, text);   // no parent widget
//   box.exec() -> forms::ExecOver(box);                   // over the window in front
#include <QPointer>

class QDialog;
class QObject;
class QWidget;

namespace forms {

// The window a box stands over: the modal window on top, else the active window, else the
// main window (each only while shown; a window unloading is hidden first); nullptr for none.
QWidget* WindowInFront();

// Runs `dialog` (which has no parent widget) modally over `over`'s window, centred over it, and
// returns what QDialog::exec returns. A dialog its caller resized keeps that size; any other is
// fitted to its contents.
int ExecOver(QDialog& dialog, QWidget* over);
inline int ExecOver(QDialog& dialog) { return ExecOver(dialog, WindowInFront()); }

} // namespace forms

namespace forms {

// The event loops the program waits in (a modal window's, a box's): while one runs, the widgets
// of a window that unloaded before it opened are not deleted; they go once the loops opened
// since have ended, back where the window unloaded. A deferred delete alone would run inside the
// first such loop, with a handler of that window (the one that opened it) still running. So too
// a window that unloads while a loop opened from it (in front, or holding the keyboard, as the
// loop opened) still runs: its widgets go once that loop has ended.
class WaitingLoop {
public:
    WaitingLoop();
    ~WaitingLoop();
    WaitingLoop(const WaitingLoop&) = delete;
    WaitingLoop& operator=(const WaitingLoop&) = delete;
};
// Deletes a window's outer widget later, as deleteLater does, but never inside a loop opened
// after this call (WaitingLoop).
void DeleteWhenBack(QObject* outer);

} // namespace forms
