#pragma once
// Menus: named items (objectName = the design name), indexed item arrays whose handler gets
// the index, shortcuts, hidden versus greyed items, titles that act when clicked (run every
// time before the menu drops down) and titles without items whose click is the action.
//
// Usage (in a window's buildWidgets, or the main window):
//   QMenuBar* bar = new QMenuBar(top);                        // or QMainWindow::menuBar()
//   QMenu* mnuFile = forms::addMenu(bar, "mnuFile", "&File");
//   forms::addMenuItem(mnuFile, "mnuFileOptions", 0, "&New", [this](int i) { mnuFileOptions_Click(i); },
//                      QKeySequence("Ctrl+N"));
//   forms::addMenuSeparator(mnuFile, "mnuFileOptions", 3);
//   QMenu* mnuProject = forms::addActingMenu(bar, "mnuProject", "&Project", [this] { mnuProject_Click(); });
//   forms::addActingTitle(bar, "mnuLifeStage", "&Life History", [this] { mnuLifeStage_Click(); });
//   forms::FindMenuItem(top, "mnuFileOptions", 4)->setVisible(false);  // hidden, not greyed
#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace forms {

// A title (or submenu) with items.
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption);
QMenu* addSubMenu(QMenu* menu, const QString& name, const QString& caption);
// An item; with an index it belongs to the array `name` and the handler gets the index.
QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> onClick,
                     const QKeySequence& shortcut = QKeySequence());
QAction* addMenuItem(QMenu* menu, const QString& name, int index, const QString& caption,
                     std::function<void(int)> onClick, const QKeySequence& shortcut = QKeySequence());
// A separator line; named (and indexed) when the design names it.
QAction* addMenuSeparator(QMenu* menu, const QString& name = QString(), int index = -1);
// A title whose click runs `onClick` every time, before its items drop down.
QMenu* addActingMenu(QMenuBar* bar, const QString& name, const QString& caption, std::function<void()> onClick);
// A title without items whose click is the action.
QAction* addActingTitle(QMenuBar* bar, const QString& name, const QString& caption, std::function<void()> onClick);

// The menu item, title or submenu of `root` with this design name (and index); nullptr if none.
// For a title or submenu the returned action is its menu action.
QAction* FindMenuItem(const QWidget* root, const QString& name, int index = -1);
// Clicks an item or title as the user does. False (and nothing runs) when it does not exist,
// or it or a menu above it is hidden or greyed.
bool ClickMenu(const QWidget* root, const QString& name, int index = -1);

} // namespace forms
