#include "app/RowCommands.h"

#include "app/Globals.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"

#include <QLineEdit>

RowCommands::RowCommands(forms::DataControl* table, Hooks hooks) : table_(table), hooks_(std::move(hooks)) {}

void RowCommands::Open(const QString& source)
{
    table_->setDatabaseName(gDBPath);
    table_->setRecordSource(source);
    table_->Refresh();
    forms::DataRecordset rs = table_->Recordset();
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        rs.MoveFirst();
    }
}

bool RowCommands::Run(Command command)
{
    switch (command) {
    case New: NewRow(); return true;
    case Edit: return EditRow();
    case Save: return SaveRow();
    case Cancel: CancelRow(); return true;
    case Delete: return DeleteRow();
    }
    return false;
}

void RowCommands::ClearFlags()
{
    editing_ = false;
    adding_ = false;
}

// Begun before the window waits for it: when the database refuses to begin the row (another
// program holding it), the window stays browsing, and a Save cannot write the texts typed next
// over the current row.
void RowCommands::NewRow()
{
    // The edits of the row shown were refused (the user was told): it stays, with them.
    if (!table_->Recordset().AddNew())
        return;
    adding_ = true;
    hooks_.showMode(EditMode);
    if (hooks_.afterNew)
        hooks_.afterNew();
}

bool RowCommands::EditRow()
{
    if (table_->Recordset().RecordCount() == 0) {
        forms::MsgBox(QStringLiteral("There are no records to edit."), forms::vbInformation);
        return false;
    }
    editing_ = true;
    adding_ = false;
    table_->Recordset().Edit();
    hooks_.showMode(EditMode);
    return true;
}

void RowCommands::StartEditing()
{
    if (editing_)
        return;
    editing_ = true;
    hooks_.showMode(EditMode);
}

// A store the database refused (another program holding it) ends the recordset's pending row
// while the window still waits for it with what was typed: a later Save would otherwise write a
// new row's texts over the current one. The row is begun again (a new one when adding, else an
// edit of the current row) with the typed texts put back, which the new beginning empties.
void RowCommands::BeginAgainIfRefused()
{
    forms::DataRecordset rs = table_->Recordset();
    if (rs.editMode() != dao::EditMode::None)
        return;
    const std::vector<QLineEdit*> boxes = hooks_.typedBoxes ? hooks_.typedBoxes() : std::vector<QLineEdit*>{};
    QStringList typed;
    for (const QLineEdit* box : boxes)
        typed << box->text();
    // The boxes show the current row again first: beginning a row writes changed boxes into the
    // current row, and what was typed belongs to the refused row only.
    table_->UpdateControls();
    if (adding_)
        rs.AddNew();
    else
        rs.Edit();
    for (size_t i = 0; i < boxes.size(); ++i)
        forms::setControlText(boxes[i], typed[static_cast<qsizetype>(i)]);
}

bool RowCommands::SaveRow()
{
    if (hooks_.check && !hooks_.check())
        return false;
    forms::DataRecordset rs = table_->Recordset();
    // A window that writes its fields itself needs the row open; bound boxes can also be
    // stored without one, as the navigator stores them.
    if (adding_ || hooks_.store)
        BeginAgainIfRefused();
    if (rs.editMode() == dao::EditMode::None) {
        if (!table_->UpdateRecord())
            return false;
    } else {
        if (hooks_.store)
            hooks_.store(rs);
        rs.Update();
    }
    hooks_.showMode(BrowseMode);
    const bool added = adding_;
    if (hooks_.afterSave)
        hooks_.afterSave(rs, added);
    else
        rs.setBookmark(rs.LastModified());
    ClearFlags();
    return true;
}

void RowCommands::CancelRow()
{
    hooks_.showMode(BrowseMode);
    forms::DataRecordset rs = table_->Recordset();
    if (rs.editMode() != dao::EditMode::None)
        rs.CancelUpdate();
    else if (!hooks_.store)
        table_->UpdateControls();   // typed edits with no row opened: the stored row again
    ClearFlags();
    if (hooks_.afterCancel)
        hooks_.afterCancel();
}

// An empty table has no current row: there is nothing to ask about or delete.
bool RowCommands::DeleteRow()
{
    if (hooks_.mayDelete && !hooks_.mayDelete())
        return false;
    if (!table_->hasCurrentRow())
        return false;
    if (forms::MsgBox(QStringLiteral("Delete current record ?"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, gMsgTitle) != forms::vbYes)
        return false;
    table_->Recordset().Delete();
    table_->Refresh();
    if (hooks_.afterDelete)
        hooks_.afterDelete();
    return true;
}

void RowCommands::DropUntypedNewRow()
{
    const dao::Recordset* rs = table_ ? table_->currentRecordset() : nullptr;
    if (!rs || rs->editMode() != dao::EditMode::Add)
        return;
    if (hooks_.typedBoxes)
        for (QLineEdit* box : hooks_.typedBoxes())
            if (const forms::BoundField* binding = forms::BindingOf(box); binding && binding->DataChanged())
                return;
    table_->Recordset().CancelUpdate();
}
