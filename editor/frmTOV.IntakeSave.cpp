// The scenario editor's Intake tab, saving: each intake type's boxes written back into its
// tblIntakeTOV row by the editor itself (not through the scenario object), only what changed
// since the row was shown.
#include "editor/frmTOV.h"
#include "editor/frmTOVIntake.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/TypedNumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using frmTOVIntake::DataSourceMember;
using frmTOVIntake::Key;
using frmTOVIntake::kUserEntered;

// Saves every intake type whose rate box holds a positive number. A save's error box takes the
// focus, which must not start the save again.
bool frmTOV::SaveIntakeControls(bool besideRefused)
{
    // Only into the scenario shown: a focus-out while the window closes comes after the
    // scenario object was cleared.
    if (saving_ || !isLoaded() || !gScenario || gScenario->ScenarioID == 0 || gScenario->ScenarioID != boundScenarioID_)
        return true;
    saving_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{saving_};
    bool saved = true;
    try {
        clsScenario& s = *gScenario;
        for (int tab = TabAir; tab <= TabSediment; ++tab) {
            // A rate that is no typed number was refused as its box was left: nothing is stored.
            const QString rateText = txtIntakeRate(tab)->text();
            const std::optional<double> typed = vb::TypedNumber(rateText);
            const double rate = typed.value_or(0.0);
            if (!(rate > 0)) {
                // No rate to store, but a comment the user typed is not lost for that.
                if (typed || rateText.trimmed().isEmpty() || besideRefused)
                    saved = SaveIntakeComment(tab) && saved;
                continue;
            }
            const QString comments = NoteText(NoteAir + tab);
            CurrentIntake.Comments = comments.isEmpty() ? Wildlife::GetUserComments() : comments;
            CurrentIntake.AdjustedRate = rate;
            if (tab == TabSediment) {
                CurrentIntake.Units = QStringLiteral("g/day");
                CurrentIntake.Derivation = QStringLiteral("Estimated");
                CurrentIntake.DataSourceID = kUserEntered;
            } else {
                CurrentIntake.Units = txtIntakeUnits(tab)->text();
                CurrentIntake.Derivation = LblEstimator(tab)->text();
                CurrentIntake.DataSourceID = *DataSourceMember(s, tab);
            }
            saved = SaveIntake(tab + 1) && saved;
        }
    } catch (const vb::Error& e) {
        saved = false;
        Utilities::ShowError(e, QStringLiteral("SaveIntakeControls"));
    }
    forms::ResetPointer();
    return saved;
}

bool frmTOV::SaveIntake(int IntakeTypeID)
{
    bool saved = true;
    try {
        const bool userEntered = IsUserEnteredIntake(IntakeTypeID);
        auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblIntakeTOV where ScenarioID = ? And IntakeTypeID = ?"),
                                     {vb::Variant(gScenario->ScenarioID), vb::Variant(IntakeTypeID)},
                                     dao::RecordsetType::Dynaset);
        // Only what changed since the row was shown: another program's save of the other
        // columns stays.
        dao::LoadedRow& loaded = intakeLoaded_[IntakeTypeID - 1];
        auto put = [&](const char* column, const vb::Variant& value) { loaded.Put(*rs, QString::fromLatin1(column), value); };
        rs->Edit();
        put("ScenarioID", vb::Variant(gScenario->ScenarioID));
        put("TOV_SpeciesID", vb::Variant(gScenario->SpeciesID));
        if (userEntered) {
            put("BaseRate", vb::Variant(CurrentIntake.AdjustedRate));
            put("IntakeModelID", vb::Variant(int32_t{0}));
            put("Units_CF", vb::Variant(1.0));
            put("Measured_CF", vb::Variant(1.0));
            put("CategoryID", vb::Variant(int32_t{0}));
            put("IntakeEquation", vb::Variant(QString()));
        }
        put("AdjustedRate", vb::Variant(CurrentIntake.AdjustedRate));
        put("Units", vb::Variant(CurrentIntake.Units));
        put("Comments", vb::Variant(CurrentIntake.Comments));
        put("DataSourceID", vb::Variant(CurrentIntake.DataSourceID));
        put("Derivation", vb::Variant(CurrentIntake.Derivation));
        rs->Update();
        rs->Close();
        loaded.Stored();
        IntakeTabSaved(IntakeTypeID - 1);
    } catch (const vb::Error& e) {
        saved = false;
        intakeLoaded_[IntakeTypeID - 1].Discard();
        Utilities::ShowError(e, QStringLiteral("SaveIntake"));
    }
    forms::ResetPointer();
    return saved;
}

// Stores only the comment of an intake type whose rate box holds no rate, when the user typed it.
bool frmTOV::SaveIntakeComment(int tab)
{
    auto* notes = qobject_cast<QPlainTextEdit*>(txtNotes(NoteAir + tab));
    if (!notes || !notes->document()->isModified())
        return true;
    dao::LoadedRow& loaded = intakeLoaded_[tab];
    try {
        auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblIntakeTOV where ScenarioID = ? And IntakeTypeID = ?"),
                                     {vb::Variant(gScenario->ScenarioID), vb::Variant(tab + 1)},
                                     dao::RecordsetType::Dynaset);
        if (rs->EOF_()) {
            rs->Close();
            return true;
        }
        rs->Edit();
        loaded.Put(*rs, QStringLiteral("Comments"), vb::Variant(NoteText(NoteAir + tab)));
        rs->Update();
        rs->Close();
        loaded.Stored();
        notes->document()->setModified(false);
    } catch (const vb::Error& e) {
        loaded.Discard();
        Utilities::ShowError(e, QStringLiteral("SaveIntake"));
        return false;
    }
    return true;
}

bool frmTOV::IsUserEnteredIntake(int IntakeTypeID)
{
    const vb::Variant source =
        gDB->LookupValue(QStringLiteral("tblIntakeTOV"), QStringLiteral("DataSourceID"),
                         QStringLiteral("ScenarioID = ? AND IntakeTypeID = ?"),
                         {vb::Variant(gScenario->ScenarioID), vb::Variant(IntakeTypeID)});
    return Key(source) == kUserEntered;
}
