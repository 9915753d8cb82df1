#pragma once
// What a window showed of one row, column by column, so that its save writes only the columns
// whose value changed since the row was read. Another program on the same file (or another
// window of this one) may have stored other columns of the row in the meantime: a save that wrote
// every column would silently put the old values back. Where both changed the same column, the
// later save wins.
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
//   rs.Update();
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace dao {

class Recordset;

// True when two values are the same stored value: Null, Empty and "" alike; numbers by value (a
// Single against its own precision); everything else by its text, case included (a name whose
// case the user corrected has changed), a line break written CR LF or LF alike.
bool SameStoredValue(const vb::Variant& a, const vb::Variant& b);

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
    // Sets the column of the row being edited in `rs` when the value changed (always on a row
    // being added); true when it was set. The value set waits for Stored.
    bool Put(Recordset& rs, const QString& column, const vb::Variant& value);
    // The update went through: the values put since the last Stored are what the row holds now.
    void Stored();
    // The update failed: the values put are forgotten (the remembered ones stay).
    void Discard();

    // Edits the current row of `rs` and puts each column whose value differs from the row as
    // `rs` holds it.
    static void EditChanged(Recordset& rs, const std::vector<std::pair<QString, vb::Variant>>& columns);

private:
    static QString Key(const QString& column) { return column.toLower(); }
    QHash<QString, vb::Variant> loaded_;
    QHash<QString, vb::Variant> put_;
};

} // namespace dao
