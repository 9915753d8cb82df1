// Species data entry's required choices (the species' taxon and data source, the current diet
// item's data source): only a choice the user emptied is refused, on Save and on every way out
// alike, naming the box and showing the tab it is on. A value stored empty by another program and
// left alone refuses nothing, whatever the user saves or however the window closes.
#include "DataEntryFixture.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "species/frmDE_Species.h"

#include <QLineEdit>
#include <functional>

namespace speciestest {
namespace {

using Tab = frmDE_Species;

struct Way {
    const char* name;
    std::function<void(tovtest::FormsHarness&, frmDE_Species&)> act;
};

const Way kWays[] = {
    {"Save", [](tovtest::FormsHarness& ui, frmDE_Species& w) { ui.clickToolbarKey(w, "Save"); }},
    {"toolbar Close", [](tovtest::FormsHarness& ui, frmDE_Species& w) { ui.clickToolbarKey(w, "Close"); }},
    {"close box", [](tovtest::FormsHarness& ui, frmDE_Species& w) { ui.closeWindow(w); }},
    {"Escape", [](tovtest::FormsHarness& ui, frmDE_Species& w) { ui.keyPress(w.widget(), 27); }},
};

class RequiredChoiceTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        // Mink's diet 1 (user modified) with its items Fish (current: first by name) and Frogs.
        db.exec("INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, Region) VALUES (1, 12, 6, 'North');"
                "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, DataSourceID) VALUES"
                " (11, 1, 'Fish', 0.5, 6), (12, 1, 'Frogs', 0.5, 6)");
    }
    void Reset()
    {
        forms::DiscardAllForms();
        db.exec("UPDATE tblSpecies SET TaxonID = 2, DataSourceID = 6, Common = 'Mink', Latin = 'Mustela vison'"
                " WHERE SpeciesID = 12;"
                "UPDATE tblDietItem SET DataSourceID = 6 WHERE DietID = 1;"
                "DELETE FROM tblWeight WHERE SpeciesID = 12;");
    }
};

// Stored empty by another program and never touched: Save stores what was typed on any tab, and
// the ways out store it as they always do, without a box.
TEST_F(RequiredChoiceTest, AChoiceStoredEmptyAndLeftAloneRefusesNothing)
{
    const struct {
        const char* name;
        const char* emptied;     // what another program stored empty
        std::function<void(tovtest::FormsHarness&, frmDE_Species&)> type;
        const char* stored;      // what the user typed, as stored
        const char* expected;
    } cases[] = {
        {"the species' data source; a new weight's mean",
         "UPDATE tblSpecies SET DataSourceID = NULL WHERE SpeciesID = 12",
         [](tovtest::FormsHarness& ui, frmDE_Species& w) {
             ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabWeight));
             ASSERT_TRUE(ui.clickToolbarKey(w, "New"));
             ui.typeInto(w.txtFields(Tab::FldMean), "21");
         },
         "SELECT group_concat(Mean) FROM tblWeight WHERE SpeciesID = 12", "21.0"},
        {"the current diet item's data source; the species' common name",
         "UPDATE tblDietItem SET DataSourceID = NULL WHERE DietItemID = 11",
         [](tovtest::FormsHarness& ui, frmDE_Species& w) {
             ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabDiet));
             ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
             ASSERT_EQ(w.dcDietItem->Recordset()[QStringLiteral("DietItemID")].toLong(), 11);
             ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabSpecies));
             ui.typeInto(w.txtCommon, "American mink");
         },
         "SELECT Common FROM tblSpecies WHERE SpeciesID = 12", "American mink"},
        {"the species' taxon; its scientific name",
         "UPDATE tblSpecies SET TaxonID = NULL WHERE SpeciesID = 12",
         [](tovtest::FormsHarness& ui, frmDE_Species& w) { ui.typeInto(w.txtLatin, "Neovison vison"); },
         "SELECT Latin FROM tblSpecies WHERE SpeciesID = 12", "Neovison vison"},
    };
    for (const auto& c : cases) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(c.name) + ", " + way.name);
            db.exec(QString::fromUtf8(c.emptied));
            auto& w = Open(12);
            c.type(*ui, w);
            const size_t boxes = ui->boxes().size();
            way.act(*ui, w);
            EXPECT_EQ(ui->boxes().size(), boxes) << ui->boxes().back().prompt.toStdString();
            EXPECT_EQ(Scalar(QString::fromUtf8(c.stored)), QString::fromUtf8(c.expected));
            // Nothing of the row left empty was filled in.
            EXPECT_EQ(Count("SELECT count(*) FROM tblSpecies WHERE SpeciesID = 12 AND (TaxonID IS NULL OR DataSourceID IS NULL)")
                          + Count("SELECT count(*) FROM tblDietItem WHERE DataSourceID IS NULL"),
                      1);
            Reset();
        }
    }
}

