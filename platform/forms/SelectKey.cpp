#include "platform/forms/SelectKey.h"

#include "platform/forms/Application.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Toolbar.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {

// Enter (the main keyboard's or the keypad's) that reached the window because no control used
// it: the window's Select.
class EnterKey : public QObject {
public:
    explicit EnterKey(QWidget* top) : QObject(top), top_(top) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != top_.data() || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || IsEnding())
            return false;
        if (!RunSelectCommand(top_))
            return false;
        key->accept();
        return true;
    }

private:
    QPointer<QWidget> top_;
};

} // namespace

bool RunSelectCommand(QWidget* top)
{
    if (!top)
        return false;
    const Form* window = FormOf(top);
    // Only the window's own bar: a window holding others (the main window) has theirs inside it.
    for (auto* bar : top->findChildren<Toolbar*>(QStringLiteral("TB_MDI"))) {
        const int position = bar->position(QStringLiteral("Select"));
        if (position > 0 && FormOf(bar) == window && bar->isVisibleTo(top) && bar->click(position))
            return true;
    }
    return false;
}

void SelectOnEnter(QWidget* top)
{
    if (!top)
        return;
    for (auto* bar : top->findChildren<Toolbar*>(QStringLiteral("TB_MDI")))
        if (QAction* select = bar->action(bar->position(QStringLiteral("Select"))))
            select->setIconText(QStringLiteral("&Select"));
    top->installEventFilter(new EnterKey(top));
    // A list reports its keys before it acts on them: Enter taken here reaches no double click.
    for (auto* grid : top->findChildren<Grid*>())
        QObject::connect(grid, &Grid::KeyDown, top, [top](int& KeyCode, int Shift) {
            if (KeyCode == vbKeyReturn && Shift == 0 && RunSelectCommand(top))
                KeyCode = 0;
        });
}

} // namespace forms
