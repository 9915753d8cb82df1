// The intake-rate picker: its load and its handlers. The design is in frmSelect_Intake.Design.cpp,
// the save of the chosen model or measured intake in frmSelect_Intake.Save.cpp.
#include "editor/frmSelect_Intake.h"

#include "app/ErrorBoxes.h"
#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "model/Intake.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The window's help topic for a taxon; 0 for a taxon without one of its own.
int32_t TaxonHelpID(double taxon)
{
    // The taxon arrives as a double because cboAllometricEqn_Click passes vb::Val of the combo's
    // bound text. Taxa 4 and 5 share one topic. Any other value gets 0, including the 0 that empty
    // text yields, and the click handler reads 0 as "keep the current topic".
    if (taxon == 1)
        return 1016;
    if (taxon == 2)
        return 1017;
    if (taxon == 3)
        return 1018;
    if (taxon == 4 || taxon == 5)
        return 1019;
    return 0;
}

} // namespace

frmSelect_Intake::frmSelect_Intake() : Form(QStringLiteral("frmSelect_Intake")) {}

void frmSelect_Intake::Filter(int32_t tabIndex, int32_t TaxonID_, const QString& Mode_)
{
    // Tab 1 gives IntakeTypeID 2. Form_Load enables only tab IntakeTypeID - 1, so Filter must run
    // before the form loads.
    IntakeTypeID = tabIndex + 1;
    TaxonID = TaxonID_;
    Mode = Mode_;
}

// ---------------------------------------------------------------------------------------------
// Statements

QString frmSelect_Intake::CategorySQL(int32_t IntakeTypeID_, int32_t TaxonID_)
{
    // The integers are formatted into the text, so no quoting is needed. Groups come back sorted
    // by their description.
    return QStringLiteral("SELECT tblCategory.CategoryID, tblCategory.Description")
           + QStringLiteral(" FROM tblCategory INNER JOIN tblIntakeModel ON tblCategory.CategoryID = tblIntakeModel.CategoryID")
           + QStringLiteral(" Where (tblIntakeModel.IntakeTypeID = ") + QString::number(IntakeTypeID_)
           + QStringLiteral(") And ((tblIntakeModel.TaxonID) = ") + QString::number(TaxonID_)
           + QStringLiteral(") ORDER BY tblCategory.Description");
}

QString frmSelect_Intake::GetIntakeModelSQL(int32_t IntakeTypeID_, int32_t TaxonID_, int32_t CategoryID_)
{
    // Ordering by IntakeModelID fixes which model comes first, and that first model is the one the
    // boxes show after dcIntakeModel->Refresh.
    return QStringLiteral("SELECT tblIntakeModel.*, qryReference.Reference")
           + QStringLiteral(" FROM qryReference INNER JOIN tblIntakeModel ON qryReference.ReferenceID =")
           + QStringLiteral(" tblIntakeModel.ReferenceID") + QStringLiteral(" WHERE (tblIntakeModel.IntakeTypeID = ")
           + QString::number(IntakeTypeID_) + QStringLiteral(") AND (tblIntakeModel.TaxonID = ") + QString::number(TaxonID_)
           + QStringLiteral(" ) AND (tblIntakeModel.CategoryID = ") + QString::number(CategoryID_)
           + QStringLiteral(") ORDER BY tblIntakeModel.IntakeModelID");
}

QString frmSelect_Intake::MeasuredSQL(int32_t IntakeTypeID_, int32_t SpeciesID)
{
    // The left joins keep measured rows whose gender, status or units key has no match, and those
    // columns then come back null. SaveMeasured reads Mean, Min, Max, VarValue and DataSourceID by
    // these names, so renaming them breaks the save.
    return QStringLiteral(
               "SELECT tblIntakeMeasured.IntakeMeasuredID, tblIntakeMeasured.Mean, tblIntakeMeasured.Min,"
               " tblIntakeMeasured.Max, tblIntakeMeasured.VarValue, tblUnits.Description AS Units,"
               " tblStatus.Description AS Status, tblGender.Description AS Gender, tblIntakeMeasured.Sample,"
               " tblIntakeMeasured.Note, tblIntakeMeasured.DataSourceID")
           + QStringLiteral(" FROM tblIntakeMeasured LEFT JOIN tblGender ON tblIntakeMeasured.GenderID = tblGender.GenderID"
                            " LEFT JOIN tblStatus ON tblIntakeMeasured.StatusID = tblStatus.StatusID"
                            " LEFT JOIN tblUnits ON tblIntakeMeasured.UnitsID = tblUnits.UnitsID")
           + QStringLiteral(" WHERE (tblIntakeMeasured.IntakeTypeID = ") + QString::number(IntakeTypeID_)
           + QStringLiteral(") AND (tblIntakeMeasured.SpeciesID = ") + QString::number(SpeciesID)
           + QStringLiteral(") ORDER BY tblIntakeMeasured.IntakeMeasuredID");
}

