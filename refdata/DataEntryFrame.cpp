/*
 * A data-entry window driven by a Design value: caption, toolbar keys, table and key, routine
 * names for error reports, error-box shapes and the lock flag. A subclass builds the body through
 * the builder helpers, which record bound controls, number boxes, lookup lists, lockable buttons
 * and show-only controls for later use. Form_Load fills the lookup lists and binds the hidden data
 * control to RowSource, and every Reposition then re-applies the lock rule and the texts. Save
 * checks numbers, bound choices and the subclass's own check before WriteColumns and Update. Each
 * round trip first keeps what was typed, then opens a modal picker or editor on the current key
 * and reads the row again.
 */
#include "refdata/DataEntryFrame.h"

#include "app/DataEntryBase.h"
#include "app/Globals.h"
#include "app/SaveErrors.h"
#include "app/Utilities.h"
#include "app/VettedSource.h"
#include "model/Wildlife.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"
#include "refdata/DataEntryLinks.h"
#include "refdata/frmDE_Measurement.h"
#include "shell/frmSelect_Reference.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>


// rows_ tracks rows of the design's table that the window adds, adopts or stores.
DataEntryFrame::DataEntryFrame(Design design)
    : Form(design.formName), design_(std::move(design)), rows_(design_.table) {}

void DataEntryFrame::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_, const QString& KeyField_,
                            int32_t AssignedID_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
    AssignedID = AssignedID_;
    // Before load these fields only wait for Form_Load and RowSource; on a loaded window the new
    // filter is applied at once.
    if (isLoaded())
        ShowFiltered();
}

// The window is open already (a list opened again from the menu hands it another row, a new one
// its New added): that row is adopted as at load, and shown once the row shown has stored what
// was typed (a value refused as typed keeps it shown; the adopted row still goes at close).
void DataEntryFrame::ShowFiltered()
{
    rows_.Adopt(RecordID);
    if (!vetted_ && !data_->UpdateRecord())
        return;
    data_->setRecordSource(RowSource());
    data_->Refresh();
}

// Gives 0 when there is no data control, no record set, or no current row, unless a row is being
// added. A Null key also gives 0. Otherwise the value goes through CDbl and is cast to int32, so a
// key of 12 gives 12.
int32_t DataEntryFrame::CurrentKey() const
{
    if (!data_ || !data_->currentRecordset())
        return 0;
    dao::Recordset* rs = data_->currentRecordset();
    if (!data_->hasCurrentRow() && rs->editMode() != dao::EditMode::Add)
        return 0;
    const vb::Variant key = rs->Fields(RowKeyField()).Value();
    return key.isNull() ? 0 : static_cast<int32_t>(vb::CDbl(key));
}

// ---------------------------------------------------------------------------------------------
// Design

void DataEntryFrame::buildWidgets(QWidget* top)
{
    // The recorded controls are emptied first, so a rebuilt window does not keep entries from an
    // earlier build.
    numbers_.clear();
    lists_.clear();
    lockButtons_.clear();
    showOnly_.clear();
    bound_.clear();
    setCaption(design_.caption);
    top->setProperty("HelpContextID", design_.helpContextID);
    TB_MDI = new forms::Toolbar(top);
    forms::setControlName(TB_MDI, QStringLiteral("TB_MDI"));
    // Every toolbar key is preceded by its own separator.
    for (const char* key : design_.toolbarKeys) {
        TB_MDI->addSeparator();
        TB_MDI->addButton(QString::fromUtf8(key));
    }
    forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("New"), design_.newVisible);
    forms::Handle(TB_MDI, &forms::Toolbar::ButtonClick, top, design_.toolbarRoutine,
                  [this](int, const QString& key) {
                      // Each click is reported under the design's toolbar routine in its event
                      // box. A key matching none of the five does nothing.
                      Trapped(design_.toolbarRoutine, design_.eventBox, [this, &key] {
                          if (key == QLatin1String("New"))
                              OnNew();
                          else if (key == QLatin1String("Save"))
                              Save();
                          else if (key == QLatin1String("Select"))
                              OnSelect();
                          else if (key == QLatin1String("Close"))
                              OnClose();
                          else if (key == QLatin1String("Help"))
                              OnHelp();
                      });
                  });
    // The data control is hidden and is added to the layout last, after the body.
    data_ = forms::MakeHiddenDataControl(top, design_.dataName);
    // Every move re-applies the lock rule and the texts (the edits of the row left were written).
    forms::Handle(data_, &forms::DataControl::Reposition, top, design_.moveRoutine, [this] {
        ApplyLock();
        ShowTexts();
    });

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    buildBody(top, layout);
    layout->addWidget(data_);
    // The lookup lists that buildBody created are hidden controls placed under the body.
    for (const ListSource& l : lists_)
        layout->addWidget(l.list);
    top->resize(design_.size);
}

