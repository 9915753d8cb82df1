// The classification picker: preset from the caller's row, the cascading choices, Clear and
// Select with its checks; the rows the picker writes.
#include "RefdataFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmSelect_Classification.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace refdatatest;

class SelectClassificationTest : public RefdataTest {
protected:
    frmSelect_Classification& picker() { return forms::Default<frmSelect_Classification>(); }

    frmSelect_Classification& openFor(int32_t record, const char* table, const char* key, bool collection)
    {
        picker().Filter(record, "Write", table, key, collection);
        picker().Show(forms::vbModeless);
        return picker();
    }

    // The names a level's list offers, in order.
    QStringList offered(int level)
    {
        forms::GridCombo* box = picker().combo(level);
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        names.removeAll(QString());
        return names;
    }

    bool choose(int level, const char* name) { return ui.choose(picker().combo(level), QString::fromUtf8(name)); }

    QString keys(const char* table, const char* key, int id)
    {
        return value(QStringLiteral("SELECT ifnull(KingdomID,'-') || '/' || ifnull(SubkingdomID,'-') || '/' ||"
                                    " ifnull(PhylumID,'-') || '/' || ifnull(ClassID,'-') || '/' || ifnull(OrderID,'-')"
                                    " || '/' || ifnull(FamilyID,'-') FROM %1 WHERE %2 = %3")
                         .arg(QString::fromLatin1(table), QString::fromLatin1(key))
                         .arg(id));
    }
};

// Each level shows its stored name and lists the children of the stored parent; the
// collection lists hold the kingdom's junction rows.
TEST_F(SelectClassificationTest, PresetShowsTheStoredChain)
{
    db.exec("INSERT INTO tblAE (AEID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID, LifestageID,"
            " ComponentID) VALUES (1, 1, 11, 21, 31, 41, 52, 8, 4)");
    openFor(1, "tblAE", "AEID", true);
    using C = frmSelect_Classification;
    const std::pair<int, const char*> shown[] = {{C::LvKingdom, "Animalia"}, {C::LvSubkingdom, "Bilateria"},
                                                 {C::LvPhylum, "Chordata"},  {C::LvClass, "Aves"},
                                                 {C::LvOrder, "Passeriformes"}, {C::LvFamily, "Corvidae"},
                                                 {C::LvLifeStage, "Larva"}, {C::LvComponent, "Muscle"}};
    for (const auto& [level, name] : shown)
        EXPECT_EQ(picker().combo(level)->Text(), QString::fromLatin1(name)) << level;
    EXPECT_EQ(offered(C::LvClass), (QStringList{"Aves", "Mammalia"}));
    EXPECT_EQ(offered(C::LvFamily), (QStringList{"Corvidae", "Turdidae"}));
    EXPECT_EQ(offered(C::LvKingdom), (QStringList{"Animalia", "Plantae"}));
    EXPECT_EQ(offered(C::LvLifeStage), (QStringList{"Adult", "Larva"}));
    EXPECT_EQ(offered(C::LvComponent), (QStringList{"Muscle"}));
    EXPECT_TRUE(picker().ssCmbLifeStage->isEnabled());
    EXPECT_TRUE(picker().fraCollection->isVisibleTo(picker().widget()));
}

// A row classified to the kingdom only opens without a box, its lower lists unfiltered.
TEST_F(SelectClassificationTest, PartlyClassifiedRowOpensQuietly)
{
    db.exec("INSERT INTO tblSpecies (SpeciesID, Common, KingdomID) VALUES (4, 'Robin', 1)");
    openFor(4, "tblSpecies", "SpeciesID", false);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(picker().ssCmbKingdom->Text(), "Animalia");
    EXPECT_EQ(picker().ssCmbPhylum->Value(), "");
    EXPECT_EQ(offered(frmSelect_Classification::LvPhylum).size(), 2);
    EXPECT_FALSE(picker().fraCollection->isVisibleTo(picker().widget()));
}

