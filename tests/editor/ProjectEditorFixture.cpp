#include "ProjectEditorFixture.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Grid.h"
#include "projects/frmProject.h"

namespace editortest {

void ProjectEditorTest::ShowProject(const std::vector<int>& linked)
{
    db.exec(QStringLiteral("INSERT INTO tblProject (ProjectID, Name, FileName, Path) VALUES (7, 'Lake', 'Lake.PEV', %1)")
                .arg(dao::Quote(projectFolder())));
    for (int scenario : linked)
        db.exec(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (7, %1)").arg(scenario));
    gProject->ProjectID = 7;
    gProject->FileName = QStringLiteral("Lake.PEV");
    gProject->Path = projectFolder();
    gProject->Mode = QStringLiteral("Edit");
    gProject->OpenFile();
    ASSERT_TRUE(Project().isVisible());
}

frmProject& ProjectEditorTest::Project()
{
    return forms::Default<frmProject>();
}

forms::Grid* ProjectEditorTest::List()
{
    return qobject_cast<forms::Grid*>(ui->control(Project(), QStringLiteral("ssGrdProjectScenarios")));
}

void ProjectEditorTest::ChooseInProject(int scenario)
{
    ui->activate(Project());
    forms::Grid* grid = List();
    ASSERT_NE(grid, nullptr);
    for (int row = 0; row < grid->Rows(); ++row)
        if (grid->CellValue(row, 4).toLong() == scenario) {
            grid->setCurrentRow(row);
            emit grid->Click();
            return;
        }
    ADD_FAILURE() << "scenario " << scenario << " is not listed";
}

void ProjectEditorTest::ProjectCommand(int index)
{
    ASSERT_TRUE(ui->click(Project(), QStringLiteral("cmdScenario"), index));
}

void ProjectEditorTest::EditorMenu(int index)
{
    ASSERT_TRUE(ui->clickMenu(Editor(), QStringLiteral("mnuFileOptions"), index));
}

void ProjectEditorTest::EditorButton(const QString& key)
{
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), key));
}

QString ProjectEditorTest::RowsOf(int scenario) const
{
    return Scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblScenario WHERE ScenarioID = %1) || '/' ||"
                                 " (SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1) || '/' ||"
                                 " (SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1) || '/' ||"
                                 " (SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1)")
                      .arg(scenario));
}

} // namespace editortest
