// The Weight and Intake tabs: the species' body weights, edited in place, and its measured
// intakes, edited in the measured-intake window.
#include "species/frmDE_Species.h"
#include "species/frmDE_Species.Layout.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmSelect_Reference.h"
#include "species/frmDE_IntakeMeasured.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

// Sets the intake grid's source to every measured intake of the species. Each lookup key is
// swapped for its description through a LEFT JOIN, so an intake with a missing or unmatched key
// still lists, with that column empty. Rows sort by intake type, then gender.
void frmDE_Species::BindMeasuredIntakes()
{
    dcMeasured->setDatabaseName(gDBPath);
    dcMeasured->setRecordSource(
        QStringLiteral("SELECT tblIntakeMeasured.IntakeMeasuredID, tblIntakeType.Description AS IntakeType,"
                       " tblGender.Description AS Gender, tblStatus.Description AS Status,"
                       " tblVarianceType.Description AS VarianceType, tblUnits.Description AS Units, tblIntakeMeasured.Mean,"
                       " tblIntakeMeasured.Min, tblIntakeMeasured.Max, tblIntakeMeasured.Sample,"
                       " tblDataSource.Description AS DataSource"
                       " FROM tblIntakeMeasured LEFT JOIN tblIntakeType ON tblIntakeMeasured.IntakeTypeID = tblIntakeType.IntakeTypeID"
                       " LEFT JOIN tblGender ON tblIntakeMeasured.GenderID = tblGender.GenderID"
                       " LEFT JOIN tblVarianceType ON tblIntakeMeasured.VarianceTypeID = tblVarianceType.VarianceTypeID"
                       " LEFT JOIN tblStatus ON tblIntakeMeasured.StatusID = tblStatus.StatusID"
                       " LEFT JOIN tblUnits ON tblIntakeMeasured.UnitsID = tblUnits.UnitsID"
                       " LEFT JOIN tblDataSource ON tblIntakeMeasured.DataSourceID = tblDataSource.DataSourceID"
                       " Where tblIntakeMeasured.SpeciesID = ")
        + QString::number(speciesKey_) + QStringLiteral(" ORDER BY tblIntakeType.Description, tblGender.Description"));
    dcMeasured->Refresh();
}

// Sets the weight source to the species' weights. After the refresh, Save and Select on the
// toolbar follow the data source of the weight now current.
void frmDE_Species::LoadWeights()
{
    dcWeight->setDatabaseName(gDBPath);
    // Joined from the weight, so that every weight comes back with its reference text.
    dcWeight->setRecordSource(QStringLiteral("SELECT tblWeight.*, qryReference.Reference")
                              + QStringLiteral(" FROM tblWeight LEFT JOIN qryReference ON qryReference.ReferenceID =")
                              + QStringLiteral(" tblWeight.ReferenceID")
                              + QStringLiteral(" WHERE tblWeight.SpeciesID = ") + QString::number(speciesKey_));
    dcWeight->Refresh();
    // This runs after Refresh because it reads the current weight row and its data-source combo,
    // and those exist only once the query has run.
    SetSaveSelectBySource(DsWeight);
}

// Runs when the current weight changes. With no row, the "No weights" label shows. Otherwise the
// caption counts from one, since AbsolutePosition starts at zero: the third of five weights reads
// "Weight: 3 of 5". The weight controls are then locked or unlocked for that row's data source,
// and the frames are hidden when there is no row.
void frmDE_Species::dcWeight_Reposition()
{
    try {
        const bool empty = !dcWeight->hasCurrentRow();
        lblNoRecords(NoWeights)->setVisible(empty);
        if (!empty) {
            forms::DataRecordset rs = dcWeight->Recordset();
            dcWeight->setCaption(QStringLiteral("Weight: ") + QString::number(rs.AbsolutePosition() + 1) + QStringLiteral(" of ")
                                 + QString::number(rs.RecordCount()));
        }
        ApplyTabState(StateWeight);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmDE_Species.dcWeight_Reposition"));
    }
}

