#include "platform/forms/ControlEvents.h"

#include "platform/forms/Application.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace forms {

namespace {

// The original's KeyAscii of a typed key: control characters for Backspace, Enter, Esc and
// Ctrl+letter, else the character; 0 for keys that type nothing.
int KeyAsciiOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString text = e->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// The original's KeyCode (virtual key) of a pressed key.
int KeyCodeOf(const QKeyEvent* e)
{
    const int key = e->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return key;   // Qt uses the same codes for letters, digits and the space bar
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int ShiftOf(const QKeyEvent* e)
{
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (e->modifiers() & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (e->modifiers() & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

// One handler for one event kind of one control; lives as the control's child. Returns true
// from the filter only where the handler discarded a key.
class EventHook : public QObject {
public:
    using Filter = std::function<bool(QEvent*)>;
    EventHook(QWidget* control, Filter filter) : QObject(control), filter_(std::move(filter)) {}
    bool eventFilter(QObject*, QEvent* event) override { return filter_(event); }

private:
    Filter filter_;
};

void Install(QWidget* control, EventHook::Filter filter, bool alsoViewport = false)
{
    if (!control)
        return;
    auto* hook = new EventHook(control, std::move(filter));
    control->installEventFilter(hook);
    // Mouse events of lists and multi-line boxes arrive at their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control); area && alsoViewport)
        area->viewport()->installEventFilter(hook);
}

} // namespace

void onClick(QWidget* control, const QString& routine, std::function<void()> handler)
{
    Install(control, [control, routine, handler](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && control->rect().contains(m->position().toPoint()))
                Guard(routine, handler);
        }
        return false;
    }, true);
}

void onDblClick(QWidget* control, const QString& routine, std::function<void()> handler)
{
    Install(control, [routine, handler](QEvent* e) {
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            Guard(routine, handler);
        return false;
    }, true);
}

namespace {
// A message box or a menu taking the focus, or the window losing or regaining activation, is not
// the user entering or leaving the control.
// A control being destroyed gives its focus up as well: that is no user leaving it, and by then
// the control is no longer the kind it was made as, so its handler must not run.
void onFocusChange(QWidget* control, QEvent::Type type, const QString& routine, std::function<void()> handler)
{
    const QMetaObject* made = control ? control->metaObject() : nullptr;
    Install(control, [control, made, type, routine, handler](QEvent* e) {
        if (e->type() == type && control->metaObject() == made) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                Guard(routine, handler);
        }
        return false;
    });
}
} // namespace

void onGotFocus(QWidget* control, const QString& routine, std::function<void()> handler)
{
    onFocusChange(control, QEvent::FocusIn, routine, std::move(handler));
}

void onLostFocus(QWidget* control, const QString& routine, std::function<void()> handler)
{
    onFocusChange(control, QEvent::FocusOut, routine, std::move(handler));
}

void onKeyPress(QWidget* control, const QString& routine, std::function<void(int& KeyAscii)> handler)
{
    Install(control, [routine, handler](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        int keyAscii = KeyAsciiOf(static_cast<QKeyEvent*>(e));
        if (keyAscii == 0)
            return false;
        Guard(routine, [&] { handler(keyAscii); });
        return keyAscii == 0;
    });
}

void onKeyDown(QWidget* control, const QString& routine, std::function<void(int& KeyCode, int Shift)> handler)
{
    Install(control, [routine, handler](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        int keyCode = KeyCodeOf(k);
        if (keyCode == 0)
            return false;
        Guard(routine, [&] { handler(keyCode, ShiftOf(k)); });
        return keyCode == 0;
    });
}

void SendGotFocus(QWidget* control)
{
    if (!control)
        return;
    control->setFocus(Qt::TabFocusReason);
    if (control->hasFocus())
        return;   // the window is active: Qt delivered the focus itself
    // Offscreen or in an inactive window the focus moves without events: send the one a user's
    // move would have sent.
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &event);
}

void SendLostFocus(QWidget* control)
{
    if (!control)
        return;
    if (control->hasFocus()) {
        control->clearFocus();   // Qt sends the focus-out itself
        return;
    }
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &event);
}

} // namespace forms
