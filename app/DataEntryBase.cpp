#include "app/DataEntryBase.h"

#include "app/Globals.h"
#include "app/SaveErrors.h"
#include "app/Utilities.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

bool DataEntryBase::IsVettedSource(const QString& code)
{
    // The codes are compared as texts.
    return code == QStringLiteral("4") || code == QStringLiteral("7");
}

DataEntryBase::DataEntryBase(Design design)
    : Form(design.formName), design_(std::move(design)), rows_(design_.table) {}

forms::DataControl* DataEntryBase::data() const { return data_; }
forms::DataCombo* DataEntryBase::dataSourceCombo() const { return cboDataSource; }
forms::Toolbar* DataEntryBase::toolbar() const { return TB_MDI; }
QLineEdit* DataEntryBase::field(int index) const { return txtFields(index); }

void DataEntryBase::Filter(int32_t ID_, const QString& Mode_, const QString& Table_, const QString& KeyField_)
{
    ID = ID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
}

// ---------------------------------------------------------------------------------------------
// Design

void DataEntryBase::buildWidgets(QWidget* top)
{
    setCaption(design_.caption);
    TB_MDI = forms::buildCommandToolbar(top, design_.toolbarRoutine,
                                        {{"New", design_.newToolTip, [this] { NewRow(); }},
                                         {"Save", nullptr, [this] { Save(); }},
                                         {"Select", nullptr, [this] { SelectRow(); }},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [this] { ShowHelpTopic(HelpContextID); }}});
    data_ = forms::MakeHiddenDataControl(top, design_.dataName);
    // Every row shown follows the lock rule, not only the one the window opened on.
    forms::Handle(data_, &forms::DataControl::Reposition, top, design_.dataName + QStringLiteral("_Reposition"), [this] {
        if (loaded_)
            ApplyDataSourceLock();
    });

    auto* grid = new QGridLayout;
    int row = 0;
    for (const FieldSpec& f : design_.fields) {
        auto* label = lblFields.add(row, forms::Make<QLabel>(top, QString(), f.label), QStringLiteral("lblFields"));
        auto* box = txtFields.add(row, forms::Make<QLineEdit>(top), QStringLiteral("txtFields"));
        forms::Bind(box, data_, QString::fromUtf8(f.column));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    if (design_.dataSourceCombo) {
        dcDataSource = forms::MakeHiddenDataControl(top, QStringLiteral("dcDataSource"));
        lblDataSource = forms::Make<QLabel>(top, QStringLiteral("lblDataSource"), "Data Source");
        cboDataSource = forms::Make<forms::DataCombo>(top, QStringLiteral("cboDataSource"));
        cboDataSource->setRowSource(dcDataSource);
        cboDataSource->setListField(QStringLiteral("Description"));
        cboDataSource->setBoundColumn(QStringLiteral("DataSourceID"));
        // The data source of a row is never changed here.
        forms::Bind(cboDataSource, data_, QStringLiteral("DataSourceID"), forms::BindMode::ReadOnly);
        grid->addWidget(lblDataSource, row, 0);
        grid->addWidget(cboDataSource, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    if (design_.fieldsFrame.isEmpty()) {
        layout->addLayout(grid, 1);
    } else {
        const QStringList frame = design_.fieldsFrame.split(QLatin1Char('|'));
        auto* box = forms::Make<QGroupBox>(top, frame.value(0), frame.value(1));
        box->setLayout(grid);
        layout->addWidget(box, 1);
    }
    buildBody(top, grid, layout);
    grid->setRowStretch(grid->rowCount(), 1);
    layout->addWidget(data_);
    if (dcDataSource)
        layout->addWidget(dcDataSource);
    top->resize(design_.size);
}

void DataEntryBase::buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout)
{
    (void)top;
    (void)fields;
    (void)layout;
}

// ---------------------------------------------------------------------------------------------
// Load and unload

void DataEntryBase::Form_Load()
{
    HelpContextID = design_.helpContextID;
    loaded_ = false;
    // A row its list's New added just before: it goes again when nothing is stored into it. A
    // row of another table, or one another window holds, is not this window's to remove.
    const bool ownRow = design_.adoptsNewRow && (Table.isEmpty() || Table.compare(design_.table, Qt::CaseInsensitive) == 0);
    rows_.Load(ownRow ? ID : 0);
    forms::Guard(design_.loadRoutine, [this] {
        if (dcDataSource) {
            dcDataSource->setConnectionString(gConnect);
            dcDataSource->setRecordSource(QStringLiteral("SELECT tblDataSource.DataSourceID, tblDataSource.Description")
                                          + QStringLiteral(" From tblDataSource")
                                          + QStringLiteral(" ORDER BY tblDataSource.Description;"));
            dcDataSource->Refresh();
        }
        ShowRow();
        ApplyDataSourceLock();
        loaded_ = true;
        if (cboDataSource)
            cboDataSource->setLocked(true);
        // Edits of a row that may be changed are stored when the window closes, as with every
        // bound window; the boxes of a vetted row only show, so they have nothing to store.
        rows_.AskBeforeClose(*this, *data_, design_.writeBackOnClose, [this] { return Save(); });
    });
}

QString DataEntryBase::RowSource() const
{
    const QString all = QStringLiteral("SELECT ") + design_.table + QStringLiteral(".*") + QStringLiteral(" FROM ")
                        + design_.table;
    if (ID == 0)
        return all;
    return all + QStringLiteral(" WHERE ") + design_.table + QStringLiteral(".") + design_.keyField
           + QStringLiteral(" = ") + QString::number(ID);
}

void DataEntryBase::ShowRow()
{
    data_->setDatabaseName(gDBPath);
    data_->setRecordSource(RowSource());
    data_->Refresh();
}

// A row of vetted data (4 or 7) is shown read-only: Save and Select hidden, the text boxes locked
// and only showing, so that nothing typed reaches the row. The code is read from the shown row
// itself, which holds it even when the data-source list lacks that code.
bool DataEntryBase::Vetted() const
{
    if (!data_ || !data_->hasCurrentRow())
        return false;
    return IsVettedSource(data_->Recordset().Fields(QStringLiteral("DataSourceID")).Value().text());
}

void DataEntryBase::ApplyDataSourceLock()
{
    const bool vetted = Vetted();
    if (vetted) {
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), false);
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Select"), false);
    } else {
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), true);
    }
    for (const auto& [index, box] : txtFields) {
        forms::setLocked(box, vetted);
        forms::BindingOf(box)->setMode(vetted ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
    }
}

