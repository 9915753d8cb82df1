// The comments of the Intake tab: an intake tab left without a rate and with its default comment
// untouched stores no comment, and a tab saved twice keeps what another program stored into the
// row between the two saves.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "support/OtherProgram.h"

namespace editortest {
namespace {

// Fixture and two tests over the stored intake rows of a scenario opened in the editor.
// OpenWithRows stores a Mink scenario with the given intake rows, opens and activates its editor,
// and hands the scenario id back through its reference argument. Each test then drives the editor
// through the ui helper and reads tblIntakeTOV back with SQL; the second one also writes a row
// through a separate connection to the same database file between the editor's two saves.
class IntakeCommentTest : public EditorTest {
protected:
    frmTOV& OpenWithRows(int& id, const std::vector<IntakeRow>& rows)
    {
        id = StoredScenario(QStringLiteral("Mink"), 12, rows, QStringLiteral("Mink.TOV"));
        frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
        ui->activate(editor);
        return editor;
    }
};

TEST_F(IntakeCommentTest, ATabLeftWithItsDefaultCommentUntouchedStoresNoComment)
{
    int id = 0;
    frmTOV& editor = OpenWithRows(id, {{1}, {2}, {3}, {4}, {5}});
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    // Every intake sub-tab is shown once, so each type's comment control has held its default
    // before the Intake tab is left.
    for (int tab : {frmTOV::TabWater, frmTOV::TabFood, frmTOV::TabSoil, frmTOV::TabSediment, frmTOV::TabAir})
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), tab));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
    // quote() yields the text NULL only for a null column, so an empty string would fail here;
    // types 1 to 5 match the five rows stored.
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(Comments) FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = %2")
                             .arg(id)
                             .arg(type)),
                  QStringLiteral("NULL"))
            << type;
}

TEST_F(IntakeCommentTest, ATabSavedTwiceKeepsAnotherProgramsChangeBetweenTheSaves)
{
    const struct {
        const char* column;
        // otherValue is SQL literal text, quotes included and inner quote doubled, pasted straight
        // into the UPDATE.
        const char* otherValue;
    } cases[] = {{"Comments", "'the other program''s note'"}, {"Units", "'L/h'"}, {"Derivation", "'Measured'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        int id = 0;
        OpenWithRows(id, {{1, 0.5, 6}, {2, 0.25, 6}, {3, 300.0, 6}, {4, 2.5, 6}, {5, 1.0, 6}});
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.75"));
        // Focus leaving the field takes the rate typed on the Water tab into the row of intake
        // type 2.
        ui->focusOut(Control(QStringLiteral("txtIntakeRate"), frmTOV::TabWater));
        ASSERT_EQ(Intake(id, 2, "AdjustedRate"), QStringLiteral("0.75"));

        tovtest::OtherProgram other(db.dbPath());
        // The first arg fills %1 and %2 together, the second fills %3.
        ASSERT_TRUE(other.save(QStringLiteral("UPDATE tblIntakeTOV SET %1 = %2 WHERE ScenarioID = %3 AND IntakeTypeID = 2")
                                   .arg(QLatin1String(c.column), QLatin1String(c.otherValue))
                                   .arg(id)
                                   .toUtf8()));
        // Read after the other program's save, so the final check proves the editor's second save
        // left this column as the other program wrote it.
        const QString stored = Scalar(QStringLiteral("SELECT quote(%1) FROM tblIntakeTOV WHERE ScenarioID = %2 AND IntakeTypeID = 2")
                                          .arg(QLatin1String(c.column))
                                          .arg(id));

        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.8"));
        ui->focusOut(Control(QStringLiteral("txtIntakeRate"), frmTOV::TabWater));
        EXPECT_EQ(Intake(id, 2, "AdjustedRate"), QStringLiteral("0.8"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(%1) FROM tblIntakeTOV WHERE ScenarioID = %2 AND IntakeTypeID = 2")
                             .arg(QLatin1String(c.column))
                             .arg(id)),
                  stored);
    }
}

} // namespace
} // namespace editortest
