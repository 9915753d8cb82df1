// Writes that belong together are stored together or not at all: Sum Proportions' three passes,
// and a first save whose update the file refuses (the file name chosen is not kept, so that the
// next save asks again and writes the pointer file). A trigger that raises stands in for a crash
// or a full disk between two writes.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/MsgBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

using namespace editortest;

namespace {

class OneUnitSavesTest : public DietTest {
protected:
    void AnswerSum(int option)
    {
        ui->onModal(QStringLiteral("frmSelect_DryWetWeight"), [this, option](forms::Form& dialog) {
            ui->click(dialog, QStringLiteral("optDryWeight"), option);
            ui->click(dialog, QStringLiteral("cmdOK"), 0);
        });
    }
    QString Proportions(int scenario) const
    {
        return Scalar(QStringLiteral("SELECT group_concat(quote(Wet_Proportion) || '/' || quote(Dry_Proportion), ' ')"
                                     " FROM (SELECT * FROM tblWildlifeDietItems WHERE ScenarioID = %1 ORDER BY DietItemID)")
                          .arg(scenario));
    }
    // The file refuses the item writes after `rows` of them have gone through.
    void RefuseItemWritesAfter(int rows)
    {
        db.exec(QStringLiteral("CREATE TABLE WritesSeen (n INTEGER);"
                               "INSERT INTO WritesSeen VALUES (0);"
                               "CREATE TRIGGER RefuseItems BEFORE UPDATE ON tblWildlifeDietItems BEGIN"
                               " UPDATE WritesSeen SET n = n + 1;"
                               " SELECT RAISE(ABORT, 'database or disk is full') WHERE (SELECT n FROM WritesSeen) > %1;"
                               " END;")
                    .arg(rows));
    }
    void AcceptWritesAgain() { db.exec(QStringLiteral("DROP TRIGGER RefuseItems; DROP TABLE WritesSeen;")); }
};

// Three items, so that each pass writes three rows; neither basis sums to 1.
TEST_F(OneUnitSavesTest, SumProportionsRefusedAtAnyStepLeavesEveryProportionAsItWas)
{
    struct Case {
        int option;            // 1 wet, 0 dry
        int rowsBefore;        // item writes that go through before the refusal
        const char* routine;   // the step whose box is shown
    };
    const Case cases[] = {
        {1, 0, "CalculateDietPorportion"}, {1, 3, "ConvertDietProportion"}, {1, 6, "CalculateDietPorportion"},
        {1, 7, "CalculateDietPorportion"}, {0, 0, "CalculateDietPorportion"}, {0, 4, "ConvertDietProportion"},
        {0, 6, "CalculateDietPorportion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " after " << c.rowsBefore);
        const int id = FoodScenario(100.0);
        AddItem(id, QStringLiteral("A"), 1, 2.0, 3.0, 0, 0, 75.0);
        AddItem(id, QStringLiteral("B"), 2, 1.0, 1.0, 0, 0, 50.0);
        AddItem(id, QStringLiteral("C"), 3, 1.0, 1.0, 0, 0, 80.0);
        const QString before = Proportions(id);
        Open(id);
        RefuseItemWritesAfter(c.rowsBefore);
        AnswerSum(c.option);
        ui->expectBoxStartingWith(QStringLiteral("Error in routine ") + QString::fromLatin1(c.routine)
                                      + QStringLiteral("\r\n\r\ndatabase or disk is full"),
                                  forms::vbCritical);
        ui->click(Editor(), QStringLiteral("cmdSumProportions"));
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(Proportions(id), before);
        AcceptWritesAgain();
        CloseEditor();
    }
    // One box per click: no later step ran after the refused one.
    EXPECT_EQ(ui->boxes().size(), std::size(cases));
}

// Without a refusal the click stores both bases normalised (the figures of the passes alone).
TEST_F(OneUnitSavesTest, SumProportionsStoresBothBasesTogether)
{
    const int id = FoodScenario(100.0);
    AddItem(id, QStringLiteral("A"), 1, 2.0, 3.0, 0, 0, 75.0);
    AddItem(id, QStringLiteral("B"), 2, 1.0, 1.0, 0, 0, 50.0);
    AddItem(id, QStringLiteral("C"), 3, 1.0, 1.0, 0, 0, 80.0);
    Open(id);
    AnswerSum(1);
    ui->click(Editor(), QStringLiteral("cmdSumProportions"));
    EXPECT_EQ(Proportions(id), QStringLiteral("0.5/0.417 0.25/0.417 0.25/0.167"));
    EXPECT_TRUE(ui->boxes().empty());
}

// The first save of a new scenario asks for a file name; when the update of its rows is refused
// (another program holds the file, a full disk), the name is not kept: the next save asks again
// and writes the pointer file, so that the scenario can be reopened from it.
TEST_F(OneUnitSavesTest, AFirstSaveRefusedKeepsNoFileNameAndTheNextSaveAsksAgain)
{
    const QString nameFile = QStringLiteral("Please enter a file name for the scenario file.");
    gScenario->AddNew(QStringLiteral("Wildlife"));
    const int id = gScenario->ScenarioID;
    frmTOV& editor = Editor();
    ui->activate(editor);
    db.exec(QStringLiteral("CREATE TRIGGER RefuseScenario BEFORE UPDATE ON tblScenario BEGIN"
                           " SELECT RAISE(ABORT, 'database or disk is full'); END;"));
    ui->expectBox(nameFile, forms::vbInformation);
    SaveDialogTypes(QStringLiteral("Heron"));
    ui->expectBoxStartingWith(QStringLiteral("Error in routine TB_MDI_ButtonClick"), forms::vbCritical);
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    EXPECT_EQ(gScenario->FileName, QString());
    EXPECT_FALSE(QFile::exists(scenarioFolder() + QStringLiteral("/Heron.TOV")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ifnull(Scenario_FileName, '') FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QString(""));

    db.exec(QStringLiteral("DROP TRIGGER RefuseScenario;"));
    ui->expectBox(nameFile, forms::vbInformation);
    SaveDialogTypes(QStringLiteral("Heron"));
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(gScenario->FileName, QStringLiteral("Heron.TOV"));
    EXPECT_TRUE(QFile::exists(scenarioFolder() + QStringLiteral("/Heron.TOV")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("Heron.TOV"));
}

} // namespace