// Adds a tblWeight row with SpeciesID set to the shown species and takes back its WeightID.
// newRows_ tracks that row, so Form_Unload discards it unless a Save kept it. The refresh brings
// the row into the recordset, and FindFirst makes it the current row.
void frmDE_Species::NewWeight()
{
    const int32_t key = newRows_.Add(QStringLiteral("tblWeight"), QStringLiteral("WeightID"), QStringLiteral("SpeciesID"),
                                     speciesKey_);
    dcWeight->Refresh();
    dcWeight->Recordset().FindFirst(QStringLiteral("WeightID = ") + QString::number(key));
    ApplyTabState(StateWeight);
}

// With no current weight there is nothing to attach a reference to, so nothing opens. Otherwise
// the picker gets the weight's key and its present ReferenceID, or 0 when that is null or empty.
void frmDE_Species::WeightReference()
{
    if (!dcWeight->hasCurrentRow())
        return;
    forms::DataRecordset rs = dcWeight->Recordset();
    const int32_t key = rs[QStringLiteral("WeightID")].toLong();
    const vb::Variant ref = rs[QStringLiteral("ReferenceID")];
    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(key, QStringLiteral("Read"), QStringLiteral("tblWeight"), QStringLiteral("WeightID"),
                  ref.isNull() || ref.isEmpty() ? 0 : ref.toLong());
    picker.Show(forms::vbModal);
    // After the picker closes, the refresh rereads the joined Reference text, and FindFirst brings
    // back the same weight by its key.
    dcWeight->Refresh();
    dcWeight->Recordset().FindFirst(QStringLiteral("WeightID = ") + QString::number(key));
}

// The intake editor adds a row for this species. Its show is modal, so the grid refreshes only
// after the editor closes.
void frmDE_Species::NewMeasuredIntake()
{
    auto& editor = forms::Default<frmDE_IntakeMeasured>();
    editor.AddRecord(speciesKey_, QStringLiteral("Data Entry"), QStringLiteral("tblIntakeMeasured"));
    editor.Show(forms::vbModal);
    dcMeasured->Refresh();
}

// The key comes from the IntakeMeasuredID column of the grid's current row. The editor then gets
// this window's own Table and KeyField, as set by Filter.
void frmDE_Species::ModifyMeasuredIntake()
{
    // An empty list has no key to read: the box names cmdEdit_Click.
    const int32_t key = ssGridMeasurement->Columns(QStringLiteral("IntakeMeasuredID")).Value().toLong();
    auto& editor = forms::Default<frmDE_IntakeMeasured>();
    editor.Filter(key, QStringLiteral("Read"), Table, KeyField);
    editor.Show(forms::vbModal);
    dcMeasured->Refresh();
}

void frmDE_Species::ssGridMeasurement_DblClick()
{
    ModifyMeasuredIntake();
    dcMeasured->Refresh();
}

