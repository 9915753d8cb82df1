// Two assessors on one database file, the scenario editor's Intake tab open in this program: the
// other program saves the comment of an intake type; the user types another into the same box and
// saves. The save asks, naming the box as the tab labels it; the answer decides what is stored and
// what the box shows, and the close asks nothing again.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "support/StoredChangeQuestion.h"

namespace {

using namespace walktest;

const QString kTheirs = QStringLiteral("Saved by the other program.");
const QString kMine = QStringLiteral("Typed in this window.");

using tovtest::StoredChangeQuestion;

class IntakeSameColumnWalkthrough : public ScenarioSteps {};

TEST_F(IntakeSameColumnWalkthrough, AnIntakeCommentBothChangedIsAskedAndTheAnswerIsStoredAndShown)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Hadley field"), QStringLiteral("Hadley")));
    const int id = gScenario->ScenarioID;
    NameScenarioFile(QStringLiteral("DeerMouse"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
    ASSERT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(id)), QStringLiteral("5"));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));

    const struct {
        int tab;
        const char* field;
        int answer;
        const QString& stored;
    } rounds[] = {{frmTOV::TabAir, "Air Comments", forms::vbYes, kMine}, {frmTOV::TabWater, "Water Comments", forms::vbNo, kTheirs}};
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.field);
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), r.tab));
        const QString where = QStringLiteral(" WHERE ScenarioID = %1 AND IntakeTypeID = %2").arg(id).arg(r.tab + 1);
        tovtest::OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.save((QStringLiteral("UPDATE tblIntakeTOV SET Comments = '%1'").arg(kTheirs) + where).toUtf8()));
        QWidget* box = ui.control(Scenario(), QStringLiteral("txtNotes"), frmTOV::NoteAir + r.tab);
        ui.typeInto(box, kMine);
        ui.expectBox(StoredChangeQuestion(QString::fromLatin1(r.field), kTheirs, kMine), forms::vbQuestion, r.answer);
        ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblIntakeTOV") + where), r.stored);
        EXPECT_EQ(forms::ControlText(box), r.stored);
    }
    const size_t boxes = ui.boxes().size();
    ui.clickToolbarKey(Scenario(), QStringLiteral("Close"));
    EXPECT_EQ(ui.boxes().size(), boxes) << "asked again at the close";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 1").arg(id)), kMine);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 2").arg(id)), kTheirs);
}

} // namespace
