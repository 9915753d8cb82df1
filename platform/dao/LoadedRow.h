#pragma once
// What a window showed of one row, column by column, so that its save writes only the columns
// whose value changed since the row was read. Another program on the same file (or another
// window of this one) may have stored other columns of the row in the meantime: a save that wrote
// every column would silently put the old values back. Where both changed the same column, the
// file no longer holds the value the window read: before it writes, the save finds each such
// column (ChangedInFile, EditChangedInFile) and lets the user choose between the window's value
// and the stored one (the question is the caller's: this layer knows no window).
//
// A column never remembered counts as changed (it is written), so a row the window did not read
// (a new one) is stored whole, and forgetting a column is always safe: code that writes a column
// of the row by itself forgets it (or remembers the value it wrote).
//
// Usage:
//   dao::LoadedRow loaded;                                   // kept beside the boxes
//   loaded.Remember(*rs, {"Common", "Latin"});               // when the row is shown
//   ...
//   rs->Edit();
//   loaded.Put(*rs, "Common", vb::Variant(txtCommon->text()));   // set only when changed
//   rs->Update();
//   loaded.Stored();                                         // what was put is the row's now
//
// A window over a record set it keeps open compares with the row as that record set holds it
// (the row as the window read it, or as it last stored it through it):
//   dao::LoadedRow::EditChanged(*rs.dao(), {{"Common", vb::Variant(txtCommon->text())}, ...});
//   auto changes = dao::LoadedRow::EditChangedInFile(*rs.dao());
//   do {
//       for (const dao::StoredChange& c : changes)
//           if (KeepYourValue(c))                            // asked by the window's layer
//               dao::LoadedRow::KeepYoursInEdit(*rs.dao(), c);
//           else
//               dao::LoadedRow::TakeStoredInEdit(*rs.dao(), c);
//       changes = dao::LoadedRow::UpdateUnlessChangedInFile(*rs.dao());   // stored again meanwhile
//   } while (!changes.empty());
#include "platform/dao/CaselessName.h"
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace dao {

class Connection;
class Database;
class Recordset;

// A column a save is about to write whose value in the file is no longer the one it was read
// with: someone else stored it since.
struct StoredChange {
    QString column;
    vb::Variant stored;   // what the file holds now
    vb::Variant yours;    // what this save would write
};
using ColumnValues = std::vector<std::pair<QString, vb::Variant>>;

// True when two values are the same stored value: Null, Empty and "" alike; numbers by value (a
// Single against its own precision); everything else by its text, case included (a name whose
// case the user corrected has changed), a line break written CR LF or LF alike.
bool SameStoredValue(const vb::Variant& a, const vb::Variant& b);

// The file's write lock, held from the first statement of a transaction (BEGIN IMMEDIATE):
// what is read under it, nobody changes before the write. A save checks under it that the file
// still holds what the user answered about, and writes. Inside a transaction already begun it is
// a savepoint of that transaction. Rolled back when it goes without Commit.
class WriteLock {
public:
    // Holds nothing (a save with nothing to write); Commit does nothing.
    WriteLock() = default;
    explicit WriteLock(Database& db);
    explicit WriteLock(Connection& conn);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    void Commit();

private:
    Connection* conn_ = nullptr;
    bool outermost_ = false;
    bool open_ = false;
};

class LoadedRow {
public:
    LoadedRow() = default;
    // The values of `columns` in the current row of `rs` (see Remember).
    LoadedRow(Recordset& rs, const QStringList& columns);

    // Forgets every column: the next save writes all it puts.
    void Clear();
    // Remembers the value a column was read with (or was just stored with by other code).
    void Remember(const QString& column, const vb::Variant& value);
    // The values of `columns` in the current row of `rs`, as the row was read (an edit in
    // progress is not looked at). Nothing without a current row.
    void Remember(Recordset& rs, const QStringList& columns);
    // Forgets columns: the next save writes them whatever they hold.
    void Forget(const QStringList& columns);
    bool Knows(const QString& column) const;

    // True when `value` differs from the remembered value, or when none is remembered.
    bool Changed(const QString& column, const vb::Variant& value) const;
    // True when any of `values` is Changed (a Write would put it).
    bool AnyChanged(const ColumnValues& values) const;
    // Sets the column of the row being edited in `rs` when the value changed (always on a row
    // being added); true when it was set. The value set waits for Stored.
    bool Put(Recordset& rs, const QString& column, const vb::Variant& value);
    // The update went through: the values put since the last Stored are what the row holds now.
    void Stored();
    // The update failed: the values put are forgotten (the remembered ones stay).
    void Discard();
    // Edits the current row of `rs`, puts `values` (see Put) and updates it: the values put
    // are then Stored, or Discarded when the edit or the update raises (the error goes on).
    void Write(Recordset& rs, const ColumnValues& values);

    // Edits the current row of `rs` and puts each column whose value differs from the row as
    // `rs` holds it.
    static void EditChanged(Recordset& rs, const std::vector<std::pair<QString, vb::Variant>>& columns);

    // Of `values` about to be put into the row `stored` holds (a record set just opened on it,
    // so it holds the row as the file has it now): each column whose stored value differs from
    // the remembered one and from the value to put. A column not remembered is not looked at:
    // a row this window did not read is written whole.
    std::vector<StoredChange> ChangedInFile(Recordset& stored, const ColumnValues& values) const;

    // For a record set kept open while its row is shown: each column set in the edit of its
    // current row whose value in the file differs from the row as the record set holds it, and
    // from the value set. Nothing for a row being added. Reads the row from the file by its key.
    static std::vector<StoredChange> EditChangedInFile(Recordset& rs);
    // The stored value is taken instead of the one set: the column leaves the edit (it is not
    // written) and the row as the record set holds it shows the value the file holds now (the
    // value the question showed when the file holds no row of that key any more).
    static void TakeStoredInEdit(Recordset& rs, const StoredChange& change);
    // The value set is kept over the stored one the question showed: the row as the record set
    // holds it takes that stored value (the edit keeps the value set), so that the update checks
    // the file against the value the user answered about.
    static void KeepYoursInEdit(Recordset& rs, const StoredChange& change);
    // Each column set in the edit of the current row whose value is the one the record set read
    // leaves the edit: a value the window shows as it read it was left alone, and writing it
    // would put back a column someone else stored since. Nothing for a row being added.
    static void LeaveUnchangedOutOfEdit(Recordset& rs);
    // Updates the edit of the current row of `rs`, unless the file no longer holds, in a column
    // the edit sets, the value the record set holds (EditChangedInFile): the check and the update
    // are one transaction that holds the file's write lock from its start, so that nobody writes
    // between them. Empty when the row was updated; else the columns stored meanwhile, nothing
    // written and the edit kept, for the caller to ask about again. A row being added is inserted.
    static std::vector<StoredChange> UpdateUnlessChangedInFile(Recordset& rs);

private:
    static CaselessName Key(const QString& column) { return CaselessName{column}; }
    QHash<CaselessName, vb::Variant> loaded_;
    QHash<CaselessName, vb::Variant> put_;
};

} // namespace dao
