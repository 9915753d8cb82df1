// The "Table Setup" tab of the system setup window: a generic editor for small lookup tables.
// tblTableList says, for each editable table, which real table and up to three columns it
// shows, under which labels; the user browses its rows in a grid and a navigator and adds,
// edits, saves, cancels or deletes one row at a time in three text fields.
#include "shell/frmSetup.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const char* const kCommandCaptions[] = {"&New", "Edit", "&Save", "&Cancel", "&Delete"};

// The per-user table: each user sees only the rows carrying the user's key.
constexpr int32_t kPerUserTableID = 12;

// Grid column widths (twips), columns 0 to 2.
constexpr int kColumnWidths[] = {907, 4035, 2115};

// The shared error box names no routine for the editor's failures.
const QString kNoRoutine;

// A label caption without its last character ("Code:" heads the column "Code"); an empty
// caption stays empty.
QString ColumnCaption(const QString& label)
{
    return label.isEmpty() ? label : vb::Left(label, vb::Len(label) - 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Design

void frmSetup::buildTableTab(QWidget* page)
{
    lblSelectTable = forms::Make<QLabel>(page, QStringLiteral("lblSelectTable"), "Select Table:");
    LstTables = forms::Make<forms::DataList>(page, QStringLiteral("LstTables"));
    LstTables->setRowSource(dcTableList);
    LstTables->setListField(QStringLiteral("Name"));
    LstTables->setBoundColumn(QStringLiteral("TableListID"));

    fraTableSetup = forms::Make<QGroupBox>(page, QStringLiteral("fraTableSetup"));
    auto* fields = new QGridLayout(fraTableSetup);
    for (int i = FieldKey; i <= FieldThird; ++i) {
        fields->addWidget(LblSetup.add(i, forms::Make<QLabel>(fraTableSetup), QStringLiteral("LblSetup")), i - 1, 0);
        fields->addWidget(txtFields.add(i, forms::Make<QLineEdit>(fraTableSetup), QStringLiteral("txtFields")), i - 1, 1);
    }
    fields->setColumnStretch(1, 1);
    fraTableSetup->setEnabled(false);

    fraControl = forms::Make<QGroupBox>(page, QStringLiteral("fraControl"), "Control");
    auto* commands = new QHBoxLayout(fraControl);
    for (int i = CmdNew; i <= CmdDelete; ++i)
        commands->addWidget(cmdTables.add(i, forms::Make<QPushButton>(fraControl, QString(), kCommandCaptions[i]),
                                          QStringLiteral("cmdTables")));
    fraControl->setEnabled(false);   // until a table is chosen

    dcTable = forms::Make<forms::DataControl>(page, QStringLiteral("dcTable"));
    // Rows change through the fields and commands only.
    ssGrdTable = forms::MakeGrid(page, QStringLiteral("ssGrdTable"), dcTable, {}, forms::GridEditing::ReadOnly);

    // The fields only show the current row: Save writes them itself, the key never.
    tableRows_ = std::make_unique<RowCommands>(dcTable, RowCommands::Hooks{
        .showMode = [this](RowCommands::Mode mode) { ShowEnableDisable(mode); },
        .check = [this] { return HasRequiredValues(); },
        .typedBoxes = [this] {
            std::vector<QLineEdit*> typed = {txtFields(FieldDescription), txtFields(FieldThird)};
            if (!forms::isLocked(txtFields(FieldKey)))
                typed.push_back(txtFields(FieldKey));
            return typed;
        },
        .store = [this](forms::DataRecordset& rs) { StoreTableRow(rs); },
        .afterNew = [this] { ShowNewRowKey(); },
        .mayDelete = [this] { return MayDeleteTableRow(); },
        .afterCancel = [this] {
            if (dcTable->hasCurrentRow())
                ShowRecord();
        },
        .afterDelete = [this] {
            if (dcTable->hasCurrentRow())
                ShowRecord();
            else
                dcTable->setCaption(TableName());   // no row left to count: named as an empty table is
        },
    });

    auto* list = new QVBoxLayout;
    list->addWidget(lblSelectTable);
    list->addWidget(LstTables, 1);
    auto* editor = new QVBoxLayout;
    editor->addWidget(fraTableSetup);
    editor->addWidget(fraControl);
    editor->addWidget(dcTable);
    editor->addWidget(ssGrdTable, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(list, 1);
    layout->addLayout(editor, 3);
}

// The editor's failures name no routine in the shared error box.
void frmSetup::connectTableTab(QWidget* top)
{
    forms::Handle(LstTables.data(), &forms::DataList::Change, top, QStringLiteral("LstTables_Change"),
                  [this] { LstTables_Change(); });
    forms::Handle(dcTable.data(), &forms::DataControl::Reposition, top, kNoRoutine, [this] { dcTable_Reposition(); });
    forms::Handle(ssGrdTable.data(), &forms::Grid::InitColumnProps, top, kNoRoutine,
                  [this] { ssGrdTable_InitColumnProps(); });
    forms::HandleArrayClicks(cmdTables, top, kNoRoutine, [this](int i) { cmdTables_Click(i); });
}

// ---------------------------------------------------------------------------------------------
// Choosing a table

void frmSetup::LstTables_Change()
{
    dcTable->setCaption(QString());
    // Without a chosen table (or when its description could not be read) there is no query of
    // this table to run.
    QString sql;
    if (LstTables->Text().isEmpty() || !LoadTableSetup(sql))
        return;
    dcTable->setCaption(LstTables->Text());
    gSQL = sql;   // left in the scratch global as before
    tableRows_->Open(sql);
}

bool frmSetup::LoadTableSetup(QString& Sql)
{
    return forms::Guard(kNoRoutine, [&] {
        fraControl->setEnabled(true);
        LblSetup(3)->setVisible(false);
        txtFields(3)->setVisible(false);
        if (forms::BoundField* third = forms::BindingOf(txtFields(3)))
            third->setDataField(QString());
        ClearFields();
        forms::setLocked(txtFields(1), true);
        LblSetup(1)->setText(QStringLiteral("Id:*"));
        LblSetup(1)->setToolTip(QStringLiteral("This field is READ ONLY and is generated by the system"));
        ShowEnableDisable(RowCommands::BrowseMode);
        Sql = BuildTableSQL(vb::CLng(vb::Variant(LstTables->BoundText())));
        fraTableSetup->setTitle(LstTables->Text());
    });
}

// The query of the chosen table: its first two columns, the third when its label is shown, and
// for the per-user table only the current user's rows. The names come from tblTableList.
QString frmSetup::BuildTableSQL(int32_t TableListID)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblTableList where TableListID = ")
                                     + QString::number(TableListID),
                                 dao::RecordsetType::Snapshot);
    auto text = [&rs](const char* column) { return rs->Fields(QString::fromUtf8(column)).Value().text(); };
    auto flag = [&rs](const char* column) { return vb::IsTrue(rs->Fields(QString::fromUtf8(column)).Value()); };
    QString sql = QStringLiteral("Select ");
    SetupPair(1, flag("L1IsVisible"), flag("F1IsVisible"), text("Label1"), text("Field1"));
    sql += text("Field1");
    SetupPair(2, flag("L2IsVisible"), flag("F2IsVisible"), text("Label2"), text("Field2"));
    sql += QStringLiteral(", ") + text("Field2");
    if (flag("L3IsVisible")) {
        SetupPair(3, true, flag("F3IsVisible"), text("Label3"), text("Field3"));
        sql += QStringLiteral(", ") + text("Field3");
    }
    sql += QStringLiteral(" from ") + text("ActualTableName");
    if (TableListID == kPerUserTableID)
        sql += QStringLiteral(" where USERID = ") + QString::number(gUserID);
    return sql;
}

// One label and field pair; the field shows its column of the current row. The fields only
// show: Save writes them itself.
void frmSetup::SetupPair(int Index, bool LabelVisible, bool FieldVisible, const QString& Caption,
                         const QString& Field)
{
    LblSetup(Index)->setVisible(LabelVisible);
    txtFields(Index)->setVisible(FieldVisible);
    LblSetup(Index)->setText(Caption);
    forms::Bind(txtFields(Index), dcTable, Field, forms::BindMode::ReadOnly);
}

// ---------------------------------------------------------------------------------------------
// Showing rows

void frmSetup::ssGrdTable_InitColumnProps()
{
    const int columns = std::min(ssGrdTable->ColumnCount(), 3);
    for (int c = 0; c < columns; ++c) {
        ssGrdTable->Columns(c).setWidth(kColumnWidths[c]);
        ssGrdTable->Columns(c).setCaption(ColumnCaption(LblSetup(c + 1)->text()));
    }
}

void frmSetup::dcTable_Reposition()
{
    ClearFields();
    const dao::Recordset* rs = dcTable->currentRecordset();
    if (!rs || rs->editMode() != dao::EditMode::None || !dcTable->hasCurrentRow())
        return;
    ShowRecord();
    dcTable->setCaption(QStringLiteral("Record: ") + QString::number(rs->AbsolutePosition() + 1) + QStringLiteral(" of ")
                        + QString::number(rs->RecordCount()));
}

void frmSetup::ShowRecord()
{
    forms::Guard(kNoRoutine, [this] {
        ClearFields();
        forms::DataRecordset rs = dcTable->Recordset();
        txtFields(1)->setText(vb::CStr(rs.Fields(FieldOf(1)).Value()));
        txtFields(2)->setText(rs.Fields(FieldOf(2)).Value().text());
        if (!FieldOf(3).isEmpty())
            txtFields(3)->setText(rs.Fields(FieldOf(3)).Value().text());
    });
}

void frmSetup::ClearFields()
{
    for (const auto& [index, box] : txtFields)
        box->clear();
}

// Browse mode (1): the user moves among the rows; edit mode (any other): one row is pending and
// can only be saved or cancelled, so the other tabs, the list, the grid and the navigator wait.
void frmSetup::ShowEnableDisable(int Mode)
{
    const bool browse = Mode == RowCommands::BrowseMode;
    dcTable->setEnabled(browse);
    for (int i : {CmdNew, CmdEdit, CmdDelete})
        cmdTables(i)->setEnabled(browse);
    for (int i : {CmdSave, CmdCancel})
        cmdTables(i)->setEnabled(!browse);
    fraTableSetup->setEnabled(!browse);
    LstTables->setEnabled(browse);
    ssGrdTable->setEnabled(browse);
    for (int tab = TabGeneral; tab <= TabReports; ++tab)
        ssTabSetup->setTabEnabled(tab, browse);
}

QString frmSetup::TableName() const { return LstTables ? LstTables->Text() : QString(); }

QString frmSetup::FieldOf(int Index) const
{
    const forms::BoundField* binding = forms::BindingOf(txtFields(Index));
    return binding ? binding->DataField() : QString();
}

bool frmSetup::TableHasPendingRow() const
{
    const dao::Recordset* rs = dcTable ? dcTable->currentRecordset() : nullptr;
    return rs && rs->editMode() != dao::EditMode::None;
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmSetup::cmdTables_Click(int Index)
{
    bool completed = false;
    switch (Index) {
    case CmdNew: completed = tableRows_->Run(RowCommands::New); break;
    case CmdEdit: completed = tableRows_->Run(RowCommands::Edit); break;
    case CmdSave: completed = tableRows_->Run(RowCommands::Save); break;
    case CmdCancel: completed = tableRows_->Run(RowCommands::Cancel); break;
    case CmdDelete: completed = tableRows_->Run(RowCommands::Delete); break;
    default: break;
    }
    if (completed)
        forms::DoEvents();
}

// The key is the database's to give; it shows as soon as the database has given it.
void frmSetup::ShowNewRowKey()
{
    forms::DataRecordset rs = dcTable->Recordset();
    txtFields(FieldKey)->setText(rs.Fields(FieldOf(FieldKey)).Value().text());
    if (TableName() == QStringLiteral("Location"))
        txtFields(FieldThird)->setText(QString::number(gUserID));
    txtFields(FieldKey)->setFocus();
}

// Field 1 is the key: while it is locked (always, once a table is chosen) the database gives
// it when the row is stored, so it is neither required nor written.
bool frmSetup::HasRequiredValues()
{
    auto filled = [this](int i) { return !vb::Trim(txtFields(i)->text()).isEmpty(); };
    const bool given = (forms::isLocked(txtFields(FieldKey)) || filled(FieldKey)) && filled(FieldDescription)
                       && (dcTable->Recordset().FieldCount() < 3 || filled(FieldThird));
    if (!given)
        forms::MsgBox(QStringLiteral("Please add a value for all required fields(ID, Property Name, Property Units)"),
                      forms::vbExclamation, gMsgTitle);
    return given;
}

// Every table, "Genus" included, stores the fields it shows.
void frmSetup::StoreTableRow(forms::DataRecordset& rs)
{
    const bool adding = rs.editMode() == dao::EditMode::Add;
    if (!forms::isLocked(txtFields(FieldKey))
        && (adding || txtFields(FieldKey)->text() != rs.Fields(FieldOf(FieldKey)).Value().text()))
        rs.Fields(FieldOf(FieldKey)).setValue(vb::Variant(txtFields(FieldKey)->text()));
    rs.Fields(FieldOf(FieldDescription)).setValue(vb::Variant(txtFields(FieldDescription)->text()));
    if (!FieldOf(FieldThird).isEmpty())
        rs.Fields(FieldOf(FieldThird)).setValue(vb::Variant(txtFields(FieldThird)->text()));
}

bool frmSetup::MayDeleteTableRow()
{
    const QString name = TableName();
    if (name == QStringLiteral("Gender") || name == QStringLiteral("Genus") || name == QStringLiteral("Species")) {
        forms::MsgBox(QStringLiteral("Cannot delete Gender, Genus and Species records."), forms::vbExclamation);
        return false;
    }
    return true;
}
