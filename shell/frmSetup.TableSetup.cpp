// The "Table Setup" tab of the system setup window: a generic editor for small lookup tables.
// tblTableList says, for each editable table, which real table and up to three columns it
// shows, under which labels; the user browses its rows in a grid and a navigator and adds,
// edits, saves, cancels or deletes one row at a time in three text fields.
#include "shell/frmSetup.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"
#include "shell/RowEditing.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

enum TableCommand { CmdNew = 0, CmdEdit = 1, CmdSave = 2, CmdCancel = 3, CmdDelete = 4 };
const char* const kCommandCaptions[] = {"&New", "Edit", "&Save", "&Cancel", "&Delete"};

enum Mode { BrowseMode = 1, EditMode = 2 };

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
    lblSelectTable = new QLabel(QStringLiteral("Select Table:"), page);
    forms::setControlName(lblSelectTable, QStringLiteral("lblSelectTable"));
    LstTables = new forms::DataList(page);
    forms::setControlName(LstTables, QStringLiteral("LstTables"));
    LstTables->setRowSource(dcTableList);
    LstTables->setListField(QStringLiteral("Name"));
    LstTables->setBoundColumn(QStringLiteral("TableListID"));

    fraTableSetup = new QGroupBox(page);
    forms::setControlName(fraTableSetup, QStringLiteral("fraTableSetup"));
    auto* fields = new QGridLayout(fraTableSetup);
    for (int i = 1; i <= 3; ++i) {
        fields->addWidget(LblSetup.add(i, new QLabel(fraTableSetup), QStringLiteral("LblSetup")), i - 1, 0);
        fields->addWidget(txtFields.add(i, new QLineEdit(fraTableSetup), QStringLiteral("txtFields")), i - 1, 1);
    }
    fields->setColumnStretch(1, 1);
    fraTableSetup->setEnabled(false);

    fraControl = new QGroupBox(QStringLiteral("Control"), page);
    forms::setControlName(fraControl, QStringLiteral("fraControl"));
    auto* commands = new QHBoxLayout(fraControl);
    for (int i = CmdNew; i <= CmdDelete; ++i)
        commands->addWidget(cmdTables.add(i, new QPushButton(QString::fromUtf8(kCommandCaptions[i]), fraControl),
                                          QStringLiteral("cmdTables")));
    fraControl->setEnabled(false);   // until a table is chosen

    dcTable = new forms::DataControl(page);
    forms::setControlName(dcTable, QStringLiteral("dcTable"));
    ssGrdTable = new forms::Grid(page);
    forms::setControlName(ssGrdTable, QStringLiteral("ssGrdTable"));
    ssGrdTable->setDataSource(dcTable);
    ssGrdTable->setAllowUpdate(false);   // rows change through the fields and commands only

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

void frmSetup::connectTableTab(QWidget* top)
{
    QObject::connect(LstTables, &forms::DataList::Change, top, [this] { LstTables_Change(); });
    QObject::connect(dcTable, &forms::DataControl::Reposition, top, [this] { dcTable_Reposition(); });
    QObject::connect(ssGrdTable, &forms::Grid::InitColumnProps, top, [this] { ssGrdTable_InitColumnProps(); });
    for (const auto& [index, button] : cmdTables) {
        const int i = index;
        QObject::connect(button, &QPushButton::clicked, top, [this, i] { cmdTables_Click(i); });
    }
}

// ---------------------------------------------------------------------------------------------
// Choosing a table

void frmSetup::LstTables_Change()
{
    forms::Guard(QStringLiteral("LstTables_Change"), [this] {
        dcTable->setCaption(QString());
        // Without a chosen table (or when its description could not be read) there is no query
        // of this table to run.
        if (LstTables->Text().isEmpty() || !LoadTableSetup())
            return;
        dcTable->setCaption(LstTables->Text());
        RowEditing::Open(*dcTable, gSQL);
    });
}

bool frmSetup::LoadTableSetup()
{
    return forms::Guard(kNoRoutine, [this] {
        fraControl->setEnabled(true);
        LblSetup(3)->setVisible(false);
        txtFields(3)->setVisible(false);
        if (forms::BoundField* third = forms::BindingOf(txtFields(3)))
            third->setDataField(QString());
        ClearFields();
        forms::setLocked(txtFields(1), true);
        LblSetup(1)->setText(QStringLiteral("Id:*"));
        LblSetup(1)->setToolTip(QStringLiteral("This field is READ ONLY and is generated by the system"));
        ShowEnableDisable(BrowseMode);
        BuildTableSQL(vb::CLng(vb::Variant(LstTables->BoundText())));
        fraTableSetup->setTitle(LstTables->Text());
    });
}

// The query of the chosen table: its first two columns, the third when its label is shown, and
// for the per-user table only the current user's rows. The names come from tblTableList.
void frmSetup::BuildTableSQL(int32_t TableListID)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblTableList where TableListID = ")
                                     + QString::number(TableListID),
                                 dao::RecordsetType::Snapshot);
    auto text = [&rs](const char* column) { return rs->Fields(QString::fromUtf8(column)).Value().text(); };
    auto flag = [&rs](const char* column) { return vb::IsTrue(rs->Fields(QString::fromUtf8(column)).Value()); };
    gSQL = QStringLiteral("Select ");
    SetupPair(1, flag("L1IsVisible"), flag("F1IsVisible"), text("Label1"), text("Field1"));
    gSQL += text("Field1");
    SetupPair(2, flag("L2IsVisible"), flag("F2IsVisible"), text("Label2"), text("Field2"));
    gSQL += QStringLiteral(", ") + text("Field2");
    if (flag("L3IsVisible")) {
        SetupPair(3, true, flag("F3IsVisible"), text("Label3"), text("Field3"));
        gSQL += QStringLiteral(", ") + text("Field3");
    }
    gSQL += QStringLiteral(" from ") + text("ActualTableName");
    if (TableListID == kPerUserTableID)
        gSQL += QStringLiteral(" where USERID = ") + QString::number(gUserID);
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
    forms::Guard(kNoRoutine, [this] {
        const int columns = std::min(ssGrdTable->ColumnCount(), 3);
        for (int c = 0; c < columns; ++c) {
            ssGrdTable->Columns(c).setWidth(kColumnWidths[c]);
            ssGrdTable->Columns(c).setCaption(ColumnCaption(LblSetup(c + 1)->text()));
        }
    });
}

