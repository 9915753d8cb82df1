// The scenario editor's commands: the toolbar (by key), the File and Help menus, the outer tab's
// step saves and checks, the comment zoom and the diet-item check of the calculations.
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"

#include "app/Globals.h"
#include "app/SaveErrors.h"
#include "app/Utilities.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"
#include "reports/frmReports.h"
#include "shell/frmMDI.h"
#include "shell/frmShowHelp.h"
#include "shell/frmZoom.h"

#include <QLineEdit>
#include <algorithm>

namespace {

const QString kSavedText = QStringLiteral("Scenario has been saved successfully");
const QString kNamesBlankText = QStringLiteral("Species Common and Scientific Name cannot be blank! Cannot save ...");
const QString kNoDietItemsText =
    QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done.");

} // namespace

void frmTOV::SaveScenario(const QString& What)
{
    RefreshNameGlobals();
    CloseIfScenarioDeleted([&] { gScenario->Save(What); });
    boundMode_ = gScenario->Mode;
    if (!StoredBySave(gScenario->ScenarioID))
        storedBySave_.push_back(gScenario->ScenarioID);
}

bool frmTOV::StoredBySave(int32_t ScenarioID) const
{
    return std::find(storedBySave_.begin(), storedBySave_.end(), ScenarioID) != storedBySave_.end();
}

void frmTOV::SaveWildlife(const QString& What)
{
    RefreshNameGlobals();
    CloseIfScenarioDeleted([&] { gScenario->SaveWildlife(What); });
}

// A scenario another program deleted while it was open here: told once, and the editor closes
// saving nothing more (no number is checked, no file name asked); the save's error goes on to its
// caller, which stops. The user's command ends there (EndsWhereScenarioGone): its box is not
// shown again.
void frmTOV::CloseIfScenarioDeleted(const std::function<void()>& save)
{
    try {
        save();
    } catch (const vb::Error& e) {
        if (SaveErrors::RowDeleted(e))
            scenarioGone_ = true;
        SaveErrors::CloseIfRowDeleted(*this, e);
        throw;
    }
}

// Runs a command of the user. A save of it that found the scenario deleted has said so and closed
// the window: the command ends without a further box, whichever box would report its error.
void frmTOV::EndsWhereScenarioGone(const std::function<void()>& command)
{
    try {
        command();
    } catch (const vb::Error& e) {
        if (!SaveErrors::RowDeleted(e))
            throw;
        if (!scenarioGone_)
            SaveErrors::TellRowDeleted();
    }
}

void frmTOV::TB_MDI_ButtonClick(const QString& Key)
{
    struct Pointer {
        ~Pointer() { forms::ResetPointer(); }
    } pointer;
    EndsWhereScenarioGone([&] { ToolbarCommand(Key); });
}

void frmTOV::ToolbarCommand(const QString& Key)
{
    if ((Key == QLatin1String("New") || Key == QLatin1String("Open")) && !ReadyToLeave())
        return;
    if (Key == QLatin1String("New")) {
        // As the File menu's New, without its tab changes.
        gScenario->AddNew(QStringLiteral("Wildlife"));
    } else if (Key == QLatin1String("Open")) {
        gScenario->OpenFile(gScenario->FilePath, gScenario->FileName, true);
    } else if (Key == QLatin1String("Close")) {
        Unload();
    } else if (Key == QLatin1String("Save")) {
        SaveCommand();
    } else if (Key == QLatin1String("Print")) {
        // The report chooser lists the reports of the current scenario.
        frmReports::ShowChooser();
    } else if (Key == QLatin1String("Calculations")) {
        Calculations();
    } else if (Key == QLatin1String("Help")) {
        ShowHelp();
    }
}

