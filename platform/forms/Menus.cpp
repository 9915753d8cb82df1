/*
 * Builds menu bars whose titles, submenus, items and separators carry their design names, so they
 * can later be found and clicked by name and index. Every click handler runs inside Guard under
 * the name "<name>_Click". ClickMenu performs a click in code, but only on an item whose own flags
 * and every enclosing menu's title are visible and enabled.
 */
#include "platform/forms/Menus.h"

#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace forms {

namespace {

// The routine name handed to Guard, e.g. "mnuFile" gives "mnuFile_Click".
QString Routine(const QString& name) { return name + QStringLiteral("_Click"); }

QMenu* NamedMenu(QMenu* m, const QString& name)
{
    m->setObjectName(name);
    // The title's action carries the name too, so FindMenuItem finds a title or submenu by name.
    m->menuAction()->setObjectName(name);
    return m;
}

// An item is usable when it and every menu above it are visible and enabled.
bool Usable(QAction* a)
{
    if (!a->isVisible() || !a->isEnabled())
        return false;
    QMenu* own = a->menu<QMenu*>();
    // For a submenu the search starts at the menu holding it; the walk stops at the first parent
    // that is not a QMenu, such as the bar.
    QObject* above = own ? own->parent() : a->parent();
    for (auto* m = qobject_cast<QMenu*>(above); m; m = qobject_cast<QMenu*>(m->parent()))
        if (!m->menuAction()->isVisible() || !m->menuAction()->isEnabled())
            return false;
    return true;
}

} // namespace

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    return NamedMenu(bar->addMenu(caption), name);
}

QMenu* addSubMenu(QMenu* menu, const QString& name, const QString& caption)
{
    return NamedMenu(menu->addMenu(caption), name);
}

QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> onClick,
                     const QKeySequence& shortcut)
{
    QAction* a = menu->addAction(caption);
    setControlName(a, name);
    a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, a, [name, onClick] {
        if (onClick)
            Guard(Routine(name), onClick);
    });
    return a;
}

QAction* addMenuItem(QMenu* menu, const QString& name, int index, const QString& caption,
                     std::function<void(int)> onClick, const QKeySequence& shortcut)
{
    QAction* a = menu->addAction(caption);
    setControlName(a, name, index);
    a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, a, [name, index, onClick] {
        if (onClick)
            Guard(Routine(name), [&] { onClick(index); });
    });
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
    // aboutToShow comes with every click on the title, before the items drop down.
    QObject::connect(m, &QMenu::aboutToShow, m, [name, onClick] {
        if (onClick)
            Guard(Routine(name), onClick);
    });
    return m;
}

QAction* addActingTitle(QMenuBar* bar, const QString& name, const QString& caption, std::function<void()> onClick)
{
    QAction* a = bar->addAction(caption);
    setControlName(a, name);
    QObject::connect(a, &QAction::triggered, a, [name, onClick] {
        if (onClick)
            Guard(Routine(name), onClick);
    });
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
    if (!a || a->isSeparator() || !Usable(a))
        return false;
    if (QMenu* menu = a->menu<QMenu*>())
        emit menu->aboutToShow();   // the title clicked: its menu is about to drop down
    else
        a->trigger();
    return true;
}

} // namespace forms