// The new rows the window closes on with nothing stored into them go again: the closing
// write-back has stored what was typed by now (a refused one kept the window open).
void DataEntryBase::Form_Unload(int& Cancel)
{
    (void)Cancel;
    forms::ResetPointer();
    rows_.Close(design_.formName + QStringLiteral(".Form_Unload"));
}

// ---------------------------------------------------------------------------------------------
// Commands

void DataEntryBase::NewRow()
{
    OnNew();
}

void DataEntryBase::SelectRow()
{
    OnSelect();
}

// Stores the values typed into the boxes. A database that refuses them (held by another
// program) raises; the typed values stay pending for the next Save or the close. Only a row
// that was stored is the user's now: after a refused store a new row stays new, so that the
// close removes it when nothing else was stored into it.
bool DataEntryBase::Save()
{
    // Decided by the row shown now: the window may have opened on another one.
    if (Vetted())
        return false;
    // A number box holding text that is no number, or a combo text that names no item of its
    // list: told, nothing written.
    if (!forms::CheckBoundNumbers(widget()) || !forms::CheckBoundChoices(widget()))
        return false;
    try {
        if (!StoreRow())
            return false;
    } catch (const vb::Error& e) {
        if (SaveErrors::CloseIfRowDeleted(*this, e))
            return false;
        throw;
    }
    const int32_t key = data_->hasCurrentRow() ? vb::CLng(data_->Recordset().Fields(design_.keyField).Value()) : 0;
    rows_.Stored(widget(), design_.table, key);
    AfterSave();
    return true;
}

int32_t DataEntryBase::AddNewRow(const QString& ParentField, int32_t ParentID)
{
    return rows_.Add(design_.keyField, ParentField, ParentID);
}

bool DataEntryBase::StoreRow()
{
    forms::DataRecordset rs = data_->Recordset();
    rs.Edit();
    rs.Update();
    return true;
}

void DataEntryBase::RoundTrip(const std::function<void()>& showPicker)
{
    // A save refused (a value refused as typed, told) stops here: no picker over that row.
    if (!Vetted() && !Save())
        return;
    showPicker();
    ShowRow();
}
