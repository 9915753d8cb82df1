/*
 * Edits the body weights of one species or, in mode "Read", a single weight, on a data entry
 * window that DataEntryBase builds from the design handed to its constructor. buildBody adds the
 * species header, hidden lookup lists, status and variance combos, collection, season and
 * reference controls, all bound to the weight row. Form_Load fills the header from the global
 * species names, refreshes the lookups, runs the base load and then applies the lock rule, which
 * dcWeight_Reposition applies again on every move. New adds a row for the listed species and moves
 * to it, the base's save goes through StoreRow to SaveWeight, and Select reloads the scenario
 * editor's weight controls before the window unloads. Errors of the load and of the toolbar are
 * shown in the window's own routine box.
 */
#include "species/frmDE_Weight.h"

#include "app/Globals.h"
#include "app/SaveErrors.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "platform/dao/LoadedRow.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "shell/frmSelect_Reference.h"
#include "species/TypedValue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {
constexpr int32_t kWeightHelpID = 2575;
// The value boxes as messages name them (txtFields FldMean to FldVarValue); the sample size is a count.
const char* const kValueNames[] = {"Mean", "Minimum(g)", "Maximum(g)", "Sample Size", "Variance"};
// Number kind of a value box by index: only FldSample is Whole, so the sample size takes whole
// numbers, while mean, minimum, maximum and variance take any number.
forms::NumberKind ValueKind(int index)
{
    return index == frmDE_Weight::FldSample ? forms::NumberKind::Whole : forms::NumberKind::Any;
}

// The load and the toolbar report their errors in the window's own box: number TAB description
// "Error found in routine " and the routine, titled "System Developer Message". While the load
// runs (the base's guarded steps included), every error that reaches a guard is shown so.
class RoutineErrorBoxes {
public:
    // Installs the routine box as the error reporter and keeps the reporter it replaces, which
    // setErrorReporter returns.
    RoutineErrorBoxes()
        : previous_(forms::setErrorReporter([](const QString& routine, int number, const QString& description) {
              Utilities::ShowRoutineError(number, description, routine);
          }))
    {
    }
    // Puts the replaced reporter back when the scope ends, also when an exception unwinds it;
    // copying is deleted so that the reporter is restored only once.
    ~RoutineErrorBoxes() { forms::setErrorReporter(std::move(previous_)); }
    RoutineErrorBoxes(const RoutineErrorBoxes&) = delete;
    RoutineErrorBoxes& operator=(const RoutineErrorBoxes&) = delete;

private:
    forms::ErrorReporter previous_;
};

// A toolbar command: its error shown in the window's box, and the command ends there.
void TrapToolbarError(const QString& routine, const std::function<void()>& command)
{
    // Only vb::Error is caught and shown under the routine name; the rest of the command is
    // skipped, and any other exception passes on to the caller.
    try {
        command();
    } catch (const vb::Error& e) {
        Utilities::ShowRoutineError(e, routine);
    }
}

// Mode strings compared with the caller's Mode: "Read" lists one weight, any other mode all
// weights of the species.
const QString kRead = QStringLiteral("Read");
const QString kWrite = QStringLiteral("Write");

// A lookup combo showing `listField` of `source`, bound to `column` of the weight row.
forms::DataCombo* LookupCombo(QWidget* parent, forms::DataControl* source, forms::DataControl* row,
                              const QString& listField, const QString& boundColumn, const QString& column)
{
    // Forwards in MakeLookupCombo's own order: list source, shown field and its key column, then
    // the weight row and the column the chosen key is stored in.
    return forms::MakeLookupCombo(parent, source, listField, boundColumn, row, column);
}
} // namespace

// The five fields become the base's value boxes txtFields 0 to 4 in FldMean to FldVarValue order,
// each caption paired with its weight column; buildBody then makes them typed numbers.
// toolbarRoutine and loadRoutine are the routine names the error box shows.
frmDE_Weight::frmDE_Weight()
    : DataEntryBase({.formName = QStringLiteral("frmDE_Weight"),
                     .caption = QStringLiteral("Weight information"),
                     .dataName = QStringLiteral("dcWeight"),
                     .table = QStringLiteral("tblWeight"),
                     .keyField = QStringLiteral("WeightID"),
                     .fields = {{"Mean: ", "Mean"},              // FldMean
                                {"Minimum(g):", "Min"},          // FldMin
                                {"Maximum(g):", "Max"},          // FldMax
                                {"Sample Size:", "Sample"},      // FldSample
                                {"Variance", "VarValue"}},       // FldVarValue
                     .helpContextID = kWeightHelpID,
                     .toolbarRoutine = QStringLiteral("frmDE_Weight.TB_MDI"),
                     .loadRoutine = QStringLiteral("frmDE_Weight.FormLoad"),
                     .dataSourceCombo = true,
                     .writeBackOnClose = false,
                     .newToolTip = "Add New record",
                     .fieldsFrame = QStringLiteral("fraMeasurement|Measurement"),
                     .size = QSize(820, 600)})
{
}

