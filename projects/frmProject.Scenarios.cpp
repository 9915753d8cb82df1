// The project editor's linked scenarios: the list's selection stays in the list; a scenario is
// handed to the current scenario object only by the commands that open, create or link one, and
// an open scenario editor is closed first (with its usual closing save), so that it never saves
// into a scenario it does not show. Opening the scenario the editor shows brings the editor
// forward as it is. A scenario the editor removes (one added and left untouched) leaves the list
// at once.
#include "projects/frmProject.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmSearch_File.h"

#include <QLineEdit>
#include <functional>

namespace {

constexpr int kDuplicateKey = 3022;

// The scenario editor, closed as the user closes it when it is open. False when it refused (a
// typed value it cannot store, said in its message): it keeps its scenario and nothing else opens.
bool CloseScenarioEditor()
{
    auto& editor = forms::Default<frmTOV>();
    return !editor.isLoaded() || editor.Unload();
}

const bool kListsInstalled = (clsScenario::Windows().ScenarioRemoved =
                                  [](int32_t ScenarioID) { forms::Default<frmProject>().DropScenario(ScenarioID); },
                              true);

} // namespace

void frmProject::DropScenario(int32_t ScenarioID)
{
    if (!isLoaded() || ScenarioID == 0)
        return;
    RefreshScenarioList();
}

// The row's scenario in the scenario editor: the editor showing it already comes forward as it is;
// otherwise the editor is closed first and `open` shows the row's scenario. False when nothing was
// opened (no row, or an editor that refused to close).
bool frmProject::OpenInEditor(const LinkedScenario& row, const std::function<void()>& open)
{
    if (row.ScenarioID == 0) {
        forms::MsgBox(QStringLiteral("Please select a scenario..."), forms::vbInformation);
        return false;
    }
    if (forms::Default<frmTOV>().BringForward(row.ScenarioID))
        return true;
    if (!CloseScenarioEditor())
        return false;
    open();
    return true;
}

frmProject::LinkedScenario frmProject::SelectedScenario() const
{
    LinkedScenario row;
    forms::DataRecordset rs = dcScenario_->Recordset();
    if (!rs.isSet() || rs.BOF() || rs.EOF_())
        return row;
    const vb::Variant key = rs[QStringLiteral("ScenarioID")];
    row.ScenarioID = key.isNull() ? 0 : vb::CLng(key);
    row.FilePath = rs[QStringLiteral("Scenario_FilePath")].text();
    row.FileName = rs[QStringLiteral("Scenario_FileName")].text();
    return row;
}

void frmProject::ssGrdProjectScenarios_Click()
{
    const LinkedScenario row = SelectedScenario();
    if (row.ScenarioID == 0)
        return;
    txtScenarioDescription->setText(Utilities::Lookup(QStringLiteral("tblWildlife"), QStringLiteral("ScenarioComments"),
                                                      QStringLiteral("ScenarioID = ") + QString::number(row.ScenarioID))
                                        .text()
                                    + QStringLiteral(" "));
}

void frmProject::OpenSelectedScenario()
{
    try {
        const LinkedScenario row = SelectedScenario();
        OpenInEditor(row, [&row] {
            gScenario->Clear();
            gScenario->ScenarioID = row.ScenarioID;
            gScenario->FilePath = row.FilePath;
            gScenario->FileName = row.FileName;
            gScenario->Mode = QStringLiteral("Edit");
            forms::Default<frmTOV>().ShowScenario();
        });
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmProject.OpenSelectedScenario"));
    }
}

// The row's scenario from its pointer file. The file of the scenario the editor shows is confirmed
// all the same (a file gone says so and offers the dialog); the editor then keeps what it shows,
// unless another file picked there names another scenario. A scenario without a file has nothing
// to confirm: its editor comes forward.
void frmProject::OpenScenarioFile()
{
    const LinkedScenario row = SelectedScenario();
    const frmTOV& editor = forms::Default<frmTOV>();
    if (row.ScenarioID != 0 && !row.FileName.isEmpty() && editor.isLoaded() && editor.boundScenarioID() == row.ScenarioID) {
        gScenario->OpenFile(row.FilePath, row.FileName, false);
        return;
    }
    OpenInEditor(row, [&row] {
        gScenario->ScenarioID = row.ScenarioID;
        gScenario->OpenFile(row.FilePath, row.FileName, false);
    });
}

// The new scenario and its rows are stored at once, so that every window can show and change it;
// when the user leaves it in its editor with the rows still as they were created, it goes again,
// and the project's list no longer shows it. A scenario the user worked on stays, with or without
// a file name: one a save stored, or whose rows any step stored into.
void frmProject::CreateScenario()
{
    if (!CloseScenarioEditor())
        return;
    forms::SetHourglass();
    gScenario = std::make_shared<clsScenario>();
    gScenario->AddNew(QStringLiteral("Wildlife"));
    forms::ResetPointer();
}

