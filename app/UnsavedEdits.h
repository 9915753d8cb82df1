#pragma once
// The values the user changed in a window's bound controls that its way out would not store: a
// window whose close stores nothing typed (the body-weight and measured-intake windows), or a
// control only Save writes (the statistics editor's boxes). Before such a window closes, by any
// way out (its Close, Escape, the close box, a Select that closes, the main window closing), it
// asks "Save the changes to this record?": Yes runs the window's save (a value it refuses keeps
// the window open), No lets the changes go, Cancel keeps the window. A window with nothing
// changed closes without a question. A control the user cannot change (locked, read-only,
// disabled) counts for nothing, whatever text it was given.
//
// Both data-entry bases ask from an unload check (app/RowLifecycle.h), so that every window built
// on them asks alike.
//
// Usage:
//   addUnloadCheck([this] { return UnsavedEdits::SettleBeforeClose(widget(), false, [this] { return Save(); }); });
//   ...
//   if (stored) UnsavedEdits::AcceptShown(widget());   // what the save stored is no longer a change
#include <functional>

class QWidget;

namespace UnsavedEdits {

// True when a bound control under `window` the user can change holds a value other than the
// row's and the close would not store it: any such control when `closeWritesBack` is false, else
// only a control bound to show (written by Save alone).
bool Any(const QWidget* window, bool closeWritesBack);

// The question before the window closes; true when the window may close. `save` stores the row
// and answers false when it refused (after its own message).
bool SettleBeforeClose(const QWidget* window, bool closeWritesBack, const std::function<bool()>& save);

// The values the bound controls under `window` show are the row's now (a save stored them).
void AcceptShown(const QWidget* window);

} // namespace UnsavedEdits