void frmDE_Weight::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_, const QString& KeyField_)
{
    // In any mode but "Read" the key handed in is the species, so Filter(12, "Write", ...) lists
    // the weights of species 12; in "Read" it is a weight key and the species key becomes 0.
    DataEntryBase::Filter(RecordID_, Mode_, Table_, KeyField_);
    // New hands the window its new row with "Write" and keeps the species it lists.
    if (!keepSpeciesKey_)
        speciesKey_ = Mode_ == kRead ? 0 : RecordID_;
}

// ---------------------------------------------------------------------------------------------
// Design

void frmDE_Weight::buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout)
{
    // data() is the base's data control named dcWeight; every bound control below reads and writes
    // its current row.
    forms::DataControl* dcWeight = data();
    // The record caption and, outside mode "Read", the moves between the species' weights.
    dcWeight->setVisible(true);
    dcWeight->setCaption(QStringLiteral("Species Weight Information"));

    // Header frame with three labels that Form_Load fills with taxon, common and scientific name;
    // it goes in at index 1 of the base's layout.
    fraMain = forms::Make<QGroupBox>(top, QStringLiteral("fraMain"), "Currently Viewing Data for the following Species");
    auto* header = new QVBoxLayout(fraMain);
    for (int i = 0; i < 3; ++i)
        header->addWidget(LblSpeciesInfo.add(i, forms::Make<QLabel>(fraMain), QStringLiteral("LblSpeciesInfo")));
    layout->insertWidget(1, fraMain);

    // Hidden data controls that feed the lookup combos; LoadLookups gives them their queries, so
    // the combos have no lists until Form_Load.
    dcStatus.add(IdxStatus, forms::MakeHiddenDataControl(top, QStringLiteral("dcStatus")), QStringLiteral("dcStatus"));
    dcVarianceType.add(IdxVarianceType, forms::MakeHiddenDataControl(top, QStringLiteral("dcVarianceType")),
                       QStringLiteral("dcVarianceType"));
    dcMonth = forms::MakeHiddenDataControl(top, QStringLiteral("dcMonth"));
    dcGender = forms::MakeHiddenDataControl(top, QStringLiteral("dcGender"));
    dcLifestage = forms::MakeHiddenDataControl(top, QStringLiteral("dcLifestage"));
    dcHabitatType = forms::MakeHiddenDataControl(top, QStringLiteral("dcHabitatType"));

    // The base's value boxes hold typed numbers (the sample size a count).
    for (int i = FldMean; i <= FldVarValue; ++i)
        forms::BindingOf(txtFields(i))->setNumber(QString::fromUtf8(kValueNames[i]), ValueKind(i));

    // Measurement: status and variance type beside the numbers.
    const QString description = QStringLiteral("Description");
    // Status and variance type store their lookup's ID in the weight column of the same name, and
    // take columns 2 and 3 of rows 0 and 1 of the fields grid.
    cboStatus.add(IdxStatus, LookupCombo(top, dcStatus(IdxStatus), dcWeight, description, QStringLiteral("StatusID"),
                                         QStringLiteral("StatusID")),
                  QStringLiteral("cboStatus"));
    cboVarianceType.add(IdxVarianceType,
                        LookupCombo(top, dcVarianceType(IdxVarianceType), dcWeight, description,
                                    QStringLiteral("VarianceTypeID"), QStringLiteral("VarianceTypeID")),
                        QStringLiteral("cboVarianceType"));
    fields->addWidget(forms::Make<QLabel>(top, QStringLiteral("lblStatus"), "Status:"), 0, 2);
    fields->addWidget(cboStatus(IdxStatus), 0, 3);
    fields->addWidget(forms::Make<QLabel>(top, QStringLiteral("lblVarianceType"), "Variance Type"), 1, 2);
    fields->addWidget(cboVarianceType(IdxVarianceType), 1, 3);
    // Column 3 takes the spare width, so the two combos widen with the window.
    fields->setColumnStretch(3, 1);

    // Collection information.
    Frame2 = forms::Make<QGroupBox>(top, QStringLiteral("Frame2"), "Collection Information");
    auto* col = new QGridLayout(Frame2);
    txtRegion = forms::Make<QLineEdit>(Frame2, QStringLiteral("txtRegion"));
    forms::Bind(txtRegion, dcWeight, QStringLiteral("Region"));
    txtLocation.add(IdxLocation, forms::Make<QLineEdit>(Frame2), QStringLiteral("txtLocation"));
    forms::Bind(txtLocation(IdxLocation), dcWeight, QStringLiteral("Location"));
    txtFields.add(FldLatitude, forms::Make<QLineEdit>(Frame2), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldLatitude), dcWeight, QStringLiteral("Latitude"));
    txtFields.add(FldLongitude, forms::Make<QLineEdit>(Frame2), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldLongitude), dcWeight, QStringLiteral("Longitude"));
    cboHabitatType.add(IdxHabitat,
                       LookupCombo(Frame2, dcHabitatType, dcWeight, QStringLiteral("Type"),
                                   QStringLiteral("HabitatTypeID"), QStringLiteral("HabitatTypeID")),
                       QStringLiteral("cboHabitatType"));
    // Lifestage and gender share cboCollection and are told apart by ColLifestage and ColGender.
    cboCollection.add(ColLifestage,
                      LookupCombo(Frame2, dcLifestage, dcWeight, description, QStringLiteral("LifestageID"),
                                  QStringLiteral("LifestageID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColGender,
                      LookupCombo(Frame2, dcGender, dcWeight, description, QStringLiteral("GenderID"),
                                  QStringLiteral("GenderID")),
                      QStringLiteral("cboCollection"));
    auto* notes = new forms::MultiLineTextBox(Frame2);
    txtNotes.add(IdxNotes, notes, QStringLiteral("txtNotes"));
    forms::Bind(notes, dcWeight, QStringLiteral("Notes"));
    notes->setMaximumHeight(70);

    Frame4 = forms::Make<QGroupBox>(Frame2, QStringLiteral("Frame4"), "Season");
    auto* season = new QHBoxLayout(Frame4);
    // Both season combos list dcMonth and store its MonthID, From into BegMonthID and To into
    // EndMonthID.
    cboFrom.add(IdxSeason,
                LookupCombo(Frame4, dcMonth, dcWeight, description, QStringLiteral("MonthID"), QStringLiteral("BegMonthID")),
                QStringLiteral("cboFrom"));
    cboTo.add(IdxSeason,
              LookupCombo(Frame4, dcMonth, dcWeight, description, QStringLiteral("MonthID"), QStringLiteral("EndMonthID")),
              QStringLiteral("cboTo"));
    season->addWidget(forms::Make<QLabel>(Frame4, QStringLiteral("lblFrom"), "From:"));
    season->addWidget(cboFrom(IdxSeason), 1);
    season->addWidget(forms::Make<QLabel>(Frame4, QStringLiteral("lblTo"), "To:"));
    season->addWidget(cboTo(IdxSeason), 1);

    // r is the grid row; row() puts a caption label at the given column and its control at the
    // next one, so each ++r starts the next pair of fields.
    int r = 0;
    auto row = [&](const char* name, const char* caption, QWidget* w, int column) {
        col->addWidget(forms::Make<QLabel>(Frame2, QString::fromUtf8(name), caption), r, column);
        col->addWidget(w, r, column + 1);
    };
    row("lblRegion", "Region:", txtRegion, 0);
    row("lblLocation", "Location:", txtLocation(IdxLocation), 2);
    ++r;
    row("lblLatitude", "Latitude:", txtFields(FldLatitude), 0);
    row("lblLongitude", "Longitude:", txtFields(FldLongitude), 2);
    ++r;
    row("lblHabitat", "Habitat:", cboHabitatType(IdxHabitat), 0);
    row("lblLifestage", "Lifestage:", cboCollection(ColLifestage), 2);
    ++r;
    row("lblGender", "Gender:", cboCollection(ColGender), 0);
    // The season frame spans columns 2 and 3 of the gender row.
    col->addWidget(Frame4, r, 2, 1, 2);
    ++r;
    row("lblNotes", "Notes:", notes, 0);
    col->addWidget(notes, r, 1, 1, 3);
    col->setColumnStretch(1, 1);
    col->setColumnStretch(3, 1);
    layout->addWidget(Frame2);

    // Reference.
    fraReferences = forms::Make<QGroupBox>(top, QStringLiteral("fraReferences"), "Reference");
    auto* ref = new QHBoxLayout(fraReferences);
    txtReference.add(IdxReference, forms::Make<QLineEdit>(fraReferences), QStringLiteral("txtReference"));
    // The reference text comes from the joined query and is never written back; it changes through
    // the reference picker that cmdRef_Click opens.
    forms::Bind(txtReference(IdxReference), dcWeight, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    cmdRef.add(IdxRefButton, forms::Make<QPushButton>(fraReferences, QString(), "Reference"), QStringLiteral("cmdRef"));
    ref->addWidget(txtReference(IdxReference), 1);
    ref->addWidget(cmdRef(IdxRefButton));
    layout->addWidget(fraReferences);

    // Handlers are connected last, once the reference button and bound controls that
    // dcWeight_Reposition and ApplyModeAndLock use exist.
    forms::HandleArrayClicks(cmdRef, top, QStringLiteral("cmdRef_Click"), [this](int Index) { cmdRef_Click(Index); });
    forms::Handle(dcWeight, &forms::DataControl::Reposition, top, QStringLiteral("dcWeight_Reposition"),
                  [this] { dcWeight_Reposition(); });
}

// ---------------------------------------------------------------------------------------------
// Load

QString frmDE_Weight::RowSource() const
{
    // Joined from the weight, so that every weight row comes back with its reference text.
    const QString select = QStringLiteral("SELECT tblWeight.*, qryReference.Reference")
                           + QStringLiteral(" FROM tblWeight LEFT JOIN qryReference ON qryReference.ReferenceID =")
                           + QStringLiteral(" tblWeight.ReferenceID");
    // With ID 17 in mode "Read" the filter is WHERE tblWeight.WeightID = 17; in every other mode
    // it is every weight of speciesKey_.
    if (Mode == kRead)
        return select + QStringLiteral(" WHERE tblWeight.WeightID = ") + QString::number(ID);
    return select + QStringLiteral(" WHERE tblWeight.SpeciesID = ") + QString::number(speciesKey_);
}

void frmDE_Weight::Form_Load()
{
    // Held for the whole load, so the two guarded steps here and the base's guarded steps between
    // them report through the routine box; the earlier reporter returns when Form_Load ends.
    const RoutineErrorBoxes boxes;
    forms::Guard(design().loadRoutine, [this] {
        // Header text is read from the globals, not from the weight rows.
        LblSpeciesInfo(0)->setText(QStringLiteral("Taxon: ") + gTaxon);
        LblSpeciesInfo(1)->setText(QStringLiteral("Common name: ") + gCommonName);
        LblSpeciesInfo(2)->setText(QStringLiteral("Scientific name: ") + gLatinName);
        // The lookups are refreshed before DataEntryBase::Form_Load runs.
        LoadLookups();
    });
    DataEntryBase::Form_Load();
    forms::Guard(design().loadRoutine, [this] {
        // A window opened to pick one weight hides New; the lock rule then runs for the row the
        // base load left current.
        if (Mode == kRead)
            forms::setToolbarKeyVisible(toolbar(), QStringLiteral("New"), false);
        ApplyModeAndLock();
    });
}

void frmDE_Weight::LoadLookups()
{
    // Each lookup gets the global connection and its query, and Refresh runs the query at once.
    auto list = [](forms::DataControl* dc, const char* source) {
        dc->setConnectionString(gConnect);
        dc->setRecordSource(QString::fromUtf8(source));
        dc->Refresh();
    };
    list(dcStatus(IdxStatus), "Select * From tblStatus Order By Description");
    list(dcVarianceType(IdxVarianceType), "Select * From tblVarianceType Order By Description");
    list(dcMonth, "Select * From tblMonth Order by Description");
    list(dcGender, "Select * From tblGender Order by Description");
    list(dcLifestage, "Select * From tblLifestage Order by Description");
    list(dcHabitatType, "Select * From tblHabitatType Order by Description");
}

// Save, Select and the reference button by the shown weight's data source, and the locks: a
// weight of vetted data (4 or 7) is shown only. The data source and the reference text are
// never typed here.
void frmDE_Weight::ApplyModeAndLock()
{
    forms::DataControl* dc = data();
    // With no current row the code is empty.
    const QString code = dc->hasCurrentRow() ? dc->Recordset().Fields(QStringLiteral("DataSourceID")).Value().text()
                                             : QString();
    const bool vetted = IsVettedSource(code);
    // Save follows the lock; Select also needs a mode other than "Write", so it appears only for a
    // caller that opens the window to pick a weight.
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Save"), !vetted);
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Select"), !vetted && Mode != kWrite);
    cmdRef(IdxRefButton)->setEnabled(!vetted);
    Utilities::SetControlInfo(widget(), QStringLiteral("lock"), vetted);
    // Every bound txt and cbo control is made read-only for a vetted weight and writes back
    // otherwise.
    for (QWidget* w : forms::ControlsWithPrefix(widget(), QStringLiteral("txt")) + forms::ControlsWithPrefix(widget(), QStringLiteral("cbo"))) {
        if (forms::BoundField* b = forms::BindingOf(w))
            b->setMode(vetted ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
    }
    // These steps come after the loop because it would have made the reference box and the data
    // source combos write back for an editable weight.
    forms::setLocked(txtReference(IdxReference), true);
    forms::BindingOf(txtReference(IdxReference))->setMode(forms::BindMode::ReadOnly);
    for (QWidget* w : forms::ControlsWithPrefix(widget(), QStringLiteral("cboDataSource"))) {
        forms::setLocked(w, true);
        if (forms::BoundField* b = forms::BindingOf(w))
            b->setMode(forms::BindMode::ReadOnly);
    }
}

void frmDE_Weight::dcWeight_Reposition()
{
    forms::DataControl* dc = data();
    forms::DataRecordset rs = dc->Recordset();
    // The caption counts from 1: AbsolutePosition 2 of 5 rows shows "Species Weight: 3 of 5"; with
    // no current row the caption is left as it was.
    if (rs.isSet() && rs.RecordCount() > 0 && dc->hasCurrentRow())
        dc->setCaption(QStringLiteral("Species Weight: ") + QString::number(rs.AbsolutePosition() + 1)
                       + QStringLiteral(" of ") + QString::number(rs.RecordCount()));
    // Every weight shown follows the lock rule, not only the first.
    if (cmdRef.contains(IdxRefButton) && cmdRef(IdxRefButton))
        ApplyModeAndLock();
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmDE_Weight::OnNew()
{
    // A vb::Error at any step stops the command there and is shown under the toolbar routine.
    TrapToolbarError(design().toolbarRoutine, [this] {
        // The window's own new row: its close removes it when nothing was stored into it.
        const int32_t key = AddNewRow(QStringLiteral("SpeciesID"), speciesKey_);
        // The key shown before the new one, taken before Filter is given the new row's key and
        // used by DiscardNewRecord after the move.
        const int32_t left = ID;
        // Keeps Filter from taking the new weight's key as the species key, so the rows listed
        // stay the weights of the same species.
        keepSpeciesKey_ = true;
        Filter(key, kWrite, QStringLiteral("tblWeight"), QStringLiteral("WeightID"));
        // Cleared at once, so that later calls of Filter derive the species key from their
        // arguments again.
        keepSpeciesKey_ = false;
        // Reloads the species' weights, now with the new row among them.
        ShowRow();
        // The weight left (its typed values stored by the move) goes when it was a new one that
        // nothing was stored into.
        Utilities::DiscardNewRecord(QStringLiteral("tblWeight"), left);
        // Moves to the new weight by its key among the reloaded rows.
        data()->Recordset().FindFirst(QStringLiteral("WeightID = ") + QString::number(key));
        // The lock rule is applied to the new row's data source.
        ApplyModeAndLock();
    });
}

void frmDE_Weight::OnSelect()
{
    TrapToolbarError(design().toolbarRoutine, [this] {
        // Without a current row there is nothing to pick, and the window stays open.
        if (!data()->hasCurrentRow()) {
            forms::MsgBox(QStringLiteral("No records to select."), forms::vbExclamation);
            return;
        }
        // The editor shows its stored weight again; the scenario's weight is not changed here.
        auto& editor = forms::Default<frmTOV>();
        // The editor is told only when it is loaded; the window unloads either way.
        if (editor.isLoaded())
            editor.PrS_LoadWeightControls();
        Unload();
    });
}

bool frmDE_Weight::StoreRow()
{
    // The base's save path; false means nothing was stored.
    return SaveWeight();
}

bool frmDE_Weight::SaveWeight()
{
    forms::DataControl* dc = data();
    forms::DataRecordset rs = dc->Recordset();
    try {
        // No current row and a vetted row both return false with no message.
        if (!dc->hasCurrentRow())
            return false;
        if (IsVettedSource(rs.Fields(QStringLiteral("DataSourceID")).Value().text()))
            return false;
        // Every value converted before the row is touched. An emptied status or variance type,
        // and a number box left empty, store Null, as the species window's weight tab does; the
        // data source is the row's own (shown, never chosen here), empty where it was stored so.
        const vb::Variant status = TypedValue::NumberOrNull(cboStatus(IdxStatus)->BoundText(), QStringLiteral("Status"));
        const vb::Variant varianceType =
            TypedValue::NumberOrNull(cboVarianceType(IdxVarianceType)->BoundText(), QStringLiteral("Variance Type"));
        const vb::Variant dataSource =
            TypedValue::NumberOrNull(rs.Fields(QStringLiteral("DataSourceID")).Value().text(), QStringLiteral("Data Source"));
        const vb::Variant varValue = TypedValue::NumberOrNull(txtFields(FldVarValue)->text(), QStringLiteral("Variance"));
        const vb::Variant sample = TypedValue::NumberOrNull(txtFields(FldSample)->text(), QStringLiteral("Sample Size"));
        const vb::Variant max = TypedValue::NumberOrNull(txtFields(FldMax)->text(), QStringLiteral("Maximum(g)"));
        const vb::Variant min = TypedValue::NumberOrNull(txtFields(FldMin)->text(), QStringLiteral("Minimum(g)"));
        const vb::Variant mean = TypedValue::NumberOrNull(txtFields(FldMean)->text(), QStringLiteral("Mean"));

        // Only the columns whose box differs from the row as this window read it: what another
        // program stored into the others since stays.
        dao::LoadedRow::EditChanged(*rs.dao(), {
            {QStringLiteral("StatusID"), status},
            {QStringLiteral("VarianceTypeID"), varianceType},
            {QStringLiteral("DataSourceID"), dataSource},
            {QStringLiteral("Region"), vb::Variant(txtRegion->text())},
            {QStringLiteral("Notes"), vb::Variant(forms::StoredText(txtNotes(IdxNotes)))},
            {QStringLiteral("VarValue"), varValue},
            {QStringLiteral("Sample"), sample},
            {QStringLiteral("Max"), max},
            {QStringLiteral("Min"), min},
            {QStringLiteral("Mean"), mean},
        });
        // Stores the edit; an error here goes to the catch below like any before it.
        rs.Update();
        return true;
    } catch (const vb::Error& e) {
        // CancelUpdate runs only when an edit was begun; an error before EditChanged began one
        // leaves the mode None and skips it.
        if (rs.isSet() && rs.editMode() != dao::EditMode::None)
            rs.CancelUpdate();
        Utilities::ShowRoutineError(e, QStringLiteral("SaveWeight"));
        // False is returned after the box, so the caller treats the row as not stored.
        SaveErrors::CloseIfRowDeleted(*this, e);
        return false;
    }
}

void frmDE_Weight::cmdRef_Click(int Index)
{
    (void)Index;
    forms::DataControl* dc = data();
    if (!dc->hasCurrentRow())
        return;
    forms::DataRecordset rs = dc->Recordset();
    // Key and current reference are read before the modal picker, which gets the weight in mode
    // "Read" and its ReferenceID, or 0 when that is Null.
    const int32_t key = rs.Fields(QStringLiteral("WeightID")).Value().toLong();
    const vb::Variant ref = rs.Fields(QStringLiteral("ReferenceID")).Value();
    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(key, kRead, QStringLiteral("tblWeight"), QStringLiteral("WeightID"), ref.isNull() ? 0 : ref.toLong());
    picker.Show(forms::vbModal);
    // Reloads the rows so the joined reference text shows what the picker chose, then returns to
    // the same weight by its key.
    ShowRow();
    data()->Recordset().FindFirst(QStringLiteral("WeightID = ") + QString::number(key));
}
