#pragma once
// The row commands shared by the windows that edit a small table one row at a time through a
// data control (the descriptor window, the setup window's table tab): opening the table, the
// check before Edit, the confirmed Delete, and the row begun again after a refused Save.
//
// Usage:
//   RowEditing::Open(*dcTable, QStringLiteral("tblDescriptor"));
//   if (!RowEditing::HasRowsToEdit(*dcTable)) return false;
//   if (!RowEditing::DeleteCurrentRow(*dcTable)) return false;
#include <QString>
#include <vector>

class QLineEdit;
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

// A store the database refused (another program holding it) ends the recordset's pending row
// while the window still waits for it with what was typed: a later Save would otherwise write
// a new row's texts over the current one. Begins the row again (a new one when `adding`, else
// an edit of the current row) and puts back the texts of `boxes`, which the new beginning
// empties. Does nothing while a row is pending.
void BeginAgainIfRefused(forms::DataControl& table, bool adding, const std::vector<QLineEdit*>& boxes);

} // namespace RowEditing
