/*
 * Helpers that create form controls and wire them up: a hidden data control, a lookup combo bound
 * to a row's column, grids built from column specs with editing rights, and command toolbars that
 * send button keys to handlers. Enter-key shortcuts click a button or a toolbar key. Each helper
 * passes the given parent to the control's constructor.
 */
#include "platform/forms/Builders.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"

#include <QAbstractButton>
#include <QPointer>
#include <map>
#include <memory>

namespace forms {

DataControl* MakeHiddenDataControl(QWidget* parent, const QString& name)
{
    auto* dc = new DataControl(parent);
    setControlName(dc, name);
    dc->setVisible(false);
    return dc;
}

DataCombo* MakeLookupCombo(QWidget* parent, DataControl* source, const QString& listField, const QString& boundColumn,
                           DataControl* row, const QString& column)
{
    auto* combo = new DataCombo(parent);
    combo->setRowSource(source);
    combo->setListField(listField);
    combo->setBoundColumn(boundColumn);
    // Bind shows the current row's value at once, so it runs after the row source, list field and
    // bound column are set.
    Bind(combo, row, column);
    return combo;
}

void AddColumns(Grid* grid, const GridColumns& columns)
{
    for (const GridColumnSpec& c : columns) {
        const QString caption = QString::fromUtf8(c.caption);
        // A spec without a field binds the column named by its caption (caption "Name", field null
        // gives field "Name"). A null format becomes an empty one.
        GridColumn& column = grid->AddColumn(caption, c.field ? QString::fromUtf8(c.field) : caption, c.widthTwips,
                                             c.format ? QString::fromUtf8(c.format) : QString());
        if (!c.visible)
            column.setVisible(false);
    }
}

Grid* MakeGrid(QWidget* parent, const QString& name, DataControl* source, const GridColumns& columns,
               GridEditing editing)
{
    auto* grid = new Grid(parent);
    setControlName(grid, name);
    if (source)
        grid->setDataSource(source);
    AddColumns(grid, columns);
    // ReadOnly allows no update, add or delete, and Full allows all three. Any other value allows
    // update only.
    grid->setAllowUpdate(editing != GridEditing::ReadOnly);
    grid->setAllowAddNew(editing == GridEditing::Full);
    grid->setAllowDelete(editing == GridEditing::Full);
    return grid;
}

Toolbar* buildCommandToolbar(QWidget* parent, const QString& routine, std::initializer_list<ToolbarCommand> buttons)
{
    auto* bar = new Toolbar(parent);
    // The map is shared with the click lambda so it lives as long as the connection. A button
    // without a command is still added, but clicking it does nothing.
    auto commands = std::make_shared<std::map<QString, std::function<void()>>>();
    for (const ToolbarCommand& b : buttons) {
        const QString key = QString::fromUtf8(b.key);
        bar->addSeparator();
        bar->addButton(key, b.toolTip ? QString::fromUtf8(b.toolTip) : QString(), b.visible);
        if (b.command)
            (*commands)[key] = b.command;
    }
    // The connection's context is `parent`, so the lambda is dropped with it. Each command runs
    // under Guard with `routine`, so an error is reported and does not escape the signal.
    QObject::connect(bar, &Toolbar::ButtonClick, parent, [routine, commands](int, const QString& key) {
        auto it = commands->find(key);
        if (it != commands->end())
            Guard(routine, it->second);
    });
    return bar;
}

namespace {

void OnEnter(QWidget* box, std::function<void()> run)
{
    onKeyPress(box, box->objectName() + QStringLiteral("_KeyPress"), [run = std::move(run)](int& KeyAscii) {
        if (KeyAscii != vbKeyReturn)
            return;
        // Zeroing KeyAscii swallows Return before the action runs. Every other key passes through
        // unchanged.
        KeyAscii = 0;
        run();
    });
}

} // namespace

void runOnEnter(QWidget* box, QAbstractButton* button)
{
    QPointer<QAbstractButton> target = button;
    OnEnter(box, [target] {
        // Clicks only when the button still exists, is enabled and is visible, as a user's click
        // would require.
        if (target && target->isEnabled() && target->isVisible())
            target->click();
    });
}

void runOnEnter(QWidget* box, Toolbar* bar, const QString& key)
{
    QPointer<Toolbar> target = bar;
    OnEnter(box, [target, key] {
        if (target)
            target->clickKey(key);
    });
}

void setToolbarKeyVisible(Toolbar* bar, const QString& key, bool visible)
{
    // Position 0 means the key is not on the bar, and then nothing changes.
    if (const int position = bar->position(key))
        bar->setButtonVisible(position, visible);
}

bool toolbarKeyVisible(const Toolbar* bar, const QString& key)
{
    const int position = bar->position(key);
    return position != 0 && bar->buttonVisible(position);
}

} // namespace forms
