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
//
// A save that writes a row through a dao::LoadedRow (the row read again just before it writes):
//   forms::StoredChangeAnswers answers;               // one for the whole save, whatever its rows
//   forms::SettleStoredChanges(loaded, *stored, values,
//       {[](const QString& column) { return FieldName(column); },
//        [&](const QString& column, const vb::Variant& now) { ShowInItsBox(column, now); }},
//       answers);
//   loaded.Write(*stored, values);
#include "platform/dao/LoadedRow.h"

#include <QHash>
#include <QString>
#include <functional>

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

// The answers one save was given, by field: a field is asked about once, however many of its
// columns, in however many rows, the save writes.
using StoredChangeAnswers = QHash<QString, bool>;

// What a save through a dao::LoadedRow tells the question about its columns.
struct StoredChangeFields {
    // The field a column belongs to as the user knows it. Columns one choice writes together
    // belong to one field: one answer keeps or takes them all, so that a row never mixes two
    // choices.
    std::function<QString(const QString& column)> fieldOf;
    // What taking the stored value of a column does beside the row: the box or member the column
    // is written from holds it, so that the window shows, and later saves write, the stored row.
    std::function<void(const QString& column, const vb::Variant& stored)> take;
    // What the question shows of a change (its field's own text rather than a key, or nothing
    // for a choice of keys); the change itself when not set.
    std::function<dao::StoredChange(const dao::StoredChange& change)> shown = nullptr;
};

// Asks once per field about the columns of `values` that someone else stored into the row since
// `loaded` read it (`stored`: a record set just opened on the row, so it holds the row as the file
// has it now). The answer goes for every column of `values` of that field: the column is
// remembered with its stored value (the next save compares with it); on No it also leaves
// `values` (nothing of it is written) and `take` takes its stored value. `answers` carries the
// answers across the rows of one save. Nothing without a current row. True when any stored value
// was taken.
bool SettleStoredChanges(dao::LoadedRow& loaded, dao::Recordset& stored, dao::ColumnValues& values,
                         const StoredChangeFields& fields, StoredChangeAnswers& answers);

} // namespace forms
