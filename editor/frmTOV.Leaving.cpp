// The scenarios the editor leaves: one just added for the user goes again when it is left as it
// was added, and the lists that show scenarios drop it; a command that opens the scenario shown
// brings the window forward instead of leaving it. The closing saves, after which the window
// leaves its scenario.
#include "editor/frmTOV.h"

#include "app/Globals.h"
#include "app/SaveErrors.h"
#include "app/Utilities.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Error.h"

#include <algorithm>

bool frmTOV::BringForward(int32_t ScenarioID)
{
    if (!isLoaded() || ScenarioID == 0 || boundScenarioID_ != ScenarioID)
        return false;
    Show(forms::vbModeless);
    return true;
}

// Read before the binding shows anything: the rows as AddNew wrote them.
void frmTOV::RememberAdded()
{
    const int32_t id = gScenario->ScenarioID;
    if (id == 0 || gScenario->Mode != QLatin1String("Add"))
        return;
    const bool known = std::any_of(added_.begin(), added_.end(), [id](const AddedScenario& a) { return a.ScenarioID == id; });
    if (!known)
        added_.push_back({id, clsScenario::StoredRows(id)});
}

// Whatever a save of this window stored, and whatever anything else stored into the rows (a step,
// a picker, the diet-item editor, another program), keeps the scenario.
void frmTOV::LeaveScenario(int32_t ScenarioID)
{
    const auto it = std::find_if(added_.begin(), added_.end(),
                                 [ScenarioID](const AddedScenario& a) { return a.ScenarioID == ScenarioID; });
    if (it == added_.end())
        return;
    const AddedScenario left = *it;
    added_.erase(it);
    if (StoredBySave(ScenarioID))
        return;
    try {
        clsScenario::RemoveUntouched(left.ScenarioID, left.asAdded);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmTOV.LeaveScenario"));
    }
}

// Before another scenario is shown: a rate and a comment typed on the Intake tab, their box not
// left (a toolbar button or a menu takes no focus), are stored into the scenario shown, as leaving
// the box would store them (every type, as that does); the scenario object must still be that
// scenario. Nothing typed stores nothing. A rate that is no number is said, as the close says it,
// and false is returned: the command stops.
bool frmTOV::StoreTypedIntake()
{
    if (!gScenario || scenarioGone_)
        return true;
    bool typed = false;
    for (int tab = TabAir; tab <= TabSediment; ++tab)
        typed = typed || IntakeTabEdited(tab);
    if (!typed)
        return true;
    if (!IntakeRatesAccepted())
        return false;
    SaveIntakeControls();
    return true;
}

// The editor's New and Open, before anything else: a typed number that is no number stops them
// before a scenario is added or a file dialog opens, as it stops the close. An added scenario
// stores what leaving an Intake box stores at once; a saved one stores its typing when the
// scenario object leaves it (StoreTypedBeforeLeaving), so that an Open cancelled stores nothing.
bool frmTOV::ReadyToLeave()
{
    if (!gScenario || scenarioGone_)
        return true;
    if (gScenario->Mode == QLatin1String("Edit"))
        return TypedNumbersAccepted();
    return StoreTypedIntake();
}

// The scenario object is about to hold another scenario (New, an Open naming another file, from
// this window or another): the scenario shown, when saved, stores what its close stores of the
// user's typing - the boxes of every tab, left or not, and the weight typed; the intake, as leaving
// an Intake box stores it (intake rows nothing was typed into stay as they are). An added one
// stores only that intake (its full save asks for a file name). False stops the change: a typed
// number that is no number (said as the close says it), or a save that failed (said; the typing
// stays in its boxes).
bool frmTOV::StoreTypedBeforeLeaving()
{
    if (!isLoaded() || !gScenario || scenarioGone_ || boundScenarioID_ == 0 || boundScenarioID_ != gScenario->ScenarioID)
        return true;
    if (gScenario->Mode != QLatin1String("Edit"))
        return StoreTypedIntake();
    if (!WeightAccepted())
        return false;
    try {
        if (!StoreTypedIntake())
            return false;
        TakeTypedWeight();
        SaveScenario(QStringLiteral("All"));
    } catch (const vb::Error& e) {
        // A scenario another program deleted has said so, and the window has closed.
        if (!SaveErrors::RowDeleted(e))
            Utilities::ShowError(e, QStringLiteral("frmTOV.StoreTypedBeforeLeaving"));
        return false;
    }
    return true;
}

// Closing never stops once the typed numbers are accepted: a failing save is reported and the
// window still closes. A scenario found deleted is not saved again. The scenario is left before
// the project is shown again, so that its list no longer holds a scenario the leaving removed.
// While the program closes, no project is shown again and no dialog opens.
void frmTOV::CloseSaves()
{
    if (!gScenario)
        return;
    if (gScenario->Mode == QLatin1String("Edit") && !scenarioGone_) {
        SaveIntakeControls();
        try {
            TakeTypedWeight();
            SaveScenario(QStringLiteral("All"));
        } catch (const vb::Error& e) {
            Utilities::ShowError(e, QStringLiteral("Form_QueryUnload"));
        }
    } else {
        // An added scenario keeps its save for the user's Save: only what leaving an Intake box
        // stores is stored.
        StoreTypedIntake();
    }
    gScenario->Clear();
    LeaveScenario(boundScenarioID_);
    if (!forms::IsClosing() && gProject)
        gProject->OpenFile();
}
