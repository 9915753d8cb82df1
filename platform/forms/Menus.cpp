#include "platform/forms/Menus.h"

#include "platform/forms/Controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace forms {

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}
QMenu* addSubMenu(QMenu* menu, const QString& name, const QString& caption)
{
    QMenu* m = menu->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}
QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> onClick,
                     const QKeySequence& shortcut)
{
    QAction* a = menu->addAction(caption);
    setControlName(a, name);
    a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, a, [onClick] { if (onClick) onClick(); });
    return a;
}
QAction* addMenuItem(QMenu* menu, const QString& name, int index, const QString& caption,
                     std::function<void(int)> onClick, const QKeySequence& shortcut)
{
    QAction* a = menu->addAction(caption);
    setControlName(a, name, index);
    a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, a, [onClick, index] { if (onClick) onClick(index); });
    return a;
}
QAction* addMenuSeparator(QMenu* menu, const QString& name, int index)
{
    QAction* a = menu->addSeparator();
    if (!name.isEmpty())
        setControlName(a, name, index);
    return a;
}
QMenu* addActingMenu(QMenuBar* bar, const QString& name, const QString& caption, std::function<void()> onClick)
{
    QMenu* m = addMenu(bar, name, caption);
    QObject::connect(m, &QMenu::aboutToShow, m, [onClick] { if (onClick) onClick(); });
    return m;
}
QAction* addActingTitle(QMenuBar* bar, const QString& name, const QString& caption, std::function<void()> onClick)
{
    QAction* a = bar->addAction(caption);
    setControlName(a, name);
    QObject::connect(a, &QAction::triggered, a, [onClick] { if (onClick) onClick(); });
    return a;
}

QAction* FindMenuItem(const QWidget* root, const QString& name, int index)
{
    if (!root)
        return nullptr;
    for (QAction* a : root->findChildren<QAction*>(name))
        if (index < 0 || ControlIndex(a) == index)
            return a;
    return nullptr;
}

bool ClickMenu(const QWidget* root, const QString& name, int index)
{
    QAction* a = FindMenuItem(root, name, index);
    if (!a || !a->isVisible() || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

} // namespace forms