// Links the scenario of a pointer file picked in the dialog, or unlinks the list's current row.
void frmProject::LinkScenario(bool Link)
{
    const int32_t projectID = gProject ? gProject->ProjectID : 0;
    if (projectID != 0) {
        if (Link)
            LinkPickedScenario(projectID);
        else if (const LinkedScenario row = SelectedScenario(); row.ScenarioID != 0)
            gDB->Execute(QStringLiteral("DELETE FROM jtblProjectScenario WHERE ProjectID = ? AND ScenarioID = ?"),
                         {vb::Variant(projectID), vb::Variant(row.ScenarioID)}, dao::dbFailOnError);
    }
    RefreshScenarioList();
}

// The list is that of the current project, also for a project saved for the first time since
// the editor opened (its list was never bound).
void frmProject::RefreshScenarioList()
{
    ShowScenarioList(clsProject::LinkedScenarioSource(gProject ? gProject->ProjectID : 0));
}

void frmProject::ShowScenarioList(const QString& source)
{
    Load();
    const int32_t chosen = SelectedScenario().ScenarioID;
    dcScenario_->setDatabaseName(gDBPath);
    dcScenario_->setRecordSource(source);
    dcScenario_->Refresh();
    forms::DataRecordset rs = dcScenario_->Recordset();
    if (chosen != 0 && rs.isSet() && !(rs.BOF() && rs.EOF_()))
        rs.FindFirst(QStringLiteral("ScenarioID = ") + QString::number(chosen));   // not found: the first row stays
}

void frmProject::LinkPickedScenario(int32_t projectID)
{
    // The dialog's preview hands the picked file's key to the current scenario; an open
    // scenario editor keeps its own.
    const int32_t current = gScenario->ScenarioID;
    auto& dialog = forms::Default<frmSearch_File>();
    dialog.OpenForm(QStringLiteral("Open"), QStringLiteral("TOV"));
    const int32_t picked = gScenario->ScenarioID;
    gScenario->ScenarioID = current;
    if (!dialog.OK || dialog.FileName.isEmpty())
        return;
    const vb::Variant found = picked > 0 ? gDB->LookupValue(QStringLiteral("tblScenario"), QStringLiteral("ScenarioID"),
                                                            QStringLiteral("ScenarioID = ?"), {vb::Variant(picked)})
                                         : vb::Variant();
    const bool stored = !found.isNull() && !found.isEmpty();
    if (!stored) {
        forms::MsgBox(QStringLiteral("The file ") + dialog.FileName
                          + QStringLiteral(" does not name a scenario of this database: nothing was linked."),
                      forms::vbExclamation);
        return;
    }
    try {
        gDB->Execute(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (?, ?)"),
                     {vb::Variant(projectID), vb::Variant(picked)}, dao::dbFailOnError);
    } catch (const vb::Error& e) {
        if (e.Number() == kDuplicateKey)
            forms::MsgBox(QStringLiteral("This scenario is already linked to the project. "), forms::vbInformation);
        else
            Utilities::ShowError(e, QStringLiteral("frmProject.LinkScenario"));
    }
}

// The calculations of the list's current scenario in the calculations window. The window works
// on the current scenario object: it holds the list's scenario for the while, and afterwards the
// scenario it held before (an open scenario editor keeps its own), unless the editor shows that
// very scenario, which then keeps the basis chosen.
void frmProject::ScenarioCalculations()
{
    const LinkedScenario row = SelectedScenario();
    if (row.ScenarioID == 0) {
        forms::MsgBox(QStringLiteral("Please select a scenario.  "), forms::vbOKOnly);
        return;
    }
    const vb::Variant type = gDB->LookupValue(QStringLiteral("tblScenario"), QStringLiteral("Scenario_Type"),
                                              QStringLiteral("ScenarioID = ?"), {vb::Variant(row.ScenarioID)});
    if (type.isNull() || type.isEmpty() || type.text() != QLatin1String("Wildlife"))
        return;
    auto& editor = forms::Default<frmTOV>();
    const bool shownInEditor = editor.isLoaded() && editor.boundScenarioID() == row.ScenarioID;
    const clsScenario kept = *gScenario;
    if (!shownInEditor) {
        gScenario->Clear();
        gScenario->ScenarioID = row.ScenarioID;
        gScenario->FilePath = row.FilePath;
        gScenario->FileName = row.FileName;
        gScenario->ScenarioType = QStringLiteral("Wildlife");
        gScenario->Mode = QStringLiteral("Edit");
    }
    frmTOVCalculations::ShowForCurrentScenario();
    if (!shownInEditor)
        *gScenario = kept;
}
