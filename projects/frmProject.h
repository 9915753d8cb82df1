#pragma once
// The project editor: one project's name, description, author, location and comments, and the
// scenarios linked to it. The project on screen is always the current project gProject, which
// clears, fills, reads and shows this window; the window writes no project row itself.
//
// Usage (from the current project object and the project list):
//   auto& editor = forms::Default<frmProject>();
//   editor.txtProject(2)->...            // touching a control loads the window
//   editor.Show(forms::vbModeless);
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;
namespace forms {
class DataCombo;
class DataControl;
class Grid;
class Toolbar;
}

class frmProject : public forms::Form {
public:
    frmProject();

    // The project boxes of txtProject.
    enum ProjectBox { TxtName = 0, TxtPurpose = 1, TxtAuthor = 2, TxtLatitude = 3, TxtLongitude = 4, TxtLocation = 5,
                      TxtComments = 6 };
    // The scenario command buttons of cmdScenario.
    enum ScenarioCommand { CmdLink = 0, CmdUnlink = 1, CmdClose = 2, CmdCreate = 3, CmdContaminant = 4,
                           CmdCalculations = 5, CmdEdit = 6 };

    // The controls the project's view (ProjectEditorView) uses; each loads the window first.
    QWidget* txtProject(int Index);
    forms::DataCombo* cboStateProvince();
    QPushButton* cmdScenario(int Index);
    forms::DataControl* dcProject();
    forms::DataControl* dcScenario();

    // Stores Text as the text handed between windows.
    void PuS_SetMessage(const QString& Text);

    // Shows the stored row of ProjectID in the project boxes (none for 0). The project already
    // shown stays as it is, with what the user typed into it since.
    void BindProject(int32_t ProjectID);

    // Empties the project boxes and lets them show no stored project any more, so that
    // nothing of the project shown before can reach a new one. Only for a loaded window.
    void ClearProject();

    // Closes the window without saving the project (the project it showed was deleted).
    void UnloadWithoutSaving();

    // Lists the scenarios `source` returns as the linked scenarios. The scenario chosen in the
    // list stays chosen (by key) when the new list holds it, so that a command acts on it.
    void ShowScenarioList(const QString& source);
    // The scenario ScenarioID was removed: the list, read again, shows it no more. Nothing when
    // the window is not loaded.
    void DropScenario(int32_t ScenarioID);

    // Help topics: the window, the linked-scenario list with the link button, the description.
    static constexpr int32_t HelpContextID = 3522;
    int32_t FormHelpContextID() const override { return HelpContextID; }
    static constexpr int32_t ScenarioListHelpID = 3512;
    static constexpr int32_t ScenarioDescriptionHelpID = 3509;

    // Record source of dcProject for a project key.
    static QString ProjectSource(int32_t ProjectID);

protected:
    // Escape leaves the project editor open: closing it saves the project.
    bool ClosesOnEscape() const override { return false; }
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void buildProjectFields(QWidget* top);
    void buildScenarioList(QWidget* top);
    void buildToolbar(QWidget* top);
    void SetHelpContexts();
    void EnableProjectMenu(bool Enabled);
    void TB_MDI_ButtonClick(const QString& Key);
    void txtProject_DblClick(int Index);
    void cmdScenario_Click(int Index);
    void dcScenario_Reposition();

    // The linked scenarios (frmProject.Scenarios.cpp).
    struct LinkedScenario {
        int32_t ScenarioID = 0;   // 0: the list is empty
        QString FilePath;
        QString FileName;
    };
    LinkedScenario SelectedScenario() const;
    bool OpenInEditor(const LinkedScenario& row, const std::function<void()>& open);
    void ssGrdProjectScenarios_Click();
    void OpenSelectedScenario();
    void OpenScenarioFile();
    void CreateScenario();
    void LinkScenario(bool Link);
    void LinkPickedScenario(int32_t projectID);
    void ScenarioCalculations();
    // The current project's linked scenarios shown again (ShowScenarioList).
    void RefreshScenarioList();

    bool skipSave_ = false;

    QPointer<forms::Toolbar> TB_MDI;
    forms::ControlArray<QWidget> txtProject_;
    QPointer<forms::DataCombo> cboStateProvince_;
    QPointer<forms::DataControl> dcStateProvince;
    QPointer<forms::DataControl> dcProject_;
    QPointer<forms::DataControl> dcScenario_;
    QPointer<forms::Grid> ssGrdProjectScenarios;
    QPointer<QLineEdit> txtScenarioDescription;
    forms::ControlArray<QPushButton> cmdScenario_;
};
