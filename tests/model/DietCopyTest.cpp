// Copying a reference diet into a scenario, replacing one, marking it changed by the user and
// the diet-item grid queries.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Diet.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"

#include <QRegularExpression>

using namespace modeltest;

namespace {

// The exact prompt the copy shows when the current scenario already holds diet items; expectBox
// matches the text as given, so any change in wording or spacing fails every test that replaces a
// diet.
const QString OverwriteQuestion = QStringLiteral("Do you want to overwrite existing Diet ?");

// Fixture with two reference diets of species 3: diet 12 has every column filled and five items,
// and diet 13 has most columns NULL and one item. Tests can then check that both full and empty
// values are copied.
class DietCopyTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Water row 2 and trophic-level row 2 carry source 1 while their items carry source 4, so
        // the copied WaterPercentDS and TrophiclevelDS show which row each source came from.
        // Trophic row 3 has a NULL level on purpose, and keys 99 point at rows that do not exist.
        db.exec(QStringLiteral(
            "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES (1, 'Crayfish', 78, 4),"
            " (2, 'Minnow', 72, 1);"
            "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel, DataSourceID) VALUES (1, 'Crayfish', 2.4, 4),"
            " (2, 'Minnow', 3.1, 1), (3, 'Empty', NULL, 1);"
            "INSERT INTO tblDiet (DietID, fldDiet_ID, SpeciesID, DataTypeID, ReferenceID, MeasureTermID, MaterialAnalyzedID,"
            " AnalysisNotes, CollectionNotes, GenderID, LifestageID, HabitatTypeID, BegMonthID, EndMonthID, Latitude,"
            " Longitude, Location, DataSourceID, DietTypeID, StateProvinceID, Region) VALUES"
            " (12, 'D-12', 3, 4, 5, 6, 7, 'analysed', 'collected', 8, 9, 10, 11, 12, '45N', '75W', 'Lake', 1, 1, 13,"
            " 'North'), (13, NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1,"
            " 0, NULL, NULL);"
            // Five items: one without a water row, one whose trophic-level row is missing, one
            // without a trophic-level key, one whose trophic level is empty.
            "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion, WaterConversionID,"
            " TrophicLevelID, AEID, GrossEnergyID, DataSourceID, Genus, Comments) VALUES"
            " (101, 12, 'Crayfish', 0.5, 0.4, 1, 1, 1, 1, 4, 'Orconectes', 'whole'),"
            " (102, 12, 'Minnows', 0.3, 0.3, 2, 2, NULL, NULL, 4, NULL, NULL),"
            " (103, 12, 'Grit', 0.1, 0.1, NULL, 99, NULL, NULL, 4, NULL, NULL),"
            " (104, 12, 'Snails', 0.05, 0.1, 99, NULL, NULL, NULL, 4, NULL, NULL),"
            " (105, 12, 'Algae', 0.05, 0.1, 2, 3, NULL, NULL, 4, NULL, NULL),"
            " (201, 13, 'Seeds', 1, 1, 2, 2, NULL, NULL, 4, NULL, NULL)"));
    }
    // Counts one scenario's copied items; tests use it to see whether a copy, a clearing or a
    // failed replacement changed that scenario's item set.
    int ItemCount(int scenario) const
    {
        return Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(scenario));
    }
    // The columns text is pasted into the SELECT as is, so it can be a whole SQL expression;
    // Scalar returns the first column of the one matching row.
    QString ItemRow(int scenario, int item, const char* columns) const
    {
        return Scalar(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE ScenarioID = %2 AND DietItemID = %3")
                          .arg(QLatin1String(columns))
                          .arg(scenario)
                          .arg(item));
    }
};

// In SQLite, NULL || x is NULL, so each part is wrapped in ifnull and a missing value shows as the
// word null without blanking the whole string. Item 101 gives 78.0|4|2.4|4: Mean 78 prints as a
// real, then water source 4, then level 2.4 with trophic source 4.
const char* const WaterAndLevel =
    "ifnull(WaterPercent, 'null') || '|' || ifnull(WaterPercentDS, 'null') || '|' || ifnull(TrophicLevel, 'null')"
    " || '|' || ifnull(TrophiclevelDS, 'null')";

} // namespace

