#pragma once
// Two windows (or two programs) on one row: when a column a window is about to store was stored
// by someone else since the window read it, the save stops and asks, naming the field, whether
// the window's value is kept or the stored one taken. Nothing is overwritten without the user's
// answer; columns only one of them changed are merged without a word.
//
// Usage (before the update of a data control's row, the bound edits written into it):
//   const bool taken = forms::SettleStoredChanges(*rs);
//   rs->Update();
//   if (taken) ...                     // the boxes show the row again: the stored values taken
#include "platform/dao/LoadedRow.h"

#include <QString>

namespace dao { class Recordset; }

namespace forms {

// The question, through the message presenter: true keeps the window's value (Yes), false takes
// the stored one (No). `field` names the column as the user knows it; the stored value and the
// window's are shown (long texts cut), none when `change` holds neither (a choice of keys).
bool KeepYourValue(const QString& field, const dao::StoredChange& change);

// Asks about each column of the edit of the current row of `rs` that someone else stored since
// `rs` read the row; a stored value taken leaves the edit (it is not written) and is what the row
// holds now. True when any stored value was taken.
bool SettleStoredChanges(dao::Recordset& rs);

} // namespace forms
