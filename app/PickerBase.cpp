#include "app/PickerBase.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/SelectKey.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "shell/frmShowHelp.h"

#include <QTableView>
#include <QVBoxLayout>

PickerBase::PickerBase(Design design) : Form(design.formName), design_(std::move(design))
{
    if (design_.callerColumn.isEmpty())
        design_.callerColumn = design_.keyField;
}

forms::DataControl* PickerBase::listData() const { return list_data_; }
forms::Grid* PickerBase::listGrid() const { return list_; }

bool PickerBase::ListIsEmpty() const
{
    const dao::Recordset* rs = list_data_->currentRecordset();
    return rs == nullptr || rs->IsEmpty();
}
forms::Toolbar* PickerBase::toolbar() const { return TB_MDI; }

void PickerBase::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_, const QString& KeyField_,
                        int32_t AssignedID_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
    AssignedID = AssignedID_;
}

// ---------------------------------------------------------------------------------------------
// Design

void PickerBase::buildWidgets(QWidget* top)
{
    setCaption(design_.caption);
    TB_MDI = forms::buildCommandToolbar(top, design_.toolbarRoutine,
                                        {{"New", design_.newToolTip, [this] { NewRow(); }},
                                         {"Select", nullptr, [this] { SelectIntoCaller(); }},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [this] { ShowHelpTopic(HelpContextID); }}});
    list_data_ = forms::MakeHiddenDataControl(top, design_.dataName);
    // A picker: rows are changed in their editor, never in the list.
    list_ = forms::MakeGrid(top, design_.gridName, list_data_, design_.columns, forms::GridEditing::ReadOnly);
    if (!design_.listCaption.isEmpty())
        list_->setCaption(design_.listCaption);
    const QString handlers = design_.handlerPrefix + design_.gridName;
    forms::Handle(list_.data(), &forms::Grid::HeadClick, top, handlers + QStringLiteral("_HeadClick"),
                  [this](int col) { List_HeadClick(col); });
    forms::Handle(list_.data(), &forms::Grid::DblClick, top, handlers + QStringLiteral("_DblClick"),
                  [this] { List_DblClick(); });
    if (design_.showRecordPosition)
        forms::Handle(list_data_.data(), &forms::DataControl::Reposition, top,
                      design_.dataName + QStringLiteral("_Reposition"),
                      [this] { list_->setCaption(Utilities::RecordPositionText(list_data_->currentRecordset())); });

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(list_, 1);
    buildBody(top, layout);
    layout->addWidget(list_data_);
    top->resize(design_.size);
    // Shown to choose for a caller (Select on the toolbar), Enter and Select's letter pick the
    // row; a list shown only to browse opens the row with Enter, as a double click does. The
    // list takes the keyboard when the window opens, so that the arrow keys move in it at once.
    forms::SelectOnEnter(top);
    list_->view()->setFocus(Qt::OtherFocusReason);
}

void PickerBase::buildBody(QWidget* top, QVBoxLayout* layout)
{
    (void)top;
    (void)layout;
}

// ---------------------------------------------------------------------------------------------
// Load

// A failure shows its description and number; the picker then opens with what was loaded.
void PickerBase::Form_Load()
{
    HelpContextID = design_.helpContextID;
    forms::Guard(QStringLiteral("Form_Load"), [this] {
        try {
            List(ListSQL(DefaultOrder()));
            if (RecordID > 0)
                Preselect(AssignedID);
        } catch (const vb::Error& e) {
            forms::MsgBox(e.Description() + QStringLiteral(" ") + QString::number(e.Number()), forms::vbOKOnly);
        }
    });
}

void PickerBase::List(const QString& sql)
{
    list_data_->setDatabaseName(gDBPath);
    list_data_->setRecordSource(sql);
    list_data_->Refresh();
}

bool PickerBase::Preselect(int32_t key)
{
    // No row has key 0 (none assigned): the list is not searched, which would read it whole.
    if (key <= 0)
        return false;
    forms::DataRecordset rs = list_data_->Recordset();
    rs.FindFirst(design_.keyField + QStringLiteral(" = ") + QString::number(key));
    if (rs.NoMatch())
        return false;
    list_->SelBookmarks().RemoveAll();
    list_->SelBookmarks().Add(rs.bookmark());
    return true;
}

void PickerBase::RefreshList()
{
    if (isLoaded() && list_data_)
        list_data_->Refresh();
}

// ---------------------------------------------------------------------------------------------
// The list

QString PickerBase::HeadingOrder(int ColIndex) const
{
    return QStringLiteral(" Order By ") + list_->Columns(ColIndex).DataField();
}

// The sorted list is current on its first row; the caller's row is found again, as at the
// load, so that a Select writes the row the caller holds and not the first one listed.
void PickerBase::List_HeadClick(int ColIndex)
{
    List(ListSQL(HeadingOrder(ColIndex)));
    if (RecordID > 0)
        Preselect(AssignedID);
}

void PickerBase::List_DblClick()
{
    const int32_t key = vb::CLng(list_data_->Recordset().Fields(design_.keyField).Value());
    OpenEditor(key, Mode);
}

// ---------------------------------------------------------------------------------------------
// Toolbar

// The new row exists before its editor shows it.
void PickerBase::NewRow()
{
    OpenEditor(AddNewRow(), QStringLiteral("DE"));
}

int32_t PickerBase::AddNewRow()
{
    return Utilities::AddNewRecord(design_.listTable, design_.keyField, QString(), 0, 0, Utilities::kUserDataSource);
}

// Writes the current row's key into the caller's row (that one column only), then what follows
// a Select. A caller row that does not exist raises "No current record." and nothing is written.
void PickerBase::SelectIntoCaller()
{
    const vb::Variant chosen = list_data_->Recordset().Fields(design_.keyField).Value();
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * From ") + Table + QStringLiteral(" WHERE ") + Table
                                     + QStringLiteral(".") + KeyField + QStringLiteral(" = ?"),
                                 {vb::Variant(RecordID)}, dao::RecordsetType::Dynaset);
    rs->Edit();
    rs->Fields(design_.callerColumn).setValue(chosen);
    rs->Update();
    rs->Close();
    AfterSelect();
}

void PickerBase::AfterSelect()
{
    Unload();
}