// Each of the five items is copied, including those whose water or trophic-level lookup finds no
// row; a failed lookup leaves only that item's looked-up columns NULL.
TEST_F(DietCopyTest, CopyLosesNoItem)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));

    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(scenario)), 1);
    // The columns are joined with no separator, so the expected text is the SetUp values in column
    // order: 12, D-12, 3 to 7, the notes, 8 to 12, 45N, 75W, Lake, then source 1, diet type 1,
    // province 13 and North. Excluding the fixture's neighbour scenario leaves only the new copy.
    EXPECT_EQ(Scalar(QStringLiteral(
                  "SELECT DietID || fldDiet_ID || SpeciesID || DataTypeID || ReferenceID || MeasureTermID ||"
                  " MaterialAnalyzedID || AnalysisNotes || CollectionNotes || GenderID || LifestageID || HabitatTypeID ||"
                  " BegMonthID || EndMonthID || Latitude || Longitude || Location || DataSourceID || DietTypeID ||"
                  " StateProvinceID || Region FROM tblWildlifeDiet WHERE ScenarioID <> ") + QString::number(neighbour)),
              QStringLiteral("12D-1234567analysedcollected8910111245N75WLake1113North"));

    EXPECT_EQ(ItemCount(scenario), 5);
    // Water key 1 gives Mean 78 with that row's source 4; trophic key 1 gives 2.4 with its source
    // 4.
    EXPECT_EQ(ItemRow(scenario, 101, WaterAndLevel), QStringLiteral("78.0|4|2.4|4"));
    EXPECT_EQ(ItemRow(scenario, 102, WaterAndLevel), QStringLiteral("72.0|1|3.1|1"));
    // Item 103 has no water key, and its trophic key 99 matches no row, so all four looked-up
    // values stay NULL.
    EXPECT_EQ(ItemRow(scenario, 103, WaterAndLevel), QStringLiteral("null|null|null|null"));   // no water key, no TL row
    EXPECT_EQ(ItemRow(scenario, 104, WaterAndLevel), QStringLiteral("null|null|null|null"));   // no water row, no TL key
    // Trophic row 3 exists but its level is NULL, so the level stays NULL while its source 1 is
    // still copied; the source comes from the row, not from the level.
    EXPECT_EQ(ItemRow(scenario, 105, WaterAndLevel), QStringLiteral("72.0|1|null|1"));         // empty trophic level
    // The item's reference columns (keys, proportions, source, genus, comments) are copied
    // unchanged, including the non-NULL AE and gross-energy keys of item 101.
    EXPECT_EQ(ItemRow(scenario, 101,
                      "DietID || '|' || Name || '|' || Wet_Proportion || '|' || Dry_Proportion || '|' || WaterConversionID"
                      " || '|' || TrophicLevelID || '|' || AEID || '|' || GrossEnergyID || '|' || DataSourceID || '|' || Genus"
                      " || '|' || Comments"),
              QStringLiteral("12|Crayfish|0.5|0.4|1|1|1|1|4|Orconectes|whole"));
}

// Items are told apart by ScenarioID, so the same reference diet can sit in two scenarios at once.
// Each copy goes to the scenario added most recently.
TEST_F(DietCopyTest, CopiesOfOneDietAreToldApartByScenario)
{
    const int first = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    const int second = AddScenario(100);
    // The second scenario is new and holds no items, so this copy asks nothing, as
    // EmptyScenarioIsCopiedWithoutAsking also shows.
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    EXPECT_EQ(ItemCount(first), 5);
    EXPECT_EQ(ItemCount(second), 5);
    // Copied items keep the reference keys in both scenarios.
    EXPECT_EQ(ItemRow(first, 101, "Name"), ItemRow(second, 101, "Name"));

    // Replacing the second scenario's diet leaves the first one's alone.
    ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbYes);
    // The current (second) scenario now holds diet 12's items, so the overwrite question is asked;
    // after the yes, only that scenario's five items give way to diet 13's single item.
    ASSERT_TRUE(Diet::CopyWildlifeDiet(13));
    EXPECT_EQ(ItemCount(first), 5);
    EXPECT_EQ(ItemCount(second), 1);
}

