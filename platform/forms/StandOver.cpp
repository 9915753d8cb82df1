#include "platform/forms/StandOver.h"

#include "platform/forms/Application.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace forms {

namespace {

// Where each loop waiting now (WaitingLoop) was opened from, outermost first: the window in front
// and the control with the keyboard when it opened.
struct OpenedFrom {
    QPointer<QWidget> front;
    QPointer<QWidget> focus;
};
std::vector<OpenedFrom>& Openers()
{
    static std::vector<OpenedFrom> openers;
    return openers;
}

// The loops waiting now.
int LoopsWaiting()
{
    return static_cast<int>(Openers().size());
}

// Whether a loop was opened from `outer` (one of its handlers waits for it).
bool IsOpenedFrom(const OpenedFrom& loop, const QObject* outer)
{
    const auto* widget = qobject_cast<const QWidget*>(outer);
    if (!widget)
        return false;
    return (loop.front && (loop.front == widget || widget->isAncestorOf(loop.front))) ||
           (loop.focus && widget->isAncestorOf(loop.focus));
}

struct Held {
    QPointer<QObject> outer;
    int loops;   // the loops running when it unloaded
};
std::vector<Held>& HeldDeletes()
{
    static std::vector<Held> held;
    return held;
}

// Keeps a deferred delete of the widget it watches from running inside a loop opened after the
// delete was asked for; the widget is asked for again once those loops have ended.
class DeleteHold : public QObject {
public:
    explicit DeleteHold(int loops) : loops_(loops) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete || LoopsWaiting() <= loops_)
            return false;
        HeldDeletes().push_back({watched, loops_});
        return true;
    }

private:
    int loops_;
};

} // namespace

WaitingLoop::WaitingLoop()
{
    Openers().push_back({WindowInFront(), QApplication::focusWidget()});
}

WaitingLoop::~WaitingLoop()
{
    Openers().pop_back();
    auto& held = HeldDeletes();
    std::vector<QPointer<QObject>> again;
    std::erase_if(held, [&again](const Held& h) {
        if (h.loops < LoopsWaiting())
            return false;
        again.push_back(h.outer);
        return true;
    });
    // Deleted once the handler that waited returns to its loop, as deleteLater does.
    for (const QPointer<QObject>& outer : again)
        if (outer)
            outer->deleteLater();
}

void DeleteWhenBack(QObject* outer)
{
    if (!outer)
        return;
    // A window unloading while a loop one of its handlers opened still waits (a box, the report
    // preview) is deleted once that loop has ended: the handler still runs under it.
    int loops = LoopsWaiting();
    const auto& openers = Openers();
    for (size_t i = 0; i < openers.size(); ++i) {
        if (IsOpenedFrom(openers[i], outer)) {
            loops = static_cast<int>(i);
            break;
        }
    }
    auto* hold = new DeleteHold(loops);
    hold->setParent(outer);
    outer->installEventFilter(hold);
    outer->deleteLater();
}

QWidget* WindowInFront()
{
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow(), mainWindow()})
        if (w && w->isVisible())
            return w->window();
    return nullptr;
}

int ExecOver(QDialog& dialog, QWidget* over)
{
    if (over) {
        over = over->window();
        dialog.winId();   // its native window, so that the transient link can be set
        if (dialog.windowHandle() && over->windowHandle())
            dialog.windowHandle()->setTransientParent(over->windowHandle());
        if (!dialog.testAttribute(Qt::WA_Resized))   // a size of its own (the preview) is kept
            dialog.adjustSize();
        dialog.move(over->frameGeometry().center() - dialog.rect().center());
    }
    const WaitingLoop waiting;
    return dialog.exec();
}

} // namespace forms