void frmSetup::dcTable_Reposition()
{
    forms::Guard(kNoRoutine, [this] {
        ClearFields();
        const dao::Recordset* rs = dcTable->currentRecordset();
        if (!rs || rs->editMode() != dao::EditMode::None || !dcTable->hasCurrentRow())
            return;
        ShowRecord();
        dcTable->setCaption(QStringLiteral("Record: ") + QString::number(rs->AbsolutePosition() + 1)
                            + QStringLiteral(" of ") + QString::number(rs->RecordCount()));
    });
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
    const bool browse = Mode == BrowseMode;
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
    forms::Guard(kNoRoutine, [&] {
        switch (Index) {
        case CmdNew: NewTableRow(); completed = true; break;
        case CmdEdit: completed = EditTableRow(); break;
        case CmdSave: completed = SaveTableRow(); break;
        case CmdCancel: CancelTableRow(); completed = true; break;
        case CmdDelete: completed = DeleteTableRow(); break;
        default: break;
        }
    });
    if (completed)
        forms::DoEvents();
}

void frmSetup::NewTableRow()
{
    // The row is begun before the window waits for it: a row the database refuses to begin
    // (another program holding it) leaves the window browsing, not waiting for a row that
    // Save could never store.
    forms::DataRecordset rs = dcTable->Recordset();
    rs.AddNew();
    addingTableRow_ = true;
    ShowEnableDisable(EditMode);
    // The key is the database's to give; it shows as soon as the database has given it.
    txtFields(1)->setText(rs.Fields(FieldOf(1)).Value().text());
    if (TableName() == QStringLiteral("Location"))
        txtFields(3)->setText(QString::number(gUserID));
    txtFields(1)->setFocus();
}

bool frmSetup::EditTableRow()
{
    if (!RowEditing::HasRowsToEdit(*dcTable))
        return false;
    dcTable->Recordset().Edit();
    addingTableRow_ = false;
    ShowEnableDisable(EditMode);
    return true;
}

// Field 1 is the key: while it is locked (always, once a table is chosen) the database gives
// it when the row is stored, so it is neither required nor written.
bool frmSetup::HasRequiredValues()
{
    auto filled = [this](int i) { return !vb::Trim(txtFields(i)->text()).isEmpty(); };
    if (!forms::isLocked(txtFields(1)) && !filled(1))
        return false;
    if (!filled(2))
        return false;
    return dcTable->Recordset().FieldCount() < 3 || filled(3);
}

bool frmSetup::SaveTableRow()
{
    if (!HasRequiredValues()) {
        forms::MsgBox(QStringLiteral("Please add a value for all required fields(ID, Property Name, Property Units)"),
                      forms::vbExclamation, gMsgTitle);
        return false;
    }
    // Every table, "Genus" included, stores the fields it shows.
    forms::DataRecordset rs = dcTable->Recordset();
    std::vector<QLineEdit*> typed = {txtFields(2), txtFields(3)};
    if (!forms::isLocked(txtFields(1)))
        typed.push_back(txtFields(1));
    RowEditing::BeginAgainIfRefused(*dcTable, addingTableRow_, typed);
    const bool adding = rs.editMode() == dao::EditMode::Add;
    if (!forms::isLocked(txtFields(1))
        && (adding || txtFields(1)->text() != rs.Fields(FieldOf(1)).Value().text()))
        rs.Fields(FieldOf(1)).setValue(vb::Variant(txtFields(1)->text()));
    rs.Fields(FieldOf(2)).setValue(vb::Variant(txtFields(2)->text()));
    if (!FieldOf(3).isEmpty())
        rs.Fields(FieldOf(3)).setValue(vb::Variant(txtFields(3)->text()));
    rs.Update();
    ShowEnableDisable(BrowseMode);
    rs.setBookmark(rs.LastModified());
    return true;
}

void frmSetup::CancelTableRow()
{
    ShowEnableDisable(BrowseMode);
    forms::DataRecordset rs = dcTable->Recordset();
    if (rs.editMode() != dao::EditMode::None)
        rs.CancelUpdate();
    if (dcTable->hasCurrentRow())
        ShowRecord();
}

bool frmSetup::DeleteTableRow()
{
    const QString name = TableName();
    if (name == QStringLiteral("Gender") || name == QStringLiteral("Genus") || name == QStringLiteral("Species")) {
        forms::MsgBox(QStringLiteral("Cannot delete Gender, Genus and Species records."), forms::vbExclamation);
        return false;
    }
    if (!RowEditing::DeleteCurrentRow(*dcTable))
        return false;
    if (dcTable->hasCurrentRow())
        ShowRecord();
    else
        dcTable->setCaption(TableName());   // no row left to count: named as an empty table is
    return true;
}