// A family chosen first fills kingdom to order from its chain; a class without a complete
// chain below says so and leaves the lower levels cleared.
TEST_F(SelectClassificationTest, LowerChoiceFillsUpperLevelsOrReportsABrokenChain)
{
    openFor(0, "tblAE", "AEID", true);
    using C = frmSelect_Classification;
    EXPECT_FALSE(picker().ssCmbLifeStage->isEnabled());
    ASSERT_TRUE(choose(C::LvFamily, "Rosaceae"));
    EXPECT_EQ(picker().ssCmbKingdom->Text(), "Plantae");
    EXPECT_EQ(picker().ssCmbOrder->Text(), "Rosales");
    EXPECT_EQ(picker().ssCmbFamily->Text(), "Rosaceae");
    EXPECT_EQ(offered(C::LvClass), (QStringList{"Magnoliopsida"}));
    EXPECT_FALSE(picker().ssCmbLifeStage->isEnabled());

    picker().Unload();
    openFor(0, "tblAE", "AEID", true);
    ui.expectBox("Error in Classification Heirarchy.", forms::vbExclamation);
    ASSERT_TRUE(choose(C::LvClass, "Mammalia"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(picker().ssCmbOrder->Value(), "");
    EXPECT_EQ(picker().ssCmbFamily->Value(), "");
}

TEST_F(SelectClassificationTest, SelectWithoutKingdomWritesNothing)
{
    db.exec("INSERT INTO tblAE (AEID, KingdomID, SubkingdomID) VALUES (1, 1, 11)");
    openFor(1, "tblAE", "AEID", true);
    ui.clickToolbarKey(picker(), "New");   // Clear
    EXPECT_EQ(picker().ssCmbKingdom->Value(), "");
    ui.expectBox("Kingdom cannot be blank. Please select Kingdom and then continue.", forms::vbExclamation);
    ui.clickToolbarKey(picker(), "Select");
    EXPECT_TRUE(picker().isVisible());
    EXPECT_EQ(keys("tblAE", "AEID", 1), "1/11/-/-/-/-");
}

// A name typed into a level's box that its list does not hold is said at Select, and nothing is
// written; the stored chain stays.
TEST_F(SelectClassificationTest, AnUnknownTypedNameIsSaidAndWritesNothing)
{
    db.exec("INSERT INTO tblAE (AEID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID)"
            " VALUES (1, 1, 11, 21, 31, 41, 52)");
    openFor(1, "tblAE", "AEID", false);
    ui.typeInto(picker().ssCmbOrder, "Strigiformes");
    EXPECT_EQ(picker().ssCmbOrder->Value(), "");
    ui.expectBox("\"Strigiformes\" is not in the Order list. Please select a name from the list.", forms::vbExclamation);
    ui.clickToolbarKey(picker(), "Select");
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_TRUE(picker().isVisible());
    EXPECT_EQ(keys("tblAE", "AEID", 1), "1/11/21/31/41/52");
}

// A name typed into a level's box and left (the focus moving on, or Enter) is the pick of its
// row, as a pick with the mouse: a kingdom enables the life stage and component and narrows the
// lists below; a family fills its chain. Select stores what was typed.
TEST_F(SelectClassificationTest, ATypedNameActsAsThePickOfItsRow)
{
    using C = frmSelect_Classification;
    db.exec("INSERT INTO tblAE (AEID) VALUES (1)");
    openFor(1, "tblAE", "AEID", true);
    ui.typeInto(picker().ssCmbKingdom, "plantae");
    EXPECT_FALSE(picker().ssCmbLifeStage->isEnabled()) << "not while typing";
    ui.focusOut(picker().ssCmbKingdom);
    EXPECT_EQ(picker().ssCmbKingdom->Text(), "Plantae");
    EXPECT_TRUE(picker().ssCmbLifeStage->isEnabled());
    EXPECT_TRUE(picker().ssCmbComponent->isEnabled());
    EXPECT_EQ(offered(C::LvSubkingdom), (QStringList{"Viridaeplantae"}));
    EXPECT_EQ(offered(C::LvComponent), (QStringList{"Seed"}));

    ui.typeInto(picker().ssCmbFamily, "Rosaceae");
    QTest::keyClick(picker().ssCmbFamily->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(picker().ssCmbOrder->Text(), "Rosales");
    EXPECT_EQ(picker().ssCmbPhylum->Text(), "Tracheophyta");
    ui.typeInto(picker().ssCmbComponent, "seed");
    ui.clickToolbarKey(picker(), "Select");
    EXPECT_FALSE(picker().isLoaded());
    EXPECT_EQ(keys("tblAE", "AEID", 1), "2/12/22/32/42/53");
    EXPECT_EQ(value("SELECT ComponentID FROM tblAE WHERE AEID = 1"), "3");
}

// A new kingdom clears the chain below it: Select stores the new kingdom and empties the
// levels the old kingdom had, never keeping another kingdom's keys.
TEST_F(SelectClassificationTest, KingdomChangeReplacesTheWholeChain)
{
    db.exec("INSERT INTO tblAE (AEID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID, LifestageID)"
            " VALUES (1, 1, 11, 21, 31, 41, 51, 7)");
    openFor(1, "tblAE", "AEID", true);
    using C = frmSelect_Classification;
    ASSERT_TRUE(choose(C::LvKingdom, "Plantae"));
    EXPECT_EQ(offered(C::LvSubkingdom), (QStringList{"Viridaeplantae"}));
    EXPECT_EQ(picker().ssCmbFamily->Value(), "");
    ASSERT_TRUE(choose(C::LvSubkingdom, "Viridaeplantae"));
    ASSERT_TRUE(choose(C::LvComponent, "Seed"));
    ui.clickToolbarKey(picker(), "Select");
    EXPECT_FALSE(picker().isLoaded());
    EXPECT_EQ(keys("tblAE", "AEID", 1), "2/12/-/-/-/-");
    // The life stage chosen before is kept (the new kingdom does not list it), the component written.
    EXPECT_EQ(value("SELECT LifestageID || '/' || ComponentID FROM tblAE WHERE AEID = 1"), "7/3");
}

// Clear, then the kingdom chosen before: nothing happens, the collection stays disabled.
TEST_F(SelectClassificationTest, ClearThenSameKingdomDoesNothing)
{
    openFor(0, "tblAE", "AEID", true);
    using C = frmSelect_Classification;
    ASSERT_TRUE(choose(C::LvKingdom, "Animalia"));
    EXPECT_TRUE(picker().ssCmbLifeStage->isEnabled());
    ui.clickToolbarKey(picker(), "New");
    EXPECT_FALSE(picker().ssCmbLifeStage->isEnabled());
    ASSERT_TRUE(choose(C::LvKingdom, "Animalia"));
    EXPECT_FALSE(picker().ssCmbLifeStage->isEnabled());
}

// Trophic-level rows carry a life stage; species rows have none and get only the six levels.
TEST_F(SelectClassificationTest, SelectWritesCollectionOnlyWhereTheRowHasIt)
{
    db.exec("INSERT INTO tblTrophicLevel (TrophicLevelID, Item) VALUES (3, 'Snails');"
            "INSERT INTO tblSpecies (SpeciesID, Common) VALUES (4, 'Robin');");
    using C = frmSelect_Classification;
    openFor(3, "tblTrophicLevel", "TrophicLevelID", true);
    ASSERT_TRUE(choose(C::LvKingdom, "Animalia"));
    ASSERT_TRUE(choose(C::LvFamily, "Turdidae"));
    ASSERT_TRUE(choose(C::LvLifeStage, "Adult"));
    ui.clickToolbarKey(picker(), "Select");
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(keys("tblTrophicLevel", "TrophicLevelID", 3), "1/11/21/31/41/51");
    EXPECT_EQ(value("SELECT LifestageID FROM tblTrophicLevel WHERE TrophicLevelID = 3"), "7");

    openFor(4, "tblSpecies", "SpeciesID", false);
    ASSERT_TRUE(choose(C::LvFamily, "Corvidae"));
    ui.clickToolbarKey(picker(), "Select");
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(keys("tblSpecies", "SpeciesID", 4), "1/11/21/31/41/52");
}

// A scenario item: only the current scenario's copy changes.
TEST_F(SelectClassificationTest, ScenarioItemOfTheCurrentScenarioOnly)
{
    db.exec("INSERT INTO tblWildlifeDietItems (DietItemID, ScenarioID, KingdomID) VALUES (5, 2, 1), (5, 1, 1)");
    openFor(5, "tblWildlifeDietItems", "DietItemID", true);
    ASSERT_TRUE(choose(frmSelect_Classification::LvFamily, "Rosaceae"));
    ui.clickToolbarKey(picker(), "Select");
    EXPECT_EQ(value("SELECT FamilyID FROM tblWildlifeDietItems WHERE ScenarioID = 1"), "53");
    EXPECT_EQ(value("SELECT ifnull(FamilyID, '-') FROM tblWildlifeDietItems WHERE ScenarioID = 2"), "-");
}

TEST_F(SelectClassificationTest, CloseWritesNothingAndHelpOpensTopic46)
{
    db.exec("INSERT INTO tblAE (AEID) VALUES (1)");
    openFor(1, "tblAE", "AEID", true);
    ASSERT_TRUE(choose(frmSelect_Classification::LvKingdom, "Plantae"));
    ui.clickToolbarKey(picker(), "Help");
    EXPECT_EQ(ui.helpIds(), (std::vector<int>{46}));
    ui.clickToolbarKey(picker(), "Close");
    EXPECT_FALSE(picker().isLoaded());
    EXPECT_EQ(keys("tblAE", "AEID", 1), "-/-/-/-/-/-");
}

// Select writes the levels the user changed. A stored level the lists cannot show (a family that
// is no child of the stored order, a key no row has) shows an empty box and is kept, never
// erased; a level cleared by a new kingdom or by Clear is emptied.
TEST_F(SelectClassificationTest, SelectKeepsStoredLevelsTheListsCannotShow)
{
    using C = frmSelect_Classification;
    const struct {
        const char* name;
        const char* stored;   // KingdomID .. FamilyID
        std::function<void()> act;
        const char* written;
    } cases[] = {
        {"nothing changed", "1, 11, 21, 31, 41, 53", [] {}, "1/11/21/31/41/53"},
        {"a key no row has", "1, 11, 21, 99, NULL, NULL", [] {}, "1/11/21/99/-/-"},
        {"a family chosen", "1, 11, 21, 31, 41, 53", [this] { ASSERT_TRUE(choose(C::LvFamily, "Corvidae")); },
         "1/11/21/31/41/52"},
        {"another kingdom", "1, 11, 21, 31, 41, 53", [this] { ASSERT_TRUE(choose(C::LvKingdom, "Plantae")); },
         "2/-/-/-/-/-"},
        {"Clear, then a kingdom", "1, 11, 21, 99, 41, 53",
         [this] {
             ui.clickToolbarKey(picker(), "New");
             ASSERT_TRUE(choose(C::LvKingdom, "Animalia"));
         },
         "1/-/-/-/-/-"},
    };
    int key = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        db.exec(QStringLiteral("INSERT INTO tblAE (AEID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID)"
                               " VALUES (%1, %2)")
                    .arg(key)
                    .arg(QString::fromLatin1(c.stored)));
        openFor(key, "tblAE", "AEID", true);
        c.act();
        ui.clickToolbarKey(picker(), "Select");
        EXPECT_FALSE(picker().isLoaded());
        EXPECT_EQ(keys("tblAE", "AEID", key), QString::fromLatin1(c.written));
        if (picker().isLoaded())
            picker().Unload();
    }
    EXPECT_TRUE(ui.boxes().empty());
}
