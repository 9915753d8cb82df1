// What follows a refusal in the scenario editor: the next save after a refused one stores what
// the user typed, and a refused number leaves the focus in its box.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/MsgBox.h"
#include "support/RowsBefore.h"

#include <QLineEdit>
#include <functional>
#include <utility>
#include <vector>

namespace editortest {
namespace {

class AfterRefusalTest : public EditorTest {
protected:
    frmTOV& OpenMink(int& id)
    {
        // Every rate open to typing (no locked data source).
        id = StoredScenario(QStringLiteral("Mink"), 12, {{1, 0.5, 6}, {2, 0.25, 6}, {3, 300.0, 6}, {4, 2.5, 6}, {5, 1.0, 6}},
                            QStringLiteral("Mink.TOV"));
        frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
        ui->activate(editor);
        return editor;
    }
};

// The database refuses the save once (another program holds the row); the next Save stores the
// comment typed before the refusal, into this scenario's rows only.
TEST_F(AfterRefusalTest, TheSaveAfterARefusedOneStoresTheScenarioComment)
{
    int id = 0;
    frmTOV& editor = OpenMink(id);
    tovtest::RowsBefore before(db);
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblWildlife BEGIN SELECT RAISE(ABORT, 'row held'); END;"));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("stored at the second try"));
    ui->expectBoxStartingWith(QString(), forms::vbCritical);
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    ASSERT_EQ(ui->pendingBoxes(), 0);
    ASSERT_EQ(Wildlife(id, "ScenarioComments"), QString());

    ASSERT_EQ(Scalar(QStringLiteral("SELECT ifnull(Comments, '') FROM tblScenario WHERE ScenarioID = %1").arg(id)), QString());

    db.exec(QStringLiteral("DROP TRIGGER refuse;"));
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    // The description is stored in both rows: the refused save left neither taken for stored.
    EXPECT_EQ(Wildlife(id, "ScenarioComments"), QStringLiteral("stored at the second try"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("stored at the second try"));
    const QString mine = QStringLiteral("ScenarioID = %1").arg(id);
    EXPECT_TRUE(before.UnchangedBut({{"tblScenario", mine}, {"tblWildlife", mine}, {"tblIntakeTOV", mine}}));
}

// A rate that is no number and a comment typed beside it, on the same intake tab, then Save (the
// toolbar's or the File menu's): the rate is refused and not stored, the comment is stored.
TEST_F(AfterRefusalTest, SaveStoresTheCommentTypedBesideARefusedRate)
{
    const std::vector<std::pair<const char*, std::function<void(frmTOV&)>>> saves = {
        {"toolbar Save", [this](frmTOV& e) { EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Save"))); }},
        {"File > Save", [this](frmTOV& e) { EXPECT_TRUE(ui->clickMenu(e, QStringLiteral("mnuFileOptions"), frmTOV::MnuSave)); }},
    };
    for (const auto& [way, save] : saves) {
        SCOPED_TRACE(way);
        int id = 0;
        frmTOV& editor = OpenMink(id);
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil, QStringLiteral("2,5x"));
        Type(QStringLiteral("txtNotes"), frmTOV::NoteSoil, QStringLiteral("measured beside the burrows"));
        ui->expectBox(QStringLiteral("Soil Intake Rate must be a number."), forms::vbExclamation);
        save(editor);
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(editor.widget()->focusWidget(), Control(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil));
        EXPECT_EQ(Intake(id, 4, "AdjustedRate"), QStringLiteral("2.5"));
        EXPECT_EQ(Intake(id, 4, "Comments"), QStringLiteral("measured beside the burrows"));
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil, QString());
        DialogCancels();   // closing shows the project again: none is current, so it asks for one
        ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
    }
}

// A rate that is no number, refused as its box is left: the focus is back in that box, on its
// tab, and nothing was stored.
TEST_F(AfterRefusalTest, ARefusedRateKeepsTheFocusInItsBox)
{
    int id = 0;
    frmTOV& editor = OpenMink(id);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    const struct {
        int tab;
        const char* box;
    } cases[] = {{frmTOV::TabAir, "Air Intake Rate must be a number."},
                 {frmTOV::TabWater, "Water Intake Rate must be a number."},
                 {frmTOV::TabFood, "Diet Intake Rate must be a number."},
                 {frmTOV::TabSoil, "Soil Intake Rate must be a number."},
                 {frmTOV::TabSediment, "Sediment Intake Rate must be a number."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), c.tab));
        const QString stored = Intake(id, c.tab + 1, "AdjustedRate");
        QWidget* rate = Control(QStringLiteral("txtIntakeRate"), c.tab);
        ui->focusIn(rate);
        Type(QStringLiteral("txtIntakeRate"), c.tab, QStringLiteral("7x5"));
        ui->expectBox(QString::fromLatin1(c.box), forms::vbExclamation);
        ui->focusOut(rate);
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(editor.widget()->focusWidget(), rate);
        EXPECT_EQ(Intake(id, c.tab + 1, "AdjustedRate"), stored);
        Type(QStringLiteral("txtIntakeRate"), c.tab, QString());
    }
}

} // namespace
} // namespace editortest
