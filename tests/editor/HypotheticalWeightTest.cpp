// A hypothetical weight typed over a weight picked from the literature: what of the literature
// record's description goes with it, what the user keeps, and what the weight report prints.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/report/Pages.h"
#include "platform/report/Report.h"
#include "reports/yk_Weight.h"

#include <functional>

namespace editortest {
namespace {

class HypotheticalWeightTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        db.exec(QStringLiteral("INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild')"));
    }
    // Mink's scenario with its literature weight (record 4, 12.3 g, Male) of status Wild.
    int WildMink()
    {
        const int id = MinkScenario(QStringLiteral("Mink.TOV"));
        db.exec(QStringLiteral("UPDATE tblWildlife SET WtStatus = 2 WHERE ScenarioID = %1").arg(id));
        return id;
    }
    // The weight report of the scenario, as the report chooser prints it for the current one.
    QString PrintedStatus(int id)
    {
        const int32_t current = gScenario->ScenarioID;
        gScenario->ScenarioID = id;
        const report::Document doc = report::Paginate(report::Instance<yk_Weight>().Run());
        gScenario->ScenarioID = current;
        return doc.text(QStringLiteral("Status"));
    }
};

// However the typed weight is taken into the scenario (the Weight tab left, Save, Close), the
// stored row holds no status (the column's "none", 0) and the report prints none; the typed
// weight, its gender and the weight comments the user kept are stored.
TEST_F(HypotheticalWeightTest, ATypedWeightCarriesNoStatusOfTheLiteratureWeight)
{
    const struct {
        const char* way;
        std::function<void(frmTOV&)> take;
    } ways[] = {
        {"the Weight tab left", [this](frmTOV& e) { EXPECT_TRUE(ui->selectTab(e, QStringLiteral("ssTabSB"), frmTOV::TabDiet)); }},
        {"toolbar Save", [this](frmTOV& e) { EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Save"))); }},
        {"toolbar Close",
         [this](frmTOV& e) {
             DialogCancels();   // closing shows the project again: none is current, so it asks for one
             EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Close")));
         }},
    };
    const QString weightColumns =
        QStringLiteral("SELECT WeightID || '/' || Weight || '/' || ifnull(WtStatus, 'Null') || '/' || WtSex || '/' ||"
                       " WtEstimator || '/' || WtDataSourceID || '/' || WtComments FROM tblWildlife WHERE ScenarioID = %1");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const int id = WildMink();
        ASSERT_EQ(PrintedStatus(id), QStringLiteral("Wild"));
        frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
        ui->activate(editor);
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
        ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
        ui->typeInto(editor, QStringLiteral("txtWeightWeight"), QStringLiteral("12.5"));
        ui->typeInto(editor, QStringLiteral("txtWeightSex"), QStringLiteral("Female"));
        way.take(editor);
        EXPECT_EQ(Scalar(weightColumns.arg(id)), QStringLiteral("0/12.5/0/Female/6/2/weight notes"));
        EXPECT_EQ(PrintedStatus(id), QString());
        if (editor.isLoaded()) {
            EXPECT_EQ(gScenario->WtStatus, 0);
            DialogCancels();
            ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
            EXPECT_EQ(Scalar(weightColumns.arg(id)), QStringLiteral("0/12.5/0/Female/6/2/weight notes"));
        }
    }
}

// Entering a hypothetical weight and typing none keeps the literature weight whole, its status
// included: nothing was typed to replace it.
TEST_F(HypotheticalWeightTest, NoWeightTypedKeepsTheLiteratureWeightsStatus)
{
    const int id = WildMink();
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    EXPECT_EQ(Wildlife(id, "WtStatus"), QStringLiteral("2"));
    EXPECT_EQ(PrintedStatus(id), QStringLiteral("Wild"));
    DialogCancels();
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
    EXPECT_EQ(Wildlife(id, "WtStatus"), QStringLiteral("2"));
}

} // namespace
} // namespace editortest
