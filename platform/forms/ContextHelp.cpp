// F1 anywhere in the program: the help topic of the focused control or of its window.
#include "platform/forms/Form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace forms {

namespace {

ContextHelpHandler gContextHelp;

// F1 is caught once for the whole program, whatever window has the focus (modal ones included).
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !gContextHelp)
            return false;
        QWidget* focus = QApplication::focusWidget();
        const int32_t id = ContextHelpID(focus ? focus : static_cast<QWidget*>(watched));
        ContextHelpHandler handler = gContextHelp;
        handler(id);
        return true;
    }
};

void InstallHelpKey()
{
    static QPointer<HelpKeyFilter> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new HelpKeyFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace

ContextHelpHandler setContextHelpHandler(ContextHelpHandler handler)
{
    InstallHelpKey();
    std::swap(gContextHelp, handler);
    return handler;
}

int32_t ContextHelpID(const QWidget* control)
{
    Form* form = FormOf(control);
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (form && w == form->widget())
            break;
        const int32_t id = w->property("HelpContextID").toInt();
        if (id > 0)
            return id;
    }
    return form ? form->FormHelpContextID() : 0;
}

} // namespace forms