// ---------------------------------------------------------------------------------------------
// Load

void frmSelect_Intake::Form_Load()
{
    forms::SetHourglass();
    Loading = true;
    try {
        HelpContextID = TaxonHelpID(TaxonID);
        // The conversion factor box starts at 2.5 on every load. SelectAndClose reads this box
        // only when a measured intake is chosen.
        txtMeasuredCorrectionFactor(MeasureFactorBox)->setText(QStringLiteral("2.5"));
        // Only the chosen type's tab stays enabled and selected. This way Save's switch on
        // tbIntakeType->Tab() names the same type as IntakeTypeID.
        for (int tab = TabAir; tab <= TabFood; ++tab)
            tbIntakeType->setTabEnabled(tab, false);
        tbIntakeType->setTabEnabled(IntakeTypeID - 1, true);
        tbIntakeType->setTab(IntakeTypeID - 1);

        const struct {
            forms::DataControl* list;
            const char* source;
        } lookups[] = {
            {dcTaxon, "Select * From tblTaxon"},
            {dcDataSource, "SELECT tblDataSource.DataSourceID, tblDataSource.Description From tblDataSource"
                           " ORDER BY tblDataSource.Description;"},
            {dcUnits, "Select * From tblUnits Order By Description"},
        };
        // Each lookup list gets the shared connection string and its statement before its Refresh.
        for (const auto& lookup : lookups) {
            lookup.list->setConnectionString(gConnect);
            lookup.list->setRecordSource(QString::fromLatin1(lookup.source));
            lookup.list->Refresh();
        }
        dcCategory->setConnectionString(gConnect);
        dcCategory->setRecordSource(CategorySQL(IntakeTypeID, TaxonID));
        dcCategory->Refresh();

        forms::DataRecordset groups = dcCategory->Recordset();
        // A recordset at both EOF and BOF has no rows. The load then stops after the message, and
        // neither models nor measured intakes are loaded.
        if (groups.EOF_() && groups.BOF()) {
            forms::ResetPointer();
            forms::MsgBox(QStringLiteral("No data available"), forms::vbInformation);
            return;
        }

        // The row's stored species group; a group no longer listed (its models gone, another
        // taxon) counts as none: the first group is taken.
        const vb::Variant stored = Utilities::Lookup(
            QStringLiteral("tblIntakeTOV"), QStringLiteral("CategoryID"),
            QStringLiteral("ScenarioID = ") + QString::number(gScenario ? gScenario->ScenarioID : 0)
                + QStringLiteral(" AND IntakeTypeID = ") + QString::number(IntakeTypeID));
        // Null, empty and the "not found" text from Utilities::Lookup all count as no stored
        // group.
        CategoryID = stored.isNull() || stored.isEmpty() || (stored.isString() && stored.rawString() == QLatin1String("not found"))
                         ? 0
                         : vb::CLng(stored);
        groups.MoveFirst();
        if (CategoryID != 0)
            groups.Find(QStringLiteral("CategoryID = ") + QString::number(CategoryID));
        if (groups.EOF_())
            groups.MoveFirst();
        CategoryID = vb::CLng(groups[QStringLiteral("CategoryID")]);
        cboCategory(CategoryCombo)->setBoundText(QString::number(CategoryID));

        LoadIntakeModels();

        // The measured list opens by path, not by gConnect. It is filtered by the scenario's
        // species, or by species 0 when there is no scenario.
        dcIntakeMeasured->setDatabaseName(gDBPath);
        dcIntakeMeasured->setRecordSource(MeasuredSQL(IntakeTypeID, gScenario ? gScenario->SpeciesID : 0));
        dcIntakeMeasured->Refresh();

        // Checking the option does not run the handler, so the handler is called directly to show
        // the model frame and hide the measured frame.
        DataOption(OptModel)->setChecked(true);
        DataOption_Click(OptModel);
        optMeanMaxMin(EstMean)->setChecked(true);
        InitHelpIDs();
        Loading = false;
        // The species group takes the keyboard as the picker opens: Down moves to the next
        // group's models at once, Enter picks the model shown.
        cboCategory(CategoryCombo)->setFocus(Qt::OtherFocusReason);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmSelect_IntakeForm_Load"));
    }
    forms::ResetPointer();
}

void frmSelect_Intake::LoadIntakeModels()
{
    try {
        // The statement uses the current CategoryID, so callers must set CategoryID first. On a
        // failure the error is shown and the pointer is reset anyway.
        dcIntakeModel->setDatabaseName(gDBPath);
        dcIntakeModel->setRecordSource(GetIntakeModelSQL(IntakeTypeID, TaxonID, CategoryID));
        dcIntakeModel->Refresh();   // the boxes show the first model (ShowModel)
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("LoadIntakeModels"));
    }
    forms::ResetPointer();
}