TEST_F(DietCopyTest, ReplacedDietIsTheNewOneOnly)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    // Fills the scenario row's descriptors, so the replacement can be seen to clear them.
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 12, DietSeason = 'Summer', DietSex = 'Both',"
                           " DietHabitat = 'Lake'"));
    ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbYes);
    // From here on, each check reads every row outside the neighbour scenario, so a row left over
    // from diet 12 would show. In the diet-row check, quote() prints NULL as the word NULL and
    // numbers bare, and group_concat would comma-join a second row. The descriptors read back as
    // empty text, not NULL, because a NULL would make the whole DietID concatenation NULL.
    ASSERT_TRUE(Diet::CopyWildlifeDiet(13));

    // The scenario's row names the new diet; its descriptors are the editor's to fill.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || DietSeason || '|' || DietSex || '|' || DietHabitat"
                                    " FROM tblWildlife WHERE ScenarioID <> ") + QString::number(neighbour)),
              QStringLiteral("13|||"));
    // The diet row is the new diet's, its empty columns copied as empty.
    EXPECT_EQ(Scalar(QStringLiteral(
                  "SELECT group_concat(quote(DietID) || quote(fldDiet_ID) || quote(SpeciesID) || quote(DataTypeID) ||"
                  " quote(ReferenceID) || quote(MeasureTermID) || quote(MaterialAnalyzedID) || quote(AnalysisNotes) ||"
                  " quote(CollectionNotes) || quote(GenderID) || quote(LifestageID) || quote(HabitatTypeID) ||"
                  " quote(BegMonthID) || quote(EndMonthID) || quote(Latitude) || quote(Longitude) || quote(Location) ||"
                  " quote(DataSourceID) || quote(DietTypeID) || quote(StateProvinceID) || quote(Region) || '@' ||"
                  " ScenarioID) FROM tblWildlifeDiet WHERE ScenarioID <> ") + QString::number(neighbour)),
              QStringLiteral("13NULL3NULLNULLNULLNULLNULLNULLNULLNULLNULLNULLNULLNULLNULLNULL10NULLNULL@%1").arg(scenario));
    // Only Seeds remains, so clearing removed all five of diet 12's items before diet 13's were
    // added.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(DietItemID || ':' || Name) FROM tblWildlifeDietItems WHERE ScenarioID <> ") + QString::number(neighbour)),
              QStringLiteral("201:Seeds"));
    // Seeds has water key 2 and trophic key 2, hence 72.0 with source 1 and 3.1 with source 1.
    EXPECT_EQ(ItemRow(scenario, 201, WaterAndLevel), QStringLiteral("72.0|1|3.1|1"));
}