// Save stores what Close stores: what was typed on the Intake tab with the whole scenario. A
// weight that is no number stops it before anything is written (the weight's data source would
// change without it). A rate that is no number is said and not stored; the comment typed beside
// it is.
void frmTOV::SaveCommand()
{
    if (!WeightAccepted())
        return;
    const bool intakeSaved = SaveIntakeControls(true);
    if (fileHeld_)
        return;   // said once; the scenario's save would be refused alike
    TakeTypedWeight();
    SaveScenario(QStringLiteral("All"));
    // Said last, so that the focus ends in the refused box.
    if (IntakeRatesAccepted() && intakeSaved)
        frmMDI::ShowStatus(kSavedText);
}

// The weight and the rates the user typed are numbers, or the user is told (the box's tab shown,
// the focus in the box) and false is returned.
bool frmTOV::TypedNumbersAccepted()
{
    return WeightAccepted() && IntakeRatesAccepted();
}

bool frmTOV::WeightAccepted()
{
    // As leaving the Weight tab checks it.
    if (vb::Trim(txtWeightWeight->text()).isEmpty() || forms::TypedNumberValue(txtWeightWeight->text()))
        return true;
    ShowTabsQuietly(TabWeight, -1);
    forms::RefuseNumber(QStringLiteral("Weight(g)"), txtWeightWeight);
    return false;
}

// A hypothetical weight typed on the Weight tab, not left yet, is the scenario's, as leaving the
// tab would make it: a save of the whole scenario stores it with its data source. With nothing
// typed, the weight stored before stays the scenario's.
void frmTOV::TakeTypedWeight()
{
    if (gScenario->WtDataSourceID != 2)
        return;
    const std::optional<vb::Variant> weight = forms::TypedNumberValue(txtWeightWeight->text());
    if (weight && weight->isNull())
        KeepStoredWeight();
    if (!weight || weight->isNull())
        return;
    gScenario->TakeTypedWeight(vb::ToSingle(weight->rawDouble()), txtWeightSex->text());
    weightBeforeEntry_.reset();
}

// Shows a tab (and an intake tab, unless -1) without the saves and checks of a tab change.
void frmTOV::ShowTabsQuietly(int Tab, int IntakeTab)
{
    const bool wasBinding = binding_;
    binding_ = true;
    ssTabSB->setTab(Tab);
    if (IntakeTab >= 0)
        ssTabIntake->setTab(IntakeTab);
    binding_ = wasBinding;
    const int32_t helpIds[] = {HelpSpecies, HelpWeight, HelpDiet, HelpIntake};
    HelpContextID = helpIds[Tab];
}

void frmTOV::Calculations()
{
    SaveScenario(QStringLiteral("Species"));
    if (gScenario->ScenarioType != QLatin1String("Wildlife"))
        return;
    if (!WildlifeDietItemsExist())
        return;
    frmTOVCalculations::ShowForCurrentScenario();
}

void frmTOV::ShowHelp()
{
    ShowHelpTopic(HelpContextID);
}

void frmTOV::mnuFileOptions_Click(int Index)
{
    EndsWhereScenarioGone([&] { FileCommand(Index); });
}

void frmTOV::FileCommand(int Index)
{
    if ((Index == MnuNew || Index == MnuOpen) && !ReadyToLeave())
        return;
    switch (Index) {
    case MnuNew:
        gScenario->AddNew(QStringLiteral("Wildlife"));
        ssTabIntake->setTab(TabAir);
        ssTabSB->setTab(TabSpecies);
        break;
    case MnuOpen:
        gScenario->OpenFile(QStringLiteral("Unknown"), QStringLiteral("unknown"), true);
        break;
    case MnuClose:
        Unload();
        break;
    case MnuSave:
        SaveCommand();
        break;
    case MnuExit:
        // As the main window's File > Exit: this window closes as its Close does, then the rest.
        forms::Default<frmMDI>().mnuExit_Click();
        break;
    default:
        // Save As and Print do nothing.
        break;
    }
}

void frmTOV::mnuHelp_Click()
{
    ShowHelp();
}

// The tab control has shown the new tab already; the step of the tab left is saved or checked.
void frmTOV::ssTabSB_Click(int PreviousTab)
{
    if (binding_)
        return;
    EndsWhereScenarioGone([&] { LeaveStepTab(PreviousTab); });
}

