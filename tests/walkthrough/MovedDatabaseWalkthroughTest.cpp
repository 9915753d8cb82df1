// The database file moved away, deleted or replaced while the program runs, met by a window that
// reads through a data control of its own (the weight picker): it still lists what the program
// had open, its choice is refused with the once-only message, and no use repeats a box.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Connection.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

#include <QFile>

namespace {

using namespace walktest;

enum class Gone { Moved, Deleted, Replaced };

class MovedDatabaseWalkthrough : public ScenarioSteps {
protected:
    // A scenario for the deer mouse; its database file then goes as `gone` says, and the weight
    // step is taken twice.
    void WeightStepAfterTheFileWent(Gone gone)
    {
        StartAsKnownUser(QStringLiteral("ann"));
        ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Moved file"), QStringLiteral("MovedFile")));
        const int id = gScenario->ScenarioID;
        NameScenarioFile(QStringLiteral("MovedFile"));
        ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
        const QString weightBefore = Scalar(QStringLiteral("SELECT ifnull(WeightID, 0) FROM tblWildlife WHERE ScenarioID = %1").arg(id));

        const QString path = db.dbPath();
        const QString elsewhere = path + QStringLiteral(".elsewhere");
        switch (gone) {
        case Gone::Moved:
            ASSERT_TRUE(QFile::rename(path, elsewhere));
            break;
        case Gone::Deleted:   // the user's copy kept elsewhere, the file itself gone
            ASSERT_TRUE(QFile::copy(path, elsewhere));
            ASSERT_TRUE(QFile::remove(path));
            break;
        case Gone::Replaced:
            ASSERT_TRUE(QFile::copy(path, elsewhere));
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::copy(elsewhere, path));
            break;
        }

        // Twice: the first choice is refused with the message, the second silently.
        for (int use = 0; use < 2; ++use) {
            SCOPED_TRACE(use);
            if (use == 0)
                ui.expectBox(QStringLiteral("The database file ") + gDBPath
                                 + QStringLiteral(" was moved, deleted or replaced while the program was running;"
                                                  " nothing more can be saved."),
                             forms::vbCritical);
            int listed = 0;
            bool stayed = false;
            ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabWeight));
            ui.onModal(QStringLiteral("frmSelect_Weight"), [&](forms::Form& form) {
                auto& picker = static_cast<frmSelect_Weight&>(form);
                listed = picker.listGrid()->Rows();
                Choose(picker, 8);
                ui.clickToolbarKey(picker, QStringLiteral("Select"));
                // The refused choice leaves the picker open: the user closes it.
                stayed = picker.isLoaded();
                if (stayed)
                    ui.clickToolbarKey(picker, QStringLiteral("Close"));
            });
            ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
            EXPECT_GT(listed, 0) << "the picker lists the weights of the file the program has open";
            EXPECT_TRUE(stayed);
            EXPECT_EQ(ui.pendingBoxes(), 0);
        }

        Scenario().Unload();
        apptest::StopProgram();
        dao::Connection::CloseAll();
        if (gone != Gone::Replaced) {
            ASSERT_TRUE(QFile::rename(elsewhere, path));
        } else {
            QFile::remove(elsewhere);
        }
        // Nothing chosen after the file went reached it.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ifnull(WeightID, 0) FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
                  weightBefore);
    }
};

TEST_F(MovedDatabaseWalkthrough, MovedFile) { WeightStepAfterTheFileWent(Gone::Moved); }
TEST_F(MovedDatabaseWalkthrough, DeletedFile) { WeightStepAfterTheFileWent(Gone::Deleted); }
TEST_F(MovedDatabaseWalkthrough, ReplacedFile) { WeightStepAfterTheFileWent(Gone::Replaced); }

} // namespace
