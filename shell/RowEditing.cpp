#include "shell/RowEditing.h"

#include "app/Globals.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"

namespace RowEditing {

void Open(forms::DataControl& table, const QString& source)
{
    table.setDatabaseName(gDBPath);
    table.setRecordSource(source);
    table.Refresh();
    forms::DataRecordset rs = table.Recordset();
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        rs.MoveFirst();
    }
}

bool HasRowsToEdit(forms::DataControl& table)
{
    if (table.Recordset().RecordCount() != 0)
        return true;
    forms::MsgBox(QStringLiteral("There are no records to edit."), forms::vbInformation);
    return false;
}

bool DeleteCurrentRow(forms::DataControl& table)
{
    if (!table.hasCurrentRow())
        return false;
    if (forms::MsgBox(QStringLiteral("Delete current record ?"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, gMsgTitle) != forms::vbYes)
        return false;
    table.Recordset().Delete();
    table.Refresh();
    return true;
}

} // namespace RowEditing