TEST_F(DietCopyTest, FailedClearingIsReportedAndKeepsTheDiet)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    // The trigger aborts every delete from the items table, so the clearing step fails while the
    // first diet is still in place.
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 12, DietSeason = 'Summer';"
                           "CREATE TRIGGER keep_items BEFORE DELETE ON tblWildlifeDietItems"
                           " BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // When alone is true, the clearing step is called directly; when false, it is reached through
    // the whole copy. Each pass asks the question, gets yes, then shows one critical box. The
    // state is unchanged after the first pass, so the second pass asks again.
    for (bool alone : {true, false}) {
        ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbYes);
        ui->expectBoxStartingWith(QString(), forms::vbCritical);
        EXPECT_FALSE(alone ? Diet::ReplaceWildlifeDietItems() : Diet::CopyWildlifeDiet(13));
        // The error text is the error number, its description, then Error in followed by the
        // procedure name, with the module part empty. The copy path reports under the clearing
        // step's name, not its own.
        const auto& box = ui->boxes().back();
        // Number, description and the procedure, each on its own line.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\r\n[^\r\n]+\r\nError in \\.ReplaceWildlifeDietItems$"))
                        .match(box.prompt)
                        .hasMatch())
            << box.prompt.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("System Developer Message"));
        // The failed clearing leaves the items, the single diet row, the scenario row's DietID and
        // its season as they were, and turns the hourglass off.
        EXPECT_EQ(ItemCount(scenario), 5);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE ScenarioID <> ") + QString::number(neighbour)), QStringLiteral("1"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || DietSeason FROM tblWildlife WHERE ScenarioID <> ") + QString::number(neighbour)), QStringLiteral("12Summer"));
        EXPECT_FALSE(forms::IsHourglass());
    }
}

// The new scenario holds no items, so clearing returns true at once with no question and no box.
TEST_F(DietCopyTest, EmptyScenarioIsCopiedWithoutAsking)
{
    AddScenario(100);
    EXPECT_TRUE(Diet::ReplaceWildlifeDietItems());
    EXPECT_TRUE(ui->boxes().empty());
}

// Answering no makes the copy return false before anything is written.
TEST_F(DietCopyTest, DecliningTheOverwriteChangesNothing)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 12, DietSeason = 'Summer', DietSex = 'Both',"
                           " DietHabitat = 'Lake'"));
    ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbNo);
    EXPECT_FALSE(Diet::CopyWildlifeDiet(13));
    EXPECT_EQ(ItemCount(scenario), 5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || DietSeason || DietSex || DietHabitat FROM tblWildlife WHERE ScenarioID <> ") + QString::number(neighbour)),
              QStringLiteral("12SummerBothLake"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    const auto& box = ui->boxes()[0];
    // Only one box was shown: Yes/No buttons, No as the default button, and an empty title.
    EXPECT_EQ(forms::MsgBoxButtons(box.flags), forms::vbYesNo);
    EXPECT_EQ(forms::MsgBoxDefaultButton(box.flags), forms::vbDefaultButton2);
    EXPECT_TRUE(box.title.isEmpty());
    EXPECT_FALSE(forms::IsHourglass());
}

TEST_F(DietCopyTest, ReplacingClearsTheScenarioDietFirst)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    // Sets every scenario-row column, so the checks below can tell which ones clearing resets and
    // which it leaves alone.
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 12, DietType = 1, DietSeason = 'Summer', DietSex = 'Both',"
                           " DietHabitat = 'Lake', DietComments = 'kept', DietDataSourceID = 6"));
    gScenario->DietDataSourceID = 6;

    // The hypothetical-diet command clears the diet alone.
    ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbYes);
    // Clearing alone empties the items and the diet row. In the scenario row, DietID becomes 0 and
    // the descriptors become empty, while DietType 1, DietComments kept and source 6 stay, giving
    // 0||||1|kept|6. The in-memory source is left at 6 as well.
    EXPECT_TRUE(Diet::ReplaceWildlifeDietItems());
    EXPECT_EQ(ItemCount(scenario), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE ScenarioID <> ") + QString::number(neighbour)), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || DietSeason || '|' || DietSex || '|' || DietHabitat || '|'"
                                    " || DietType || '|' || DietComments || '|' || DietDataSourceID FROM tblWildlife WHERE ScenarioID <> ") + QString::number(neighbour)),
              QStringLiteral("0||||1|kept|6"));
    EXPECT_EQ(gScenario->DietDataSourceID, 6);
}

