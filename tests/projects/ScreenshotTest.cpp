// Screenshots of the project list, the project editor and the pointer-file dialog with
// realistic content, written to the screenshot folder for looking at.
#include "ProjectsFixture.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmSearch_File.h"

#include <QImage>

namespace projecttest {
namespace {

// Unlike the fixture's ASSERT-based Picture, Shot uses EXPECT, so one failed picture does not end
// the walk through the remaining windows.
class ScreenshotTest : public ProjectsTest {
protected:
    void Shot(forms::Form& form, const QString& file)
    {
        const QString path = ui->screenshot(form, file);
        const QImage image(path);
        EXPECT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_GE(image.width(), form.widget()->minimumWidth());
    }
};

TEST_F(ScreenshotTest, ProjectListEditorAndPointerFileDialog)
{
    // The list is shown before any project row exists, so the first picture is of its empty state.
    auto& list = forms::Default<frmProjectList>();
    list.Show();
    Shot(list, QStringLiteral("projects_list_empty.png"));

    // wet keeps the key of the project that later gets full details, linked scenarios and the
    // editor picture.
    const int wet = AddProject(QStringLiteral("Wetlands of the Columbia basin"), QStringLiteral("Terry Tester"),
                               QStringLiteral("Wetlands.PEV"), projectFolder());
    AddProject(QStringLiteral("alpine lakes"), QStringLiteral("Ann Lee"), QStringLiteral("alpine.PEV"), projectFolder());
    // QString::arg fills every %1 with the project key and every %2 with the quoted scenario
    // folder. The batch fills the remaining project fields, adds scenarios 4 and 5 in the scenario
    // folder (only 4 with comments) and links both to the project.
    db.exec(QStringLiteral("UPDATE tblProject SET Purpose = 'Baseline exposure of waterfowl to sediment metals',"
                           " Location = 'Lower river', Latitude = '45.6', Longitude = '-122.7', StateProvinceID = 1,"
                           " Comments = 'Two field seasons' WHERE ProjectID = %1;"
                           "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FilePath, Scenario_FileName,"
                           " Scenario_Identifier_1, Scenario_LastSaved) VALUES"
                           " (4, 'Wildlife', %2, 'MALLARD.TOV', 'Mallard', '2024-03-05'),"
                           " (5, 'Wildlife', %2, 'Teal.TOV', 'Green-winged teal', '2024-04-01');"
                           "INSERT INTO tblWildlife (ScenarioID, ScenarioComments) VALUES (4, 'Adult females, spring');"
                           "INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (%1, 4), (%1, 5);")
                .arg(wet)
                .arg(dao::Quote(scenarioFolder())));
    // Unloaded and shown again so the list is built from the rows just added, not the empty table
    // it first showed.
    list.Unload();
    list.Show();
    Shot(list, QStringLiteral("projects_list.png"));

    // gProject is loaded by the detailed project's key before the editor is shown, so the editor
    // picture is of that row.
    gProject->ProjectID = wet;
    gProject->LoadProject();
    gProject->SetCmd(true);
    forms::Default<frmProject>().Show();
    Shot(forms::Default<frmProject>(), QStringLiteral("projects_editor.png"));

    // A pointer file carrying the same key on disk, so clicking it fills the dialog's description
    // before the picture.
    WriteFile(projectFolder(), QStringLiteral("Wetlands.PEV"),
              QStringLiteral("Project ID: %1, Project Name: Wetlands, Project Author: Terry Tester, Project Purpose:"
                             " Baseline, Date last modified: 3/5/2024,").arg(wet));
    // Each script is armed before the OpenForm call that shows the dialog; index 1 closes it
    // without an answer.
    OnDialog([&](forms::Form& d) {
        ClickFile(d, QStringLiteral("Wetlands.PEV"));
        Shot(d, QStringLiteral("projects_pointer_file_dialog.png"));
        ui->click(d, QStringLiteral("cmdControl"), 1);
    });
    forms::Default<frmSearch_File>().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));

    // The other modes: a project saved under a typed name, a scenario opened, every file listed.
    OnDialog([&](forms::Form& d) {
        ui->typeInto(d, QStringLiteral("txtSelectedFile"), QStringLiteral("Alpine lakes 2024"));
        Shot(d, QStringLiteral("projects_pointer_file_dialog_save.png"));
        ui->click(d, QStringLiteral("cmdControl"), 1);
    });
    // The mode is passed with its trailing space exactly; the dialog keeps Mode as given, as
    // SearchFileTest checks.
    forms::Default<frmSearch_File>().OpenForm(QStringLiteral("Save "), QStringLiteral("PEV"));
    // Pointer files for keys 4 and 5, matching the two tblScenario rows inserted above.
    WriteFile(scenarioFolder(), QStringLiteral("MALLARD.TOV"),
              QStringLiteral("Scenario ID: 4, File Name: MALLARD.TOV, Date Last Modified: 3/5/2024,"));
    WriteFile(scenarioFolder(), QStringLiteral("Teal.TOV"),
              QStringLiteral("Scenario ID: 5, File Name: Teal.TOV, Date Last Modified: 4/1/2024,"));
    OnDialog([&](forms::Form& d) {
        ClickFile(d, QStringLiteral("MALLARD.TOV"));
        Shot(d, QStringLiteral("projects_pointer_file_dialog_scenario.png"));
        ui->click(d, QStringLiteral("cmdControl"), 1);
    });
    forms::Default<frmSearch_File>().OpenForm(QStringLiteral("Open"), QStringLiteral("TOV"));
    OnDialog([&](forms::Form& d) {
        Shot(d, QStringLiteral("projects_pointer_file_dialog_all.png"));
        ui->click(d, QStringLiteral("cmdControl"), 1);
    });
    // An empty file type opens on All(*.*) in the scenario folder, as the cases in SearchFileTest
    // expect.
    forms::Default<frmSearch_File>().OpenForm(QStringLiteral("Open"), QString());
}

} // namespace
} // namespace projecttest
