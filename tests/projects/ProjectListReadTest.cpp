// The project list reads its rows once when it opens: the activation that follows its load
// reads them again only when the file changed in between; every later activation reads them.
#include "ProjectsFixture.h"

#include "app/Globals.h"
#include "model/clsProject.h"

#include "platform/forms/Application.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "projects/frmProjectList.h"

namespace projecttest {
namespace {

class ProjectListReadTest : public ProjectsTest {
protected:
    frmProjectList& List() { return forms::Default<frmProjectList>(); }
    forms::DataControl* Data() { return qobject_cast<forms::DataControl*>(ui->control(List(), QStringLiteral("dcMain"))); }
    forms::Grid* Grid() { return qobject_cast<forms::Grid*>(ui->control(List(), QStringLiteral("ssGrdMain"))); }
};

TEST_F(ProjectListReadTest, OpeningReadsTheListOnceAndLaterActivationsReadItAgain)
{
    AddProject(QStringLiteral("Bravo"));
    List().Load();
    const int read = Data()->recordsetSerial();
    List().Show();                                      // shown and activated
    ui->processEvents();
    EXPECT_EQ(Data()->recordsetSerial(), read) << "the rows read at load are shown";
    EXPECT_EQ(Grid()->Rows(), 1);

    AddProject(QStringLiteral("Alpha"));
    gProject->AddNew();                                  // the editor becomes the active window
    forms::ActivateForm(List());
    EXPECT_NE(Data()->recordsetSerial(), read);
    EXPECT_EQ(Grid()->CellText(0, 1), "Alpha");
}

TEST_F(ProjectListReadTest, AProjectSavedBetweenLoadAndShowIsListed)
{
    List().Load();
    const int read = Data()->recordsetSerial();
    AddProject(QStringLiteral("Saved meanwhile"));     // by another program on the same file
    List().Show();
    ui->processEvents();
    EXPECT_NE(Data()->recordsetSerial(), read);
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_EQ(Grid()->CellText(0, 1), "Saved meanwhile");
}

} // namespace
} // namespace projecttest