TEST_F(DietCopyTest, FailedItemCopyKeepsThePreviousDiet)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    // This trigger refuses only the insert of diet 13's Seeds item, so the failure comes after
    // diet 12's items have already been cleared.
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 12, DietSeason = 'Summer';"
                           "CREATE TRIGGER refuse_seeds BEFORE INSERT ON tblWildlifeDietItems WHEN NEW.Name = 'Seeds'"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbYes);
    ui->expectBoxStartingWith(QString(), forms::vbCritical);
    EXPECT_FALSE(Diet::CopyWildlifeDiet(13));
    ASSERT_EQ(ui->boxes().size(), 2u);
    // The item-copy error uses its own wording, Error in code routine AddWildlifeDietItems, with
    // the same title as the other error boxes.
    EXPECT_TRUE(ui->boxes()[1].prompt.endsWith(QStringLiteral("\r\nError in code routine AddWildlifeDietItems")));
    EXPECT_EQ(ui->boxes()[1].title, QStringLiteral("System Developer Message"));

    // The cleared items, diet row and scenario row are all back, so the clearing and the failed
    // item copy are undone together.
    EXPECT_EQ(ItemCount(scenario), 5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID FROM tblWildlifeDiet WHERE ScenarioID <> ") + QString::number(neighbour)), QStringLiteral("12"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || DietSeason FROM tblWildlife WHERE ScenarioID <> ") + QString::number(neighbour)), QStringLiteral("12Summer"));
    EXPECT_FALSE(forms::IsHourglass());
}

// The scenario's row names the copied diet, its basis and data source in the copy's own unit:
// no later save is needed for the row and its items to agree.
TEST_F(DietCopyTest, TheScenarioRowNamesTheCopiedDietAtOnce)
{
    // Measure term 6 is wet. Diet 12 uses term 6 and so gets DietType 1; diet 13 has no measure
    // term and gets 0. Both have source 1.
    db.exec(QStringLiteral("INSERT INTO tblMeasureTerm (MeasureTermID, Description, WeightIsWet) VALUES (6, 'wet', 1);"));
    struct Case {
        int diet;
        const char* stored;   // DietID|DietType|DietDataSourceID
    };
    const Case cases[] = {{12, "12|1|1"}, {13, "13|0|1"}};
    const int scenario = AddScenario(100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diet);
        // The first pass finds the scenario empty and asks nothing; the second finds diet 12's
        // items and expects the overwrite question.
        if (ItemCount(scenario) > 0)
            ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbYes);
        ASSERT_TRUE(Diet::CopyWildlifeDiet(c.diet));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || DietType || '|' || DietDataSourceID FROM tblWildlife"
                                        " WHERE ScenarioID = %1").arg(scenario)),
                  QString::fromLatin1(c.stored));
        // The in-memory scenario holds the same three values as its row right after the copy, with
        // no separate save.
        EXPECT_EQ(QStringLiteral("%1|%2|%3").arg(gScenario->DietID).arg(gScenario->DietType).arg(gScenario->DietDataSourceID),
                  QString::fromLatin1(c.stored));
    }
}

