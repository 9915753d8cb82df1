#pragma once
// Building a window's controls in few words: a control named (and indexed) as it is made, a
// hidden data control, a grid from a table of column specs, handlers connected so that no error
// ever leaves them, and a toolbar whose buttons carry their own commands, found by key.
//
// A window's buildWidgets reads like its design:
//
//   TB_MDI = forms::buildCommandToolbar(top, "frmSelect_AE.TB_MDI_ButtonClick", {
//       {"New", "New record", [this] { NewRow(); }},
//       {"Select", nullptr, [this] { SelectIntoCaller(); }},
//       {"Close", nullptr, [this] { Unload(); }},
//   });
//   dcMain = forms::MakeHiddenDataControl(top, "dcMain");
//   ssGrdMain = forms::MakeGrid(top, "ssGrdMain", dcMain, {
//       {"AEID", "AEID", 900},
//       {"Consumer", "ConsumerName", 3000},
//       {"Rate", "Rate", 1200, "0.00"},
//   });                                                     // read-only list, last column stretched
//   auto* lblName = forms::Make<QLabel>(top, "lblName", "Name:");
//   auto* txtName = forms::Make<QLineEdit>(top, "txtName");
//   txtFields.add(TxtAuthor, forms::Make<QLineEdit>(top), "txtFields");   // arrays: ControlArray::add
//   forms::Handle(txtName, &QLineEdit::textChanged, top, "txtName_Change", [this] { txtName_Change(); });
//   forms::Handle(ssGrdMain, &forms::Grid::HeadClick, top, "ssGrdMain_HeadClick",
//                 [this](int col) { ssGrdMain_HeadClick(col); });
//
// Errors: a handler connected with Handle (or a toolbar command) that raises shows the shared
// error box "Error in routine <routine> ..." (the reporter the application installs, see
// forms::Guard) and the program goes on. A procedure whose design gives it its own trap keeps
// its own try/catch inside the handler; Handle then only catches what that trap lets through.
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Toolbar.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class QAbstractButton;

namespace forms {

class DataControl;
class Grid;

// ---------------------------------------------------------------------------------------------
// Named controls

// Gives `control` its design name (its objectName) and, for a member of a control array, its
// index; returns the control, so that it can be used inline.
template <class W>
W* Named(W* control, const QString& name, int index = -1)
{
    setControlName(control, name, index);
    return control;
}

// Makes a control of type W as a child of `parent`, named `name`. With a text, the text is the
// control's caption (labels, buttons, check boxes, option buttons) or title (frames); other
// controls are made empty. Members of a control array are added with ControlArray::add, which
// names and indexes them in one call: arr.add(index, forms::Make<QLineEdit>(parent), "txtFields").
template <class W>
W* Make(QWidget* parent, const QString& name = QString())
{
    auto* control = new W(parent);
    if (!name.isEmpty())
        setControlName(control, name);
    return control;
}
template <class W>
W* Make(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = new W(text, parent);
    setControlName(control, name);
    return control;
}
template <class W>
W* Make(QWidget* parent, const QString& name, const char* text)
{
    return Make<W>(parent, name, QString::fromUtf8(text));
}

// A data control that is never shown: it holds a window's rows for its grid, combos and bound
// boxes (the design's invisible data controls).
DataControl* MakeHiddenDataControl(QWidget* parent, const QString& name);

class DataCombo;
// A lookup combo over the rows of `source`, showing `listField` and choosing by `boundColumn`,
// bound (written back) to `column` of `row`.
DataCombo* MakeLookupCombo(QWidget* parent, DataControl* source, const QString& listField, const QString& boundColumn,
                           DataControl* row, const QString& column);

// ---------------------------------------------------------------------------------------------
// Grids from a table of columns

// One column of a grid: heading, field of the query, width in twips, Format pattern, shown.
struct GridColumnSpec {
    const char* caption = nullptr;
    const char* field = nullptr;   // null: the caption is the field
    int widthTwips = 1440;
    const char* format = nullptr;
    bool visible = true;
};
using GridColumns = std::vector<GridColumnSpec>;

// How a list may be changed through the grid itself.
enum class GridEditing {
    ReadOnly,   // a list: rows change elsewhere (pickers, browse lists)
    Editable,   // cells may be edited; rows are neither added nor deleted in the grid
    Full,       // cells edited, rows added and deleted in the grid
};

// Adds the columns to `grid` in order.
void AddColumns(Grid* grid, const GridColumns& columns);

// A grid named `name`, bound to `source` (may be null for an unbound grid), with the columns
// (none: the query's own columns) and the editing given; its last column stretches to the
// grid's width.
Grid* MakeGrid(QWidget* parent, const QString& name, DataControl* source, const GridColumns& columns,
               GridEditing editing = GridEditing::ReadOnly);

// ---------------------------------------------------------------------------------------------
// Guarded handlers

// Connects `signal` of `sender` to `handler` for as long as `context` lives (usually the
// window's top widget); every call runs under forms::Guard(routine), so an error raised in the
// handler shows the shared error box naming `routine` and never reaches Qt. The handler takes
// the signal's arguments, or none (QPushButton::clicked's bool is then dropped); reference
// arguments (KeyPress's KeyAscii, BeforeUpdate's Cancel) reach it as references.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection Handle(Sender* sender, Signal signal, QObject* context, const QString& routine,
                               Handler handler)
{
    return QObject::connect(sender, signal, context, [routine, handler = std::move(handler)](auto&&... args) {
        Guard(routine, [&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype((args))...>)
                handler(args...);
            else
                handler();
        });
    });
}