void frmTOV::LeaveStepTab(int PreviousTab)
{
    clsScenario& s = *gScenario;
    // The help topic is that of the tab shown, also when a check sends the user back.
    const auto followShownTab = [this] {
        const int32_t helpIds[] = {HelpSpecies, HelpWeight, HelpDiet, HelpIntake};
        const int shown = ssTabSB->Tab();
        if (shown >= 0 && shown < 4)
            HelpContextID = helpIds[shown];
    };
    switch (PreviousTab) {
    case TabSpecies:
        if (s.SpeciesID > 0 || (s.SpeciesID == 0 && s.SpeciesDataSourceID == 2))
            SaveScenario(QStringLiteral("Species"));
        break;
    case TabWeight:
        if (vb::Trim(txtCommonName->text()).isEmpty() || vb::Trim(txtLatinName->text()).isEmpty()) {
            forms::MsgBox(kNamesBlankText, forms::vbExclamation);
            ssTabSB->setTab(TabSpecies);
            txtCommonName->setFocus();
            followShownTab();
            return;
        }
        if (!vb::Trim(txtWeightWeight->text()).isEmpty()) {
            // A typed weight that is no number keeps the user on the tab: the screen never
            // shows a weight the scenario does not hold.
            const std::optional<vb::Variant> weight = forms::TypedNumberValue(txtWeightWeight->text());
            if (!weight) {
                ssTabSB->setTab(TabWeight);
                forms::RefuseNumber(QStringLiteral("Weight(g)"), txtWeightWeight);
                break;   // nothing saved; the help topic follows the tab shown
            }
            if (s.WtDataSourceID == 2) {
                s.TakeTypedWeight(vb::ToSingle(weight->rawDouble()), txtWeightSex->text());
                weightBeforeEntry_.reset();
            }
            SaveWildlife(QStringLiteral("WT"));
        }
        break;
    case TabDiet:
        SaveWildlife(QStringLiteral("Diet"));
        break;
    case TabIntake:
        if (const auto weight = forms::TypedNumberValue(txtWeightWeight->text()); weight && !weight->isNull())
            s.Weight = vb::ToSingle(weight->rawDouble());
        break;
    default:
        break;
    }
    followShownTab();
}

void frmTOV::txtNotes_DblClick(int Index)
{
    QWidget* box = txtNotes(Index);
    auto& zoom = forms::Default<frmZoom>();
    zoom.ZoomText(box, QStringLiteral("Modify Text"), forms::ControlText(box), false);
    zoom.Show(forms::vbModal);
}

bool frmTOV::WildlifeDietItemsExist()
{
    try {
        auto rs = gDB->OpenRecordset(QStringLiteral("SELECT ScenarioID FROM tblWildlifeDietItems WHERE ScenarioID = ?"),
                                     {vb::Variant(gScenario->ScenarioID)}, dao::RecordsetType::Snapshot);
        const bool none = rs->EOF_();
        rs->Close();
        if (none) {
            forms::MsgBox(kNoDietItemsText, forms::vbExclamation);
            return false;
        }
        return true;
    } catch (const vb::Error& e) {
        forms::ResetPointer();
        Utilities::ShowProcedureError(e, QStringLiteral("frmTOV.WildlifeDietItemsExist"));
        return false;
    }
}

// No command calls it: the weight typed is checked and saved when the Weight tab is left.
bool frmTOV::ValidateWeight()
{
    try {
        if (vb::Trim(txtWeightWeight->text()).isEmpty())
            return false;
        const auto weight = forms::TypedNumberValue(txtWeightWeight->text());
        if (!weight || !(weight->rawDouble() > 0)) {
            forms::MsgBox(QStringLiteral("Invalid weight. Please enter it again..."), forms::vbExclamation);
            return false;
        }
        SaveWildlife(QStringLiteral("WT"));
        forms::ResetPointer();
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("ValidateWeight"));
        return false;
    }
}
