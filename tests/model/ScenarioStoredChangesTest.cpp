// A scenario saved after another program stored its body weight: the weight is one field, asked
// about once, and the answer keeps or takes it whole, so that the row never mixes one weight's
// key with another's value. The scenario object's members follow the weight taken.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MsgBox.h"

using namespace modeltest;

namespace {

class ScenarioStoredChangesTest : public ModelTest {
protected:
    // A new scenario stored once with its file name, its wildlife row remembered as the editor
    // remembers it when it reads the row.
    int StoredScenario()
    {
        gScenario->AddNew(QStringLiteral("Wildlife"));
        gScenario->FileName = QStringLiteral("Mink.TOV");
        gScenario->Save(QStringLiteral("All"));
        auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblWildlife where ScenarioID = %1").arg(gScenario->ScenarioID),
                                     dao::RecordsetType::Dynaset);
        gScenario->LoadedWildlife.Remember(*rs, clsScenario::WildlifeColumns());
        return gScenario->ScenarioID;
    }
    QString Weight(int id) const
    {
        return Scalar(QStringLiteral("SELECT WeightID || '|' || Weight || '|' || WtStatus || '|' || WtEstimator || '|' ||"
                                     " WtDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(id));
    }
};

TEST_F(ScenarioStoredChangesTest, AWeightStoredMeanwhileIsOneQuestionAndTheAnswerDecidesItWhole)
{
    const struct {
        int answer;
        const char* stored;                   // WeightID|Weight|WtStatus|WtEstimator|WtDataSourceID
    } cases[] = {
        {forms::vbYes, "0|20.5|2|6|2"},       // this window's hypothetical weight, its status included
        {forms::vbNo, "5|8.5|3|1|3"},         // the other program's weight, nothing of this one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const int id = StoredScenario();
        db.exec(QStringLiteral("UPDATE tblWildlife SET WeightID = 5, Weight = 8.5, WtStatus = 3, WtEstimator = 1,"
                               " WtDataSourceID = 3, DietComments = 'theirs' WHERE ScenarioID = %1").arg(id));
        gScenario->WeightID = 0;
        gScenario->Weight = 20.5f;
        gScenario->WtEstimator = 6;
        gScenario->WtDataSourceID = 2;
        ui->expectBox(QStringLiteral("Another user has changed Body Weight since you opened this record.\r\n\r\n"
                                     "Stored value: 8.5\r\nYour value: 20.5\r\n\r\n"
                                     "Keep your value (Yes) or take the stored value (No)?"),
                      forms::vbQuestion, c.answer);
        gScenario->Save(QStringLiteral("All"));
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(Weight(id), QString::fromLatin1(c.stored));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DietComments FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
                  QStringLiteral("theirs"));
        // What the object holds is what is stored: the next save asks nothing and writes nothing.
        const QString members = QStringLiteral("%1|%2|%3|%4|%5")
                                    .arg(gScenario->WeightID)
                                    .arg(vb::CStr(vb::Variant(gScenario->Weight)))
                                    .arg(gScenario->WtStatus)
                                    .arg(gScenario->WtEstimator)
                                    .arg(gScenario->WtDataSourceID);
        EXPECT_EQ(members, QString::fromLatin1(c.stored));
        gScenario->Save(QStringLiteral("All"));
        EXPECT_EQ(Weight(id), QString::fromLatin1(c.stored));
    }
}

// A scenario row whose file name or identifier another program changed keeps them when this
// save did not change them; the description both changed is asked about once, though two rows
// hold it.
TEST_F(ScenarioStoredChangesTest, TheDescriptionInTwoRowsIsAskedAboutOnce)
{
    const int id = StoredScenario();
    gScenario->LoadedScenario.Remember(QStringLiteral("Comments"), vb::Variant(QString()));
    gScenario->RememberScenarioRow();
    db.exec(QStringLiteral("UPDATE tblScenario SET Comments = 'theirs', Scenario_FileName = 'Other.TOV' WHERE ScenarioID = %1;"
                           "UPDATE tblWildlife SET ScenarioComments = 'theirs' WHERE ScenarioID = %1").arg(id));
    ScenarioEditorTexts texts;
    texts.ScenarioComments = QStringLiteral("mine");
    ScenarioEditorTexts shown;
    auto& windows = clsScenario::Windows();
    const ScenarioWindows installed = windows;
    windows.EditorTexts = [&texts] { return std::optional<ScenarioEditorTexts>(texts); };
    windows.ShowEditorTexts = [&shown](const ScenarioEditorTexts& t) { shown = t; };
    ui->expectBox(QStringLiteral("Another user has changed Scenario Description since you opened this record.\r\n\r\n"
                                 "Stored value: theirs\r\nYour value: mine\r\n\r\n"
                                 "Keep your value (Yes) or take the stored value (No)?"),
                  forms::vbQuestion, forms::vbNo);
    gScenario->Save(QStringLiteral("Species"));
    windows = installed;
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(shown.ScenarioComments, QStringLiteral("theirs"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments || '|' || Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("theirs|Other.TOV"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ScenarioComments FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("theirs"));
}

} // namespace
