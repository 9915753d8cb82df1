/*
 * Four free functions that the row-editing windows call on a data control. Open binds the control
 * to the database, runs the source and walks to the last row and back. HasRowsToEdit and
 * DeleteCurrentRow put a message box in front of Edit and Delete, and BeginAgainIfRefused brings
 * back a pending row after a refused store. None keeps state of its own: each reads the recordset
 * from the control when it is called, so in Open the Refresh has to come before Recordset.
 */
#include "shell/RowEditing.h"

#include "app/Globals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/dao/Recordset.h"

#include <QLineEdit>

namespace RowEditing {

void Open(forms::DataControl& table, const QString& source)
{
    table.setDatabaseName(gDBPath);
    table.setRecordSource(source);
    table.Refresh();
    forms::DataRecordset rs = table.Recordset();
    // The walk is skipped on an empty result, where there is no last row to reach.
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
    // vbDefaultButton2 makes No the default, so Enter declines; any answer but Yes leaves the row
    // in place.
    if (forms::MsgBox(QStringLiteral("Delete current record ?"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, gMsgTitle) != forms::vbYes)
        return false;
    table.Recordset().Delete();
    // Re-running the source takes the deleted row out of the navigator.
    table.Refresh();
    return true;
}

void BeginAgainIfRefused(forms::DataControl& table, bool adding, const std::vector<QLineEdit*>& boxes)
{
    forms::DataRecordset rs = table.Recordset();
    if (rs.editMode() != dao::EditMode::None)
        return;
    // The texts are copied before UpdateControls, which overwrites the boxes with the current
    // row's values.
    QStringList typed;
    for (const QLineEdit* box : boxes)
        typed << box->text();
    // The boxes show the current row again first: beginning a row writes changed boxes into
    // the current row, and what was typed belongs to the refused row only.
    table.UpdateControls();
    if (adding)
        rs.AddNew();
    else
        rs.Edit();
    // typed holds one entry per box in the same order, so index i matches box i.
    for (size_t i = 0; i < boxes.size(); ++i)
        forms::setControlText(boxes[i], typed[static_cast<qsizetype>(i)]);
}

} // namespace RowEditing
