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

int gLoops = 0;   // loops waiting now (WaitingLoop)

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
        if (event->type() != QEvent::DeferredDelete || gLoops <= loops_)
            return false;
        HeldDeletes().push_back({watched, loops_});
        return true;
    }

private:
    int loops_;
};

} // namespace

WaitingLoop::WaitingLoop() { ++gLoops; }

WaitingLoop::~WaitingLoop()
{
    --gLoops;
    auto& held = HeldDeletes();
    std::vector<QPointer<QObject>> again;
    std::erase_if(held, [&again](const Held& h) {
        if (h.loops < gLoops)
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
    auto* hold = new DeleteHold(gLoops);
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
