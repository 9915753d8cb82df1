// The project editor as the current project object sees it: the object's values go into and
// come out of the editor's boxes here, on the window's side.
#include "app/Globals.h"
#include "model/ProjectView.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmSearch_File.h"

#include <QPushButton>
#include <QWidget>

namespace {

// The scenario commands switched with the project: link, create wildlife, create contaminant,
// edit.
constexpr frmProject::ScenarioCommand kProjectCommands[] = {frmProject::CmdLink, frmProject::CmdCreate,
                                                           frmProject::CmdContaminant, frmProject::CmdEdit};

// Maps each field to its box. A value outside the listed fields falls back to the name box.
frmProject::ProjectBox BoxOf(ProjectField field)
{
    switch (field) {
    case ProjectField::Name: return frmProject::TxtName;
    case ProjectField::Purpose: return frmProject::TxtPurpose;
    case ProjectField::Author: return frmProject::TxtAuthor;
    case ProjectField::Latitude: return frmProject::TxtLatitude;
    case ProjectField::Longitude: return frmProject::TxtLongitude;
    case ProjectField::Location: return frmProject::TxtLocation;
    case ProjectField::Comments: return frmProject::TxtComments;
    }
    return frmProject::TxtName;
}

// Each override fetches the default frmProject through editor() at call time, so the view itself
// holds no editor state.
class EditorView : public ProjectView {
public:
    QString FieldText(ProjectField field) override { return forms::ControlText(editor().txtProject(BoxOf(field))); }
    void SetFieldText(ProjectField field, const QString& text) override
    {
        forms::setControlText(editor().txtProject(BoxOf(field)), text);
    }
    QString StateProvinceKey() override { return editor().cboStateProvince()->BoundText(); }

    void ShowProject(int32_t ProjectID) override { editor().BindProject(ProjectID); }
    // update() asks for a repaint once the scenario list has been refilled.
    void ShowLinkedScenarios(const QString& source) override
    {
        editor().ShowScenarioList(source);
        editor().widget()->update();
    }
    void SetScenarioCommands(bool enabled) override
    {
        // Only the four commands in kProjectCommands change; any other scenario command keeps its
        // state.
        for (frmProject::ScenarioCommand index : kProjectCommands)
            editor().cmdScenario(index)->setEnabled(enabled);
    }
    void Clear() override { editor().ClearProject(); }
    void Show() override { editor().Show(forms::vbModeless); }
    // The stored ID goes to the default project list, not to the editor.
    void ProjectStored(int32_t ProjectID) override { forms::Default<frmProjectList>().ShowStoredProject(ProjectID); }

    ChosenFile ChoosePointerFile(const QString& Mode) override
    {
        // Opens the default file dialog with the mode and "PEV". The choice is whatever FilePath
        // and FileName hold once OpenForm returns.
        auto& dialog = forms::Default<frmSearch_File>();
        dialog.OpenForm(Mode, QStringLiteral("PEV"));
        return {dialog.FilePath, dialog.FileName};
    }

private:
    static frmProject& editor() { return forms::Default<frmProject>(); }
};

} // namespace

// The function-local static is built on the first call, and every caller gets that same object.
ProjectView& ProjectEditorView()
{
    static EditorView view;
    return view;
}
