#pragma once
// Two windows (or two programs) on one row: when a column a window is about to store was stored
// by someone else since the window read it, the save stops and asks, naming the field, whether
// the window's value is kept or the stored one taken. Nothing is overwritten without the user's
// answer; columns only one of them changed are merged without a word.
//
// The answer is about the value the question showed: the write checks, holding the file's write
// lock, that the file still holds it, and asks again (showing the value stored by then) when
// another save came between the question and the write.
//
// Usage (the update of a data control's row, the bound edits written into it):
//   const bool taken = forms::UpdateSettled(*rs);
//   if (taken) ...                     // the boxes show the row again: the stored values taken
//
// A save that writes rows through dao::LoadedRow (each row read again just before it is asked
// about):
//   forms::StoredChangeAnswers answers;               // one for the whole save, whatever its rows
//   bool taken = false;
//   auto lock = forms::SettleRows(*gDB, {{loaded, [] { return OpenTheRow(); }, values,
//       {[](const QString& column) { return FieldName(column); },
//        [&](const QString& column, const vb::Variant& now) { ShowInItsBox(column, now); }}}},
//       answers, taken);
//   loaded.Write(*OpenTheRow(), values);             // under the lock
//   lock->Commit();
#include "platform/dao/LoadedRow.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {

// The question, through the message presenter: true keeps the window's value (Yes), false takes
// the stored one (No). `field` names the column as the user knows it; the stored value and the
// window's are shown (long texts cut), none when `change` holds neither (a choice of keys).
bool KeepYourValue(const QString& field, const dao::StoredChange& change);

// Updates the edit of the current row of `rs`. A column set to the value `rs` read is left
// alone (not written). Each other column someone else stored since `rs` read the row is asked
// about first: a stored value taken leaves the edit (it is not written) and is what the row holds
// now. The update goes through only while the file still holds the values the answers were
// given on; else the columns stored meanwhile are asked about again. True when any stored value
// was taken.
bool UpdateSettled(dao::Recordset& rs);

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
    // for a choice of keys), `stored` holding the row the change was found in; the change itself
    // when not set.
    std::function<dao::StoredChange(const dao::StoredChange& change, dao::Recordset& stored)> shown = nullptr;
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

// One row of a save through dao::LoadedRow (see SettleStoredChanges).
struct SettledRow {
    dao::LoadedRow& loaded;
    std::function<std::unique_ptr<dao::Recordset>()> open;   // a record set on the row as stored now
    dao::ColumnValues& values;
    StoredChangeFields fields;
};

// Settles each row of a save, then takes the file's write lock and reads the rows again: while
// a column was stored again since its question (a value the user did not answer about), the lock
// is let go and that field is asked about again, showing the value stored now. Returns the lock
// held: the caller writes the rows under it and commits, so that no save comes between the last
// check and the write. `taken` is set when any stored value was taken.
std::unique_ptr<dao::WriteLock> SettleRows(dao::Database& db, const std::vector<SettledRow>& rows,
                                           StoredChangeAnswers& answers, bool& taken);

} // namespace forms