template <class Sender, class Signal, class Handler>
QMetaObject::Connection Handle(const QPointer<Sender>& sender, Signal signal, QObject* context, const QString& routine,
                               Handler handler)
{
    return Handle(sender.data(), signal, context, routine, std::move(handler));
}

// Connects every button of a command-button array to handler(index), guarded under `routine`.
template <class Button>
void HandleArrayClicks(const ControlArray<Button>& buttons, QObject* context, const QString& routine,
                       std::function<void(int Index)> handler)
{
    for (const auto& [index, button] : buttons) {
        const int i = index;
        QObject::connect(button, &Button::clicked, context, [routine, handler, i] { Guard(routine, [&] { handler(i); }); });
    }
}

// A menu command (menu items take a callable, not a signal) that runs under
// forms::Guard(routine), as a handler connected with Handle does:
//   forms::addMenuItem(mnuFile, "mnuExit", "E&xit", forms::GuardedCommand("mnuExit_Click", [this] { mnuExit_Click(); }));
inline std::function<void()> GuardedCommand(const QString& routine, std::function<void()> body)
{
    return [routine, body = std::move(body)] { Guard(routine, body); };
}

// The same for an indexed menu item array: body gets the item's index.
inline std::function<void(int)> GuardedIndexCommand(const QString& routine, std::function<void(int)> body)
{
    return [routine, body = std::move(body)](int index) { Guard(routine, [&] { body(index); }); };
}

// Enter in a search box runs the search as its button does: `button` is clicked (a disabled or
// hidden one does nothing) and the key is used up.
//   forms::runOnEnter(txtSearch, cmdFind(CmdFind));
void runOnEnter(QWidget* box, QAbstractButton* button);
// The same with the toolbar button of `key` (clicked as Toolbar::clickKey does).
void runOnEnter(QWidget* box, Toolbar* bar, const QString& key);

// ---------------------------------------------------------------------------------------------
// Toolbars that dispatch by key

// One button of a window's toolbar with the command it runs. Buttons are found by key
// (Toolbar::position(key), setKeyVisible), never by position.
struct ToolbarCommand {
    const char* key = nullptr;
    const char* toolTip = nullptr;   // null: the key
    std::function<void()> command{}; // null: the button does nothing
    bool visible = true;
};

// The toolbar of a child window (named "TB_MDI", a separator before each button, as
// buildChildToolbar): a click runs the button's command under forms::Guard(routine).
Toolbar* buildCommandToolbar(QWidget* parent, const QString& routine, std::initializer_list<ToolbarCommand> buttons);

// Shows or hides the button with this key (nothing happens for an unknown key).
void setToolbarKeyVisible(Toolbar* bar, const QString& key, bool visible);
bool toolbarKeyVisible(const Toolbar* bar, const QString& key);

} // namespace forms