// Emptied by the user, then another tab shown (one that offers Save): Save and every way out are
// refused naming the box, its tab shown again with the focus in it and the stored key kept; an
// item chosen then is stored, with what else was typed, as the window closes.
TEST_F(RequiredChoiceTest, AnEmptiedChoiceIsRefusedOnEveryWayOutNamingItAndShowingItsTab)
{
    const struct {
        const char* label;
        std::function<forms::DataCombo*(frmDE_Species&)> combo;
        int tab;
        int dietTab;             // -1: not on the Diet tab
        const char* item;        // chosen after the refusal
        const char* stored;      // the stored key
        const char* chosen;      // the key once the item is chosen and the window closed
        int away;                // the tab shown when the user saves or leaves
    } cases[] = {
        {"Species data source", [](frmDE_Species& w) { return w.cboDataSource(Tab::DsSpecies); }, Tab::TabSpecies, -1,
         "User entered", "SELECT DataSourceID FROM tblSpecies WHERE SpeciesID = 12", "2", Tab::TabDiet},
        {"Taxon", [](frmDE_Species& w) { return w.cboTaxon.data(); }, Tab::TabSpecies, -1, "Birds",
         "SELECT TaxonID FROM tblSpecies WHERE SpeciesID = 12", "1", Tab::TabDiet},
        {"Diet item data source", [](frmDE_Species& w) { return w.cboDataSource(Tab::DsDietItem); }, Tab::TabDiet,
         Tab::DietTabItems, "User entered", "SELECT DataSourceID FROM tblDietItem WHERE DietItemID = 11", "2",
         Tab::TabSpecies},
    };
    for (const auto& c : cases) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(c.label) + ", " + way.name);
            auto& w = Open(12);
            const QString before = Scalar(QString::fromUtf8(c.stored));
            ui->typeInto(w.txtCommon, "Changed");
            ASSERT_TRUE(w.ssTabSB->clickTab(c.tab));
            if (c.dietTab >= 0) {
                ASSERT_TRUE(w.ssTabDiet->clickTab(c.dietTab));
            }
            forms::DataCombo* combo = c.combo(w);
            ui->typeInto(combo, QString());
            ASSERT_TRUE(w.ssTabSB->clickTab(c.away));
            ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabDiet));
            ASSERT_FALSE(combo->isVisible());

            ui->expectBox(QStringLiteral("Please add a value for all required field(s)-(%1)").arg(QString::fromUtf8(c.label)),
                          forms::vbExclamation);
            way.act(*ui, w);
            EXPECT_EQ(ui->pendingBoxes(), 0);
            ASSERT_TRUE(w.isLoaded());
            EXPECT_EQ(Scalar(QString::fromUtf8(c.stored)), before);
            EXPECT_EQ(w.ssTabSB->Tab(), c.tab);
            if (c.dietTab >= 0) {
                EXPECT_EQ(w.ssTabDiet->Tab(), c.dietTab);
            }
            EXPECT_TRUE(combo->isVisible());
            EXPECT_EQ(w.widget()->focusWidget(), combo);

            ASSERT_TRUE(ui->choose(combo, QString::fromUtf8(c.item)));
            const size_t boxes = ui->boxes().size();
            ASSERT_TRUE(ui->clickToolbarKey(w, "Close"));
            EXPECT_EQ(ui->boxes().size(), boxes);
            EXPECT_FALSE(w.isLoaded());
            EXPECT_EQ(Scalar(QString::fromUtf8(c.stored)), QString::fromUtf8(c.chosen));
            EXPECT_EQ(Scalar("SELECT Common FROM tblSpecies WHERE SpeciesID = 12"), "Changed");
            Reset();
        }
    }
}

// The four data-source boxes are told apart wherever the binder names them.
TEST_F(RequiredChoiceTest, EachDataSourceBoxIsNamedForItsRow)
{
    auto& w = Open(12);
    const std::pair<int, const char*> names[] = {{Tab::DsSpecies, "Species data source"},
                                                 {Tab::DsWeight, "Weight data source"},
                                                 {Tab::DsDiet, "Diet data source"},
                                                 {Tab::DsDietItem, "Diet item data source"}};
    for (const auto& [index, name] : names) {
        const forms::BoundField* b = forms::BindingOf(w.cboDataSource(index));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->label(), QString::fromUtf8(name));
    }
}

// A diet item's source changed (not emptied) reaches its row on Save and on every way out, as the
// species' own boxes do.
TEST_F(RequiredChoiceTest, ADietItemsChosenSourceIsStoredOnSaveAndEveryWayOut)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        auto& w = Open(12);
        ASSERT_TRUE(w.ssTabSB->clickTab(Tab::TabDiet));
        ASSERT_TRUE(w.ssTabDiet->clickTab(Tab::DietTabItems));
        ASSERT_TRUE(ui->choose(w.cboDataSource(Tab::DsDietItem), "User entered"));
        const size_t boxes = ui->boxes().size();
        way.act(*ui, w);
        EXPECT_EQ(ui->boxes().size(), boxes);
        EXPECT_EQ(Scalar("SELECT group_concat(DataSourceID) FROM tblDietItem WHERE DietID = 1 ORDER BY DietItemID"), "2,6");
        Reset();
    }
}

} // namespace
} // namespace speciestest
