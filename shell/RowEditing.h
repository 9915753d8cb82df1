#pragma once
// The row commands shared by the windows that edit a small table one row at a time through a
// data control (the descriptor window, the setup window's table tab): opening the table, the
// check before Edit, and the confirmed Delete.
//
// Usage:
//   RowEditing::Open(*dcTable, QStringLiteral("tblDescriptor"));
//   if (!RowEditing::HasRowsToEdit(*dcTable)) return false;
//   if (!RowEditing::DeleteCurrentRow(*dcTable)) return false;
#include <QString>

namespace forms { class DataControl; }

namespace RowEditing {

// Runs `source` on the program's database and visits the last row and back to the first, so
// that the record count (and the navigator's caption) is complete before the user moves.
void Open(forms::DataControl& table, const QString& source);

// False, after telling the user, when the table has no row to edit.
bool HasRowsToEdit(forms::DataControl& table);

// Asks before deleting the current row, then re-runs the table; false when there is no row or
// the user declines.
bool DeleteCurrentRow(forms::DataControl& table);

} // namespace RowEditing