// The equation text and the weight units' factor of the model shown: "Not available" without a
// model.
void frmSelect_Intake::ShowModel()
{
    const forms::DataRecordset models = dcIntakeModel->Recordset();
    // An unset recordset, or one at EOF or BOF, has no current model. This is the same test that
    // CurrentRow uses to refuse a model save.
    if (!models.isSet() || models.EOF_() || models.BOF()) {
        txtEquation->setText(QStringLiteral("Not available"));
        txtWtUnitsFactor->clear();
        return;
    }
    txtEquation->setText(Intake::GetIntakeEquationText(vb::CLng(models[QStringLiteral("IntakeModelID")]),
                                                       QStringLiteral("Equation")));
    // The list's caption shows the position of the current record.
    dcIntakeModel->setCaption(Utilities::RecordPositionText(dcIntakeModel->currentRecordset()));
    const vb::Variant units = models[QStringLiteral("WtUnitsID")];
    // A null WtUnitsID leaves the factor box with the text of the model shown before.
    if (!units.isNull())
        ShowWtUnitsFactor(units.text());
}

void frmSelect_Intake::InitHelpIDs()
{
    cboCategory(CategoryCombo)->setProperty("HelpContextID", HelpCategory);
    txtEquation->setProperty("HelpContextID", HelpEquation);
}

// The factor of the model's weight units.
void frmSelect_Intake::Form_Activate()
{
    // The lookup is skipped when the units combo is missing or has no bound value.
    if (cboWtUnits && !cboWtUnits->BoundText().isEmpty())
        ShowWtUnitsFactor(cboWtUnits->BoundText());
}

void frmSelect_Intake::ShowWtUnitsFactor(const QString& UnitsID)
{
    // UnitsID is appended unquoted to the criterion, so it must be numeric text.
    txtWtUnitsFactor->setText(
        Utilities::Lookup(QStringLiteral("tblUnits"), QStringLiteral("Factor"), QStringLiteral("UnitsID=") + UnitsID).text());
}

// ---------------------------------------------------------------------------------------------
// Handlers

void frmSelect_Intake::DataOption_Click(int Index)
{
    // Any index other than OptMeasured shows the model frame.
    const bool measured = Index == OptMeasured;
    fraAllEq->setVisible(!measured);
    fraMeasuredIntake(MeasuredFrame)->setVisible(measured);
}

// Another species group lists its models; nothing is written.
void frmSelect_Intake::cboCategory_Change()
{
    if (!Loading) {
        // The combo's bound text is the group key, and the models are reloaded for it. Nothing in
        // tblIntakeTOV changes until Select.
        CategoryID = vb::CLng(vb::Variant(cboCategory(CategoryCombo)->BoundText()));
        LoadIntakeModels();
    }
    forms::ResetPointer();
}

void frmSelect_Intake::cboAllometricEqn_Click()
{
    const int32_t topic = TaxonHelpID(vb::Val(cboAllometricEqn(TaxonCombo)->BoundText()));
    // A taxon without a topic of its own keeps the topic set earlier.
    if (topic != 0)
        HelpContextID = topic;
    forms::ResetPointer();
}

// The measure factor is a whole number from 1 to 10; typed text that is no number is said, and
// the box shows 1 (the factor of no number).
void frmSelect_Intake::txtMMF_LostFocus()
{
    const std::optional<vb::Variant> typed = forms::TypedNumberValue(txtMMF->text());
    if (!typed)
        forms::RefuseNumber(QStringLiteral("Measure Factor"), txtMMF);
    // Refused or null text counts as 0. Worked values: "0.5" and non-numbers become "1", "12"
    // becomes "10", and "3.7" is cut by vb::Int to "3".
    const double value = typed && !typed->isNull() ? typed->rawDouble() : 0.0;
    if (value < 1)
        txtMMF->setText(QStringLiteral("1"));
    else if (value > 10)
        txtMMF->setText(QStringLiteral("10"));
    else
        txtMMF->setText(QString::number(static_cast<int>(vb::Int(value))));
}

// Select: the row is written (or the failure shown), the picker closes and the editor shows the
// stored row.
void frmSelect_Intake::SelectAndClose()
{
    // Index 0 means the model and any higher index means measured, the same split that Save tests
    // with optIndex >= 1.
    const int16_t option = Utilities::GetSelectedOption(DataOption);
    // A measured intake stores the typed conversion factor: text that is no number keeps the
    // picker open and writes nothing.
    if (option >= 1 && !forms::ReadNumberBox(txtMeasuredCorrectionFactor(MeasureFactorBox),
                                             QStringLiteral("Measure Conversion Factor"), forms::Blank::Refused))
        return;
    // Save shows its own failure and does not rethrow, so the picker unloads even when nothing was
    // written.
    Save(option);
    Unload();
    auto& editor = forms::Default<frmTOV>();
    // The editor reloads its intake controls only when it is open and the scenario has a nonzero
    // key. Otherwise nothing shows the stored row.
    if (editor.isLoaded() && gScenario && gScenario->ScenarioID != 0)
        editor.PrS_LoadIntakeControls(IntakeTypeID);
}