// The edit buttons share one control array, and the index picks the action. An index matching no
// case does nothing.
void frmDE_Species::cmdEdit_Click(int Index)
{
    switch (Index) {
    case EditIntake:
        ModifyMeasuredIntake();
        break;
    case EditAddDietItem:
        AddDietItem();
        break;
    case EditModifyDietItem:
        ModifyDietItem();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Design of the Weight and Intake tabs

using namespace speciesdesign;

// dcWeight is made first because every binding below names it as its row source. The page then
// stacks the navigator, the no-records label and the Measurement, Collection and Reference frames.
QWidget* frmDE_Species::buildWeightTab(QWidget* page)
{
    dcWeight = forms::Make<forms::DataControl>(page, QStringLiteral("dcWeight"));
    dcWeight->setCaption(QStringLiteral("Species Weight Information"));
    lblNoRecords.add(NoWeights, forms::Make<QLabel>(page, QString(), "No weights: Click the new [blank page] icon to add a weight."),
                     QStringLiteral("lblNoRecords"));

    auto* measurement = fraMeasurement.add(0, forms::Make<QGroupBox>(page, QString(), "Measurement"), QStringLiteral("fraMeasurement"));
    PairGrid m(measurement);
    // The loops index these three arrays directly by the Fld constants, so FldMean through
    // FldVarValue must run 0 to 4 in this order.
    const char* fieldCaptions[] = {"Mean: ", "Minimum(g):", "Maximum(g):", "Sample Size:", "Variance:"};
    const char* fieldColumns[] = {"Mean", "Min", "Max", "Sample", "VarValue"};
    const char* fieldNames[] = {"Mean", "Minimum(g)", "Maximum(g)", "Sample Size", "Variance"};
    for (int i = FldMean; i <= FldVarValue; ++i) {
        txtFields.add(i, forms::Make<QLineEdit>(measurement), QStringLiteral("txtFields"));
        // Sample size takes whole numbers only; the other measurement boxes take any number.
        forms::BindNumber(txtFields(i), dcWeight, QString::fromUtf8(fieldColumns[i]), QString::fromUtf8(fieldNames[i]),
                          i == FldSample ? forms::NumberKind::Whole : forms::NumberKind::Any);
    }
    // Each lookup lists descriptions from its source and writes the matching ID into the
    // same-named column of the weight row.
    cboVarianceType.add(0, Lookup(measurement, dcVarianceType(0), kDescription, QStringLiteral("VarianceTypeID"), dcWeight,
                                  QStringLiteral("VarianceTypeID")),
                        QStringLiteral("cboVarianceType"));
    cboStatus.add(0, Lookup(measurement, dcStatus(0), kDescription, QStringLiteral("StatusID"), dcWeight,
                            QStringLiteral("StatusID")),
                  QStringLiteral("cboStatus"));
    cboDataSource.add(DsWeight, Lookup(measurement, dcDataSource, kDescription, QStringLiteral("DataSourceID"), dcWeight,
                                       QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    // PairGrid places two pairs per row, so the rows come out as Mean and Minimum, Maximum and
    // Sample Size, Variance Type and Variance, then Status and Data Source. Variance Type is
    // placed before Variance so the two share a row.
    for (int i = FldMean; i <= FldSample; ++i)
        m.add(fieldCaptions[i], txtFields(i));
    m.add("Variance Type:", cboVarianceType(0));
    m.add(fieldCaptions[FldVarValue], txtFields(FldVarValue));
    m.add("Status:", cboStatus(0));
    m.add("Data Source", cboDataSource(DsWeight));

    auto* collection = fraCollection.add(FraColWeight, forms::Make<QGroupBox>(page, QString(), "Collection Information"),
                                         QStringLiteral("fraCollection"));
    PairGrid c(collection);
    txtRegion.add(OnWeight, forms::Make<QLineEdit>(collection), QStringLiteral("txtRegion"));
    forms::Bind(txtRegion(OnWeight), dcWeight, QStringLiteral("Region"));
    txtFields.add(FldWeightLatitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldWeightLatitude), dcWeight, QStringLiteral("Latitude"));
    txtFields.add(FldWeightLongitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldWeightLongitude), dcWeight, QStringLiteral("Longitude"));
    txtLocation.add(OnWeight, forms::Make<QLineEdit>(collection), QStringLiteral("txtLocation"));
    forms::Bind(txtLocation(OnWeight), dcWeight, QStringLiteral("Location"));
    // From and To both list months from dcSeason, but store into different columns, BegMonthID and
    // EndMonthID.
    cboFrom.add(OnWeight, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcWeight,
                                 QStringLiteral("BegMonthID")),
                QStringLiteral("cboFrom"));
    cboTo.add(OnWeight, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcWeight,
                               QStringLiteral("EndMonthID")),
              QStringLiteral("cboTo"));
    cboCollection.add(ColWeightHabitat, Lookup(collection, dcHabitatType, QStringLiteral("Type"), QStringLiteral("HabitatTypeID"),
                                               dcWeight, QStringLiteral("HabitatTypeID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColWeightGender, Lookup(collection, dcGender, kDescription, QStringLiteral("GenderID"), dcWeight,
                                              QStringLiteral("GenderID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColWeightLifestage, Lookup(collection, dcLifestage, kDescription, QStringLiteral("LifestageID"),
                                                 dcWeight, QStringLiteral("LifestageID")),
                      QStringLiteral("cboCollection"));
    auto* notes = txtNotes.add(OnWeight, new forms::MultiLineTextBox(collection), QStringLiteral("txtNotes"));
    forms::Bind(notes, dcWeight, QStringLiteral("Notes"));
    // The notes box is capped at 60 pixels high so it does not push the Reference frame down. A
    // double-click opens the full text in the zoom editor.
    notes->setMaximumHeight(60);
    auto* season = forms::Make<QGroupBox>(collection, QStringLiteral("fraSeason"), "Season");
    auto* sl = new QHBoxLayout(season);
    sl->addWidget(new QLabel(QStringLiteral("From:"), season));
    sl->addWidget(cboFrom(OnWeight), 1);
    sl->addWidget(new QLabel(QStringLiteral("To:"), season));
    sl->addWidget(cboTo(OnWeight), 1);
    c.add("Region:", txtRegion(OnWeight));
    c.add("Location:", txtLocation(OnWeight));
    c.add("Latitude:", txtFields(FldWeightLatitude));
    c.add("Longitude:", txtFields(FldWeightLongitude));
    c.add("Habitat:", cboCollection(ColWeightHabitat));
    c.add("Gender:", cboCollection(ColWeightGender));
    c.add("Lifestage:", cboCollection(ColWeightLifestage));
    // After Lifestage, column_ is 2, so addWide starts a new row. The season box then spans all
    // four grid columns and the row advances.
    c.addWide(season);
    // With span 2 at column 0, the check 0 + 4 > 4 fails, so Notes stays on the new row. Its
    // caption goes in column 0 and the box spans columns 1 to 3.
    c.add("Notes:", notes, 2);

    auto* reference = fraReferences.add(FraRefWeight, forms::Make<QGroupBox>(page, QString(), "Reference"),
                                        QStringLiteral("fraReferences"));
    auto* rl = new QHBoxLayout(reference);
    txtReference.add(RefBoxWeight, forms::Make<QLineEdit>(reference), QStringLiteral("txtReference"));
    // The Reference text comes from the join in LoadWeights and is bound read-only, so it is never
    // written back. It changes only through the picker.
    forms::Bind(txtReference(RefBoxWeight), dcWeight, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    // cmdRef_Click sends this button's index, RefWeight, to WeightReference instead of the
    // reference list.
    cmdRef.add(RefWeight, forms::Make<QPushButton>(reference, QString(), "Reference"), QStringLiteral("cmdRef"));
    rl->addWidget(txtReference(RefBoxWeight), 1);
    rl->addWidget(cmdRef(RefWeight));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(dcWeight);
    layout->addWidget(lblNoRecords(NoWeights));
    layout->addWidget(measurement);
    layout->addWidget(collection);
    layout->addWidget(reference);
    // The closing stretch keeps the frames at the top when the page is taller than they are.
    layout->addStretch(1);
    return page;
}

QWidget* frmDE_Species::buildIntakeTab(QWidget* page)
{
    // The grid reads dcMeasured, which BindMeasuredIntakes fills. LoadForm disables this tab when
    // the window loads.
    ssGridMeasurement = forms::MakeGrid(page, QStringLiteral("ssGridMeasurement"), dcMeasured, {});
    ssGridMeasurement->setCaption(QStringLiteral("Measurements available for the selected species"));
    // cmdEdit_Click routes this button's index, EditIntake, to ModifyMeasuredIntake, as a
    // double-click on the grid does.
    cmdEdit.add(EditIntake, forms::Make<QPushButton>(page, QString(), "&Modify Selected Intake Item"), QStringLiteral("cmdEdit"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ssGridMeasurement, 1);
    layout->addWidget(cmdEdit(EditIntake), 0, Qt::AlignLeft);
    return page;
}
