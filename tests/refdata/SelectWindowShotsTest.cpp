// Each list, picker and the search as the user sees it: a picture (TOV_SCREENSHOT_DIR) and no
// control cut off or too narrow for its text.
#include "RefdataFixture.h"

#include "refdata/frmFind_Classification.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

using namespace refdatatest;

// Seeds one row in each table the lists and pickers show, so that every window has content when
// its picture is taken and its controls are measured.
class SelectWindowShotsTest : public RefdataTest {
protected:
    void SetUp() override
    {
        RefdataTest::SetUp();
        // AE row 2 leaves its lifestage and reference Null, and diet item 5 points at AE 2 and at
        // family 51, which is AE row 1's family.
        db.exec("INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES (1, 'Smith, J.', '1990',"
                " 'Food habits of thrushes');"
                "INSERT INTO tblWildlifeDietItems (DietItemID, ScenarioID, Name, AEID, FamilyID) VALUES (5, 1, 'Beetles', 2, 51);"
                "INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean, Min, Max, LifestageID, ComponentID, ReferenceID,"
                " KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID) VALUES"
                " (1, 'American Robin', 'Earthworms', 72.5, 65, 80, 7, 4, 1, 1, 11, 21, 31, 41, 51),"
                " (2, 'Blue Jay', 'Acorns', 55, 48, 61, NULL, 3, NULL, 1, 11, 21, 31, 41, 52);"
                "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG, Min_W, Max_W, DRY_WT_KCALG, Min_D, Max_D)"
                " VALUES (1, 'Earthworms', 0.9, 0.8, 1.1, 4.6, 4.2, 5.0);"
                "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, Min, Max, Genus, Species) VALUES"
                " (1, 'Apple', 84.3, 80, 88, 'Malus', 'pumila');"
                "INSERT INTO tblHabitatType (HabitatTypeID, Type, Description) VALUES (1, 'Marine', 'Marine waters');"
                "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel, Genus, Species, HabitatTypeID) VALUES"
                " (1, 'Mussels', 2.1, 'Mytilus', 'edulis', 1);"
                "INSERT INTO tblIntakeType (IntakeTypeID, Description, IsModel) VALUES (3, 'Food', 1);"
                "INSERT INTO tblCategory (CategoryID, Description) VALUES (1, 'Passerines');"
                "INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (3, 'kcal/day', NULL), (11, 'g', 1);"
                "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, CategoryID, WtUnitsID, EqnUnitsID, FinalUnitsID,"
                " a, b, MMF, UCF) VALUES (1, 3, 1, 11, 3, 3, 0.0582, 0.651, 1.5, 1);");
    }

    void look(forms::Form& form, const QString& file)
    {
        ui.screenshot(form, file);
        // cutControls lists the controls that are cut off or too narrow for their text; an empty
        // list passes, and the file name marks a failure.
        EXPECT_EQ(ui.cutControls(form), QStringList()) << file.toStdString();
    }

    template <class List>
    void pickerFor(const QString& file, int32_t assigned)
    {
        // Opened as a picker over diet item 5 with `assigned` as the last Filter argument, then
        // unloaded so the next window's shot is taken without it.
        auto& list = forms::Default<List>();
        list.SelectMode = true;
        list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", assigned);
        list.Show(forms::vbModeless);
        look(list, file);
        list.Unload();
    }
};

TEST_F(SelectWindowShotsTest, ListsInSelectAndBrowseMode)
{
    // AE gets 2, the AEID that diet item 5 holds; the other pickers get 1, the key of their one
    // seeded row.
    pickerFor<frmSelect_AE>("frmSelect_AE.png", 2);
    pickerFor<frmSelect_GE>("frmSelect_GE.png", 1);
    pickerFor<frmSelect_WaterConversion>("frmSelect_WaterConversion.png", 1);
    pickerFor<frmSelect_TrophicLevel>("frmSelect_TrophicLevel.png", 1);
    auto& ae = forms::Default<frmSelect_AE>();
    // The AE list again, now in browse mode after its picker was unloaded.
    ae.ShowForBrowsing();
    look(ae, "frmSelect_AE_browse.png");
    auto& models = forms::Default<frmSelect_IntakeModel>();
    models.ShowForBrowsing();
    look(models, "frmSelect_IntakeModel.png");
}

TEST_F(SelectWindowShotsTest, ClassificationPickerAndSearch)
{
    auto& picker = forms::Default<frmSelect_Classification>();
    // The classification picker and the search both open on AE row 1 in Write mode.
    picker.Filter(1, "Write", "tblAE", "AEID", true);
    picker.Show(forms::vbModeless);
    look(picker, "frmSelect_Classification.png");
    auto& search = forms::Default<frmFind_Classification>();
    search.Filter(1, "Write", "tblAE", "AEID");
    search.Show(forms::vbModeless);
    look(search, "frmFind_Classification.png");
}