forms::DataControl* DataEntryFrame::LookupList(QWidget* top, const QString& name, const QString& sql)
{
    // The list is only recorded here; Form_Load gives it its connection and SQL and refreshes it.
    forms::DataControl* list = forms::MakeHiddenDataControl(top, name);
    lists_.push_back({list, sql});
    return list;
}

forms::DataCombo* DataEntryFrame::LookupCombo(QWidget* top, const QString& name, int index, forms::DataControl* list,
                                              const QString& boundColumn, const QString& field, bool readOnly)
{
    // The combo shows the list's Description column and stores boundColumn. With an empty field it
    // is neither bound nor recorded in bound_, so LockForm never touches it.
    auto* combo = new forms::DataCombo(top);
    forms::setControlName(combo, name, index);
    combo->setRowSource(list);
    combo->setListField(QStringLiteral("Description"));
    combo->setBoundColumn(boundColumn);
    if (!field.isEmpty()) {
        forms::Bind(combo, data_, field, readOnly ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
        bound_.push_back({combo, readOnly});
    }
    return combo;
}

forms::DataCombo* DataEntryFrame::DataSourceCombo(QWidget* top)
{
    forms::DataControl* list = LookupList(top, QStringLiteral("dcDataSource"),
                                          QStringLiteral("SELECT tblDataSource.DataSourceID, tblDataSource.Description")
                                              + QStringLiteral(" From tblDataSource")
                                              + QStringLiteral(" ORDER BY tblDataSource.Description;"));
    // The data source of a row is shown here, never changed (the lock rule locks it); the
    // statistics editor, which has no lock rule, lets the user choose it.
    cboDataSource = LookupCombo(top, QStringLiteral("cboDataSource"), -1, list, QStringLiteral("DataSourceID"),
                                QStringLiteral("DataSourceID"), design_.vettedLock);
    // Only a design without the lock rule leaves the combo editable, and only then does choosing a
    // source ask first.
    if (!design_.vettedLock)
        VettedSource::AskBeforeChoosing(cboDataSource);
    return cboDataSource;
}

forms::GridCombo* DataEntryFrame::GridComboOn(QWidget* top, const QString& name, int index, forms::DataControl* list,
                                              std::initializer_list<GridComboColumn> columns, const QString& keyField,
                                              const QString& display, const QString& field)
{
    // Columns come from the design with their widths in twips. The combo is bound in Bind's
    // default mode and recorded as not read-only, so the lock rule alone decides whether it takes
    // input.
    auto* combo = new forms::GridCombo(top);
    forms::setControlName(combo, name, index);
    combo->setDataSourceList(list);
    for (const GridComboColumn& c : columns)
        combo->AddColumn(QString::fromUtf8(c.caption), QString::fromUtf8(c.field), c.widthTwips, c.visible);
    combo->setDataFieldList(keyField);
    combo->setDataFieldToDisplay(display);
    forms::Bind(combo, data_, field);
    bound_.push_back({combo, false});
    return combo;
}

QLineEdit* DataEntryFrame::BoundBox(QWidget* top, const QString& name, int index, const QString& field)
{
    // With an empty field the box is neither bound nor recorded, so Save and the lock rule do not
    // see it.
    auto* box = new QLineEdit(top);
    forms::setControlName(box, name, index);
    if (!field.isEmpty()) {
        forms::Bind(box, data_, field);
        bound_.push_back({box, false});
    }
    return box;
}

QLineEdit* DataEntryFrame::NumberBox(QWidget* top, const QString& name, int index, const QString& field,
                                     const QString& label, forms::NumberKind kind)
{
    // The number rule is set on the binding only when the box is bound, but the box is recorded
    // either way, so CheckNumbers also reads an unbound box.
    QLineEdit* box = BoundBox(top, name, index, field);
    if (forms::BoundField* b = forms::BindingOf(box))
        b->setNumber(label, kind);
    numbers_.push_back({box, label, kind});
    return box;
}

QPlainTextEdit* DataEntryFrame::TextArea(QWidget* top, const QString& name, int index, const QString& field,
                                         bool readOnly)
{
    auto* box = new forms::MultiLineTextBox(top);
    forms::setControlName(box, name, index);
    box->setMinimumHeight(48);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!field.isEmpty()) {
        forms::Bind(box, data_, field, readOnly ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
        bound_.push_back({box, readOnly});
    }
    // An unbound or read-only area joins showOnly_, so LockForm locks it on every row.
    if (field.isEmpty() || readOnly)
        ShowOnly(box);
    return box;
}

void DataEntryFrame::ShowOnly(QWidget* control)
{
    showOnly_.push_back(control);
}

QPushButton* DataEntryFrame::LockableButton(QWidget* top, const QString& name, int index, const QString& caption,
                                            const QString& routine, std::function<void()> handler)
{
    auto* button = new QPushButton(caption, top);
    forms::setControlName(button, name, index);
    forms::Handle(button, &QPushButton::clicked, top, routine, std::move(handler));
    // Recorded so that LockForm disables the button on a locked row and enables it on any other.
    lockButtons_.push_back({button});
    return button;
}

QLabel* DataEntryFrame::AddRow(QGridLayout* grid, int row, int col, QWidget* top, const QString& labelName,
                               const QString& text, QWidget* control, int span)
{
    // The label sits in column col and the control from col + 1 across span columns.
    auto* label = forms::Make<QLabel>(top, labelName, text);
    grid->addWidget(label, row, col);
    grid->addWidget(control, row, col + 1, 1, span);
    return label;
}

// ---------------------------------------------------------------------------------------------
// Load

QString DataEntryFrame::RowSource() const
{
    // With RecordID >= 1 the source is that one row and has no ORDER BY. For table "tblX", key
    // "XID" and RecordID 5 it is "SELECT tblX.* FROM tblX WHERE tblX.XID = 5". Otherwise it is
    // every row, in the design's order when one is given.
    const QString t = RowTable();
    QString sql;
    if (design_.referenceJoin)
        sql = QStringLiteral("SELECT %1.*, qryReference.Reference FROM qryReference RIGHT JOIN %1 ON "
                             "qryReference.ReferenceID = %1.ReferenceID")
                  .arg(t);
    else
        sql = QStringLiteral("SELECT %1.* FROM %1").arg(t);
    if (RecordID >= 1)
        return sql + QStringLiteral(" WHERE %1.%2 = %3").arg(t, RowKeyField(), QString::number(RecordID));
    if (!design_.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + design_.orderBy;
    return sql;
}

void DataEntryFrame::Form_Load()
{
    // Cleared so the first Reposition decides afresh whether the row is vetted.
    vetted_ = false;
    // A row the window's list added just before opening it: removed at close if left untouched.
    rows_.Load(RecordID);
    Trapped(design_.loadRoutine, design_.eventBox, [this] {
        // The lists are filled before the row is bound, so they hold their rows by the time the
        // first row is shown.
        for (const ListSource& l : lists_) {
            l.list->setConnectionString(gConnect);
            l.list->setRecordSource(l.sql);
            l.list->Refresh();
        }
        const auto bindRow = [this] {
            data_->setDatabaseName(gDBPath);
            data_->setRecordSource(RowSource());
            data_->Refresh();   // first row: the lock rule and the texts (Reposition)
        };
        // When the design names a load-data routine, an error while binding is shown in the
        // procedure box under that name and the rest of the load still runs.
        if (design_.loadDataRoutine.isEmpty())
            bindRow();
        else
            Trapped(design_.loadDataRoutine, SaveBox::Procedure, bindRow);
        // What only Save writes (the statistics editor's boxes) is asked for before it is dropped.
        rows_.AskBeforeClose(*this, *data_, true, [this] { return Save(); });
        // The subclass's hook runs last, once lists, row and close check are in place.
        AfterLoad();
    });
}

void DataEntryFrame::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // The pointer is reset first; rows_ then disposes of its rows and reports problems under the
    // form's Form_Unload routine name.
    forms::ResetPointer();
    rows_.Close(design_.formName + QStringLiteral(".Form_Unload"));
}

int32_t DataEntryFrame::RowLeft(int32_t key) const { return rows_.RowLeft(key); }

// Case-sensitive: only the exact text "Write" hides Select.
bool DataEntryFrame::SelectVisible() const { return Mode != QLatin1String("Write"); }

// The lock rule: the current row's data source, compared as text with "4" and "7".
void DataEntryFrame::ApplyLock()
{
    // Without the lock rule vetted_ stays false from load, so Save and the round trips never treat
    // a row as vetted.
    if (!design_.vettedLock)
        return;
    QString code;
    // With no current row, or a Null source, the code stays empty text.
    if (data_->hasCurrentRow()) {
        const vb::Variant v = data_->currentRecordset()->Fields(QStringLiteral("DataSourceID")).Value();
        code = v.isNull() ? QString() : v.text();
    }
    vetted_ = DataEntryBase::IsVettedSource(code);
    // A vetted row hides Save. Select is hidden on a vetted row and also in Write mode.
    forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Save"), !vetted_);
    forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Select"), !vetted_ && SelectVisible());
    if (design_.setFormRoutine.isEmpty())
        LockForm(vetted_);
    else
        Trapped(design_.setFormRoutine, SaveBox::Procedure, [this] { LockForm(vetted_); });
    // The data-source combo stays locked after every move, whether or not the row is vetted.
    if (cboDataSource)
        cboDataSource->setLocked(true);
}

void DataEntryFrame::LockForm(bool locked)
{
    Utilities::SetControlInfo(widget(), QStringLiteral("lock"), locked);
    // A locked row takes nothing typed or chosen: every bound control only shows, whatever its
    // name (a grid combo is neither "txt" nor "cbo").
    for (const auto& [control, readOnly] : bound_) {
        if (!control)
            continue;
        // Controls named with a "txt" or "cbo" prefix are not locked here; for them only the
        // binding mode below changes.
        if (!control->objectName().startsWith(QLatin1String("txt")) && !control->objectName().startsWith(QLatin1String("cbo")))
            forms::setLocked(control, locked);
        // A control built read-only keeps ReadOnly on unlocked rows as well.
        if (forms::BoundField* b = forms::BindingOf(control))
            b->setMode(locked || readOnly ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
    }
    for (const LockButton& b : lockButtons_)
        if (b.button)
            b.button->setEnabled(!locked);
    for (const QPointer<QWidget>& w : showOnly_)
        if (w)
            forms::setLocked(w, true);
}

void DataEntryFrame::OnHelp() { ShowHelpTopic(design_.helpContextID); }

// ---------------------------------------------------------------------------------------------
// Save

bool DataEntryFrame::CheckNumbers()
{
    // Gone or read-only boxes are skipped, and a blank box reads as Null. The first box that fails
    // ends the check with false.
    for (const NumberField& n : numbers_) {
        if (!n.box || n.box->isReadOnly())
            continue;
        if (!forms::ReadNumberBox(n.box, n.label, forms::Blank::Null, n.kind))
            return false;
    }
    return true;
}

vb::Variant DataEntryFrame::NumberIn(const QLineEdit* box) const
{
    // Null for a box that was never recorded or whose text gives no number of its kind.
    for (const NumberField& n : numbers_)
        if (n.box == box)
            return forms::TypedNumberValue(box->text(), n.kind).value_or(vb::Variant(vb::Null));
    return vb::Variant(vb::Null);
}

namespace {

void ShowInShape(const vb::Error& err, DataEntryFrame::SaveBox box, const QString& routine)
{
    using Box = DataEntryFrame::SaveBox;
    switch (box) {
    case Box::Routine: Utilities::ShowRoutineError(err, routine); break;
    case Box::Save: Utilities::ShowSaveError(err, routine); break;
    case Box::Procedure: Utilities::ShowProcedureError(err, routine); break;
    case Box::Shared: Utilities::ShowError(err, routine); break;
    }
}

} // namespace

void DataEntryFrame::ReportSaveError(const vb::Error& err) const
{
    ShowInShape(err, design_.saveBox, design_.saveRoutine);
}

// Any other exception is the guard's (the shared box): only the program's own errors have a
// shape of the window's design.
void DataEntryFrame::Trapped(const QString& routine, SaveBox box, const std::function<void()>& step)
{
    // vb::Error is shown in the chosen shape and goes no further. With the shared box it is
    // rethrown, so the guard reports it.
    forms::Guard(routine, [&] {
        try {
            step();
        } catch (const vb::Error& err) {
            if (box == SaveBox::Shared)
                throw;
            ShowInShape(err, box, routine);
        }
    });
}

void DataEntryFrame::SetColumn(forms::DataRecordset& rs, const QString& field, const vb::Variant& value,
                               QWidget* control)
{
    // Clearing the control's changed flag keeps the binding from treating the value just written
    // as a pending edit of its own.
    rs.Fields(field).setValue(value);
    if (control)
        if (forms::BoundField* b = forms::BindingOf(control))
            b->setDataChanged(false);
}

// Stores the current row: a new row (New) with it. A vetted row, or no row, stores nothing.
bool DataEntryFrame::Save()
{
    // Nothing is written and false is returned when the window is not loaded or the row is vetted.
    if (!isLoaded() || vetted_)
        return false;
    dao::Recordset* current = data_->currentRecordset();
    // A row in Add edit mode is written without Edit, because it is already being added.
    const bool adding = current && current->editMode() == dao::EditMode::Add;
    if (!adding && !data_->hasCurrentRow())
        return false;
    // Checks run in this order and stop at the first failure: number boxes, bound choices, then
    // the subclass's own check.
    if (!CheckNumbers() || !forms::CheckBoundChoices(widget()) || !CheckBeforeSave())
        return false;
    try {
        forms::DataRecordset rs = data_->Recordset();
        if (!adding)
            rs.Edit();
        WriteColumns(rs);
        rs.Update();
    } catch (const vb::Error& err) {
        ReportSaveError(err);
        // After the error is shown, the window may close when the error says the row was deleted.
        SaveErrors::CloseIfRowDeleted(*this, err);
        return false;
    }
    // Stored: a new row is the user's now and stays when the window closes.
    rows_.Stored(widget(), RowTable(), CurrentKey());
    forms::ResetPointer();
    AfterSave();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Round trips

void DataEntryFrame::Requery()
{
    // The key is taken before the refresh. In list mode (RecordID < 1) the refreshed set moves
    // back to that row, for key 42 with "XID = 42"; a one-row source simply shows its row again.
    const int32_t key = CurrentKey();
    data_->Refresh();
    if (key > 0 && RecordID < 1)
        data_->Recordset().FindFirst(RowKeyField() + QStringLiteral(" = ") + QString::number(key));
}

void DataEntryFrame::ShowRecord(int32_t ID)
{
    // From here on the window shows only this row, until another filter or ShowRecord changes
    // RecordID.
    RecordID = ID;
    data_->setRecordSource(RowSource());
    data_->Refresh();
}

bool DataEntryFrame::StartNewRow()
{
    // rows_.Add gives the key of the row it added, and the window then shows that row alone.
    if (!vetted_ && !data_->UpdateRecord())
        return false;
    ShowRecord(rows_.Add(design_.keyField));
    return true;
}

// The values typed so far go into the row before a picker that writes into it opens: its write
// and the bound write never cross, and the row read again after it shows both. A value refused as
// typed has been told and stops the command there: no picker opens over a row that cannot keep
// what was typed.
bool DataEntryFrame::KeepTyped()
{
    return vetted_ || data_->UpdateRecord();
}

void DataEntryFrame::ReferenceRoundTrip(bool saveFirst)
{
    // With saveFirst the whole Save must succeed, checks included. Otherwise only the bound write
    // is needed. A vetted row goes ahead either way, because it has nothing to store.
    const bool kept = saveFirst ? vetted_ || Save() : KeepTyped();
    if (!kept)
        return;
    const int32_t key = CurrentKey();
    int32_t referenceID = 0;
    if (data_->hasCurrentRow()) {
        const vb::Variant r = data_->currentRecordset()->Fields(QStringLiteral("ReferenceID")).Value();
        // A Null or empty ReferenceID goes to the picker as 0; "17" goes as 17.
        referenceID = r.isNull() || r.text().isEmpty() ? 0 : static_cast<int32_t>(vb::CDbl(r));
    }
    // The picker is the shared default instance shown modally, so Requery runs only after it
    // closes.
    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(key, QStringLiteral("Read"), RowTable(), RowKeyField(), referenceID);
    picker.Show(forms::vbModal);
    Requery();
}

void DataEntryFrame::ClassificationRoundTrip(const QString& mode)
{
    const int32_t key = CurrentKey();
    // The classification picker needs a key of 1 or more, so a row without a key opens nothing.
    // Afterwards only the texts are redrawn; the row is not read again.
    if (key < 1)
        return;
    DataEntryLinks::ShowClassificationPicker(key, mode, RowTable(), RowKeyField(), true);
    ShowTexts();
}

void DataEntryFrame::StatisticsRoundTrip(const QString& kind)
{
    if (!KeepTyped())
        return;
    // The measurement editor is filtered on the current key with the statistics kind and opened
    // modally.
    auto& editor = forms::Default<frmDE_Measurement>();
    editor.Filter(CurrentKey(), kind, RowTable(), RowKeyField());
    editor.Show(forms::vbModal);
    // The editor may have changed the data source too: the row, its lock and texts again.
    Requery();
}
