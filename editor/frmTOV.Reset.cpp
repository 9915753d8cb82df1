// The species-change reset: a scenario whose species is replaced by another gives up its body
// weight, diet and intake rates (they belong to the old species) and its pointer file, when the
// user agrees. The rows are reset and stored in one transaction: either the whole reset is
// stored or, on an error, nothing of it, and the editor shows the scenario as it was.
#include "editor/frmTOV.h"

#include "app/ErrorBoxes.h"
#include "app/Globals.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Files.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmSearch_File.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {

// The intake rows as a new scenario has them; each row keeps the default units of its type.
const QString kResetIntakeRows = QStringLiteral(
    "UPDATE tblIntakeTOV SET IntakeModelID = 0, SoilIngestionID = 0, CategoryID = 0, BaseRate = 0, AdjustedRate = 0,"
    " Units = CASE IntakeTypeID WHEN 1 THEN 'm3/day' WHEN 2 THEN 'L/day' WHEN 3 THEN 'kcal/day'"
    " WHEN 4 THEN '% dry wt' WHEN 5 THEN 'g/day' ELSE Units END,"
    " Units_CF = 1, Measured_CF = 1, IntakeEquation = ' ', Comments = ' ', Derivation = 'Estimated',"
    " IntakeMeasuredID = 0, EstimatorID = 1, TOV_SpeciesID = 0, DataSourceID = 6, AssignedSpecies = ' '"
    " WHERE tblIntakeTOV.ScenarioID = ?");

// True when the file is this scenario's own pointer file: a regular file of a scenario type
// (TOV or RUL, any case), in a folder without "..", whose first line names the scenario's key.
// The folder and name come from the database, so nothing else may be deleted.
bool IsOwnPointerFile(const QString& path, const QString& fileName, int32_t scenarioID)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return false;
    if (QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return false;
    if (!fileName.endsWith(QStringLiteral(".TOV"), Qt::CaseInsensitive)
        && !fileName.endsWith(QStringLiteral(".RUL"), Qt::CaseInsensitive))
        return false;
    const QString fullName = forms::JoinPath(path, fileName);
    if (!forms::FileExists(fullName))
        return false;
    try {
        return PointerFileKey(forms::ReadFirstLine(fullName)) == scenarioID;
    } catch (const vb::Error&) {
        return false;
    }
}

} // namespace

void frmTOV::ClearCurrentScenario()
{
    if (forms::MsgBox(QStringLiteral("Do you want to overwrite the existing file? "), forms::vbYesNo) != forms::vbYes)
        return;
    clsScenario& s = *gScenario;
    const clsScenario kept = s;
    QStringList notes;
    for (int index = NoteWeight; index <= NoteSediment; ++index)
        notes << forms::ControlText(txtNotes(index));
    const QString dietSeason = txtDietSeason->text(), dietSex = txtDietSex->text(), dietHabitat = txtDietHabitat->text();
    const vb::Variant key(s.ScenarioID);
    try {
        dao::Transaction transaction(*gDB);
        gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDietItems WHERE tblWildlifeDietItems.ScenarioID = ?"), {key},
                     dao::dbFailOnError);
        gDB->Execute(kResetIntakeRows, {key}, dao::dbFailOnError);
        // The scenario's copy of its reference diet goes with its items.
        gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDiet WHERE tblWildlifeDiet.ScenarioID = ?"), {key},
                     dao::dbFailOnError);
        ClearWeightControls();
        ClearDietControls();
        ClearIntakeControls();
        s.FileName.clear();
        s.WeightID = 0;
        s.Weight = 0.0f;
        s.WtEstimator = 0;
        s.WtSex = QStringLiteral("unknown");
        s.WtStatus = 2;
        s.DietID = 0;
        s.DietType = 0;
        s.WtDataSourceID = 6;
        s.DietDataSourceID = 6;
        s.AirDataSourceID = s.WaterDataSourceID = s.FoodDataSourceID = s.SoilDataSourceID = s.SedimentDataSourceID = 6;
        for (int index = NoteWeight; index <= NoteSediment; ++index)
            setNoteText(index, QString());
        // The weight and diet steps are stored at once: a later activation or closing save must
        // not bring the old weight or diet back.
        s.SaveWildlife(QStringLiteral("WT"));
        s.SaveWildlife(QStringLiteral("Diet"));
        transaction.Commit();
    } catch (const vb::Error& e) {
        // Nothing was stored: the scenario and the tabs show what they showed before.
        s = kept;
        for (int index = NoteWeight; index <= NoteSediment; ++index)
            setNoteText(index, notes.value(index - NoteWeight));
        txtDietSeason->setText(dietSeason);
        txtDietSex->setText(dietSex);
        txtDietHabitat->setText(dietHabitat);
        SetDataSource(s.DietDataSourceID, SectionDiet);
        PrS_LoadWeightControls();
        LoadIntakeRows(false);
        Utilities::ShowProcedureError(e, QStringLiteral("frmTOV.ClearCurrentScenario"));
        return;
    }
    for (int tab = TabAir; tab <= TabSediment; ++tab) {
        IntakeTabSaved(tab);
        // The rows were reset here: their next saves write every column.
        intakeLoaded_[tab].Clear();
    }
    if (dcDietItems && !dcDietItems->RecordSource().isEmpty())
        dcDietItems->Refresh();
    // The old pointer file goes only when it is this scenario's own; a missing or foreign file
    // stays where it is.
    try {
        if (IsOwnPointerFile(kept.FilePath, kept.FileName, kept.ScenarioID))
            forms::Kill(forms::JoinPath(kept.FilePath, kept.FileName));
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmTOV.ClearCurrentScenario"));
    }
}

// The diet boxes empty; the scenario's diet items are deleted (the reset has deleted them
// already: nothing is left then).
void frmTOV::ClearDietControls()
{
    txtDietHabitat->clear();
    txtDietSeason->clear();
    txtDietSex->clear();
    LbLDataSource(SectionDiet)->clear();
    gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDietItems WHERE tblWildlifeDietItems.ScenarioID = ?"),
                 {vb::Variant(gScenario->ScenarioID)}, dao::dbFailOnError);
}

void frmTOV::ClearIntakeControls()
{
    for (int tab = TabAir; tab <= TabSoil; ++tab)
        txtIntakeRate(tab)->clear();
    txtIntakeRate(TabSediment)->setText(QStringLiteral("0"));
    for (int tab = TabAir; tab <= TabFood; ++tab)
        txtUCF(tab)->clear();
    txtIntakeMeasureCF(MeasureAir)->clear();
    txtIntakeMeasureCF(MeasureWater)->clear();
    LblEstimator(TabSoil)->clear();
    LblAssignedSpecies->clear();
    for (int label = SectionAir; label <= LabelSediment; ++label)
        LbLDataSource(label)->clear();
}