// A crash or a full disk when the scenario's row is written undoes the copied diet and items:
// the scenario keeps its previous diet, row and items alike.
TEST_F(DietCopyTest, ARefusedScenarioRowUndoesTheWholeCopy)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    // The trigger refuses only the scenario-row write that names diet 13, which is the last of the
    // copy's writes that this test can observe.
    db.exec(QStringLiteral("CREATE TRIGGER refuse_row BEFORE UPDATE OF DietID ON tblWildlife WHEN NEW.DietID = 13"
                           " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
    ui->expectBox(OverwriteQuestion, forms::vbQuestion, forms::vbYes);
    ui->expectBoxStartingWith(QString(), forms::vbCritical);
    EXPECT_FALSE(Diet::CopyWildlifeDiet(13));
    ASSERT_EQ(ui->boxes().size(), 2u);
    // This failure is reported under modDiet.CopyWildlifeDiet, unlike the AddWildlifeDietItems and
    // ReplaceWildlifeDietItems failures.
    EXPECT_TRUE(ui->boxes()[1].prompt.endsWith(QStringLiteral("Error in modDiet.CopyWildlifeDiet"))) << ui->boxes()[1].prompt.toStdString();
    // The items, the diet row, the scenario row and gScenario->DietID all still name diet 12, so
    // the cleared rows and the new diet's rows are undone as one.
    EXPECT_EQ(ItemCount(scenario), 5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(DietID) FROM tblWildlifeDiet WHERE ScenarioID <> ") + QString::number(neighbour)), QStringLiteral("12"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)), QStringLiteral("12"));
    EXPECT_EQ(gScenario->DietID, 12);
}

TEST_F(DietCopyTest, UnknownReferenceDietCopiesNothing)
{
    const int scenario = AddScenario(100);
    // Diet 77 has no reference row, so the copy stops with error 3021 under .AddWildlifeDiet. No
    // question is asked because the scenario is empty.
    ui->expectBox(QStringLiteral("3021\r\nNo current record.\r\nError in .AddWildlifeDiet"), forms::vbCritical);
    EXPECT_FALSE(Diet::CopyWildlifeDiet(77));
    EXPECT_EQ(ItemCount(scenario), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE ScenarioID <> ") + QString::number(neighbour)), 0);
}

// ---------------------------------------------------------------------------------------------
// Marking the scenario's diet as changed by the user.

TEST_F(DietCopyTest, ChangedItemMarksTheDietOnce)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = 1"));
    gScenario->DietDataSourceID = 1;

    // A false flag marks nothing and returns false.
    EXPECT_FALSE(Diet::UpdateDS(vb::Variant(false), QStringLiteral("tblWildlifeDietItems"), 101));
    EXPECT_EQ(gScenario->DietDataSourceID, 1);

    // A true flag on an item of the current scenario's copied diet writes source 6 into both the
    // scenario row and its diet row, updates gScenario, and returns true.
    EXPECT_TRUE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), 101));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)),
              QStringLiteral("6"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(scenario)),
              QStringLiteral("6"));
    EXPECT_EQ(gScenario->DietDataSourceID, 6);

    // Already marked: nothing more to do.
    EXPECT_FALSE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), 101));

    // A diet row without a source code is marked too.
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = NULL; UPDATE tblWildlifeDiet SET DataSourceID = NULL"));
    // A NULL source in both rows counts as unmarked, so the next call marks it with 6.
    gScenario->DietDataSourceID = 0;
    EXPECT_TRUE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), 101));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)),
              QStringLiteral("6"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(scenario)),
              QStringLiteral("6"));
    EXPECT_EQ(gScenario->DietDataSourceID, 6);
}

TEST_F(DietCopyTest, RowsOutsideTheScenarioDoNotMarkIt)
{
    const int other = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(13));
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = 1"));
    gScenario->DietDataSourceID = 1;

    // The current scenario holds only diet 13's item 201, so item 101 belongs to the other
    // scenario and marks nothing. Rows from reference tables mark nothing either, and each call
    // returns false.
    EXPECT_FALSE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), 101));   // other scenario's item
    EXPECT_FALSE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblDietItem"), 201));            // a reference item
    EXPECT_FALSE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblGrossEnergy"), 1));           // a gross-energy row
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlife WHERE DietDataSourceID = 6")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDiet WHERE DataSourceID = 6")), 0);
    EXPECT_EQ(gScenario->DietDataSourceID, 1);
    (void)other;
    (void)scenario;
}

TEST_F(DietCopyTest, FailedMarkIsReportedAndMarksNothing)
{
    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    // The trigger refuses any update of the diet row; the scenario row must still keep source 1
    // afterwards.
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = 1;"
                           "CREATE TRIGGER keep_source BEFORE UPDATE ON tblWildlifeDiet"
                           " BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    gScenario->DietDataSourceID = 1;
    ui->expectBoxStartingWith(QString(), forms::vbCritical);
    EXPECT_FALSE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), 101));
    ASSERT_EQ(ui->boxes().size(), 1u);
    // The mark's failure text follows the same three-line form, naming modDiet.UpdateDS.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\r\n[^\r\n]+\r\nError in modDiet\\.UpdateDS$"))
                    .match(ui->boxes()[0].prompt)
                    .hasMatch())
        << ui->boxes()[0].prompt.toStdString();
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("System Developer Message"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)),
              QStringLiteral("1"));
    EXPECT_EQ(gScenario->DietDataSourceID, 1);
}

TEST_F(DietCopyTest, DietEnteredItemByItemHasNothingToMark)
{
    AddScenario(100);
    // An item added on its own, with no copied diet row, has nothing to mark; the call returns
    // false and shows no box.
    const int item = AddItem({QStringLiteral("Typed"), 1, 1, 70, {}, {}, {}, {}});
    EXPECT_FALSE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), item));
    EXPECT_TRUE(ui->boxes().empty());
}

// ---------------------------------------------------------------------------------------------
// Grid queries.

TEST_F(DietCopyTest, GridQueries)
{
    // Kind names are matched case-sensitively, so X and user both give an empty query. The
    // hourglass set here is turned off even on these early returns.
    forms::SetHourglass();
    EXPECT_EQ(Diet::GetDietItemsSQL(QStringLiteral("X"), 1), QString());
    EXPECT_EQ(Diet::GetDietItemsSQL(QStringLiteral("user"), 1), QString());
    EXPECT_FALSE(forms::IsHourglass());

    const int scenario = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    // Adds the AE and gross-energy rows that item 101's keys point at. Its own WaterPercent is set
    // to 50 so the grid's 78 can be seen to come from the water table.
    db.exec(QStringLiteral("INSERT INTO tblAE (AEID, Mean, FoodName) VALUES (1, 82, 'Mink');"
                           "INSERT INTO tblGrossEnergy (GrossEnergyID, WET_WT_KCALG, DRY_WT_KCALG) VALUES (1, 1.1, 5);"
                           "UPDATE tblWildlifeDietItems SET WaterPercent = 50 WHERE DietItemID = 101"));

    // The User query takes a scenario ID and lists that scenario's copied items sorted by name.
    // Algae has no AE key, so its Mean is NULL.
    auto user = gDB->OpenRecordset(Diet::GetDietItemsSQL(QStringLiteral("User"), scenario), dao::RecordsetType::Snapshot);
    ASSERT_EQ(user->RecordCount(), 5);
    EXPECT_EQ(user->FieldName(6), QStringLiteral("WET_WT_KCALG"));
    // Sorted by name: Algae, Crayfish, Grit, Minnows, Snails.
    EXPECT_EQ(user->Fields(QStringLiteral("Name")).Value().text(), QStringLiteral("Algae"));
    EXPECT_TRUE(user->Fields(QStringLiteral("Mean")).Value().isNull());
    user->MoveNext();
    EXPECT_EQ(user->Fields(QStringLiteral("Name")).Value().text(), QStringLiteral("Crayfish"));
    EXPECT_EQ(vb::CDbl(user->Fields(QStringLiteral("Mean")).Value()), 82.0);
    EXPECT_EQ(user->Fields(QStringLiteral("PredatorType")).Value().text(), QStringLiteral("Mink"));
    EXPECT_EQ(vb::CDbl(user->Fields(QStringLiteral("WET_WT_KCALG")).Value()), 1.1);
    // The grid shows the listed water content, not the item's own copy.
    EXPECT_EQ(vb::CDbl(user->Fields(QStringLiteral("WaterPercent")).Value()), 78.0);

    // The Perm query takes a reference diet ID instead and has one more column; DataSourceID takes
    // position 6 where the User query has WET_WT_KCALG.
    auto perm = gDB->OpenRecordset(Diet::GetDietItemsSQL(QStringLiteral("Perm"), 12), dao::RecordsetType::Snapshot);
    ASSERT_EQ(perm->RecordCount(), 5);
    EXPECT_EQ(perm->FieldName(6), QStringLiteral("DataSourceID"));
    EXPECT_EQ(perm->FieldCount(), user->FieldCount() + 1);
}
