// Every data-source list of the data-entry windows, over the ways a source reaches it: a source
// the window shows (the load, a row move) never asks; a vetted source (4 or 7) the user picks for
// the user's own row asks first, and No keeps the row's stored source whatever was shown or typed
// before; a vetted row keeps its source (the list is locked with the row). The windows that only
// show the source (the exposure-factor and body-weight windows) take no pick at all.
#include "DataEntryFixture.h"

#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace speciestest;

namespace {

using Species = frmDE_Species;

// Builds the confirmation text the tests expect, with the source name in both places: "Reference"
// gives "Rows marked Reference can no longer be changed. Mark this row as Reference?".
QString Question(const QString& source)
{
    return QStringLiteral("Rows marked %1 can no longer be changed. Mark this row as %1?").arg(source);
}

// Declared ahead because VettedSourceCombo::Combos returns a vector of it before the struct is
// defined.
struct ComboUnderTest;
// The enum order must match the acts array in CaseName, which indexes that array by the enum's
// integer value.
enum class Act { PickVettedYes, PickVettedNo, RepickOwn, ArrowKey, TypedThenNo };

// Each list has a row of user-entered data (2) and a row of vetted data (4), keys 2001 and 2002
// of its table; the weights and diets are of species 2001 (the user's; 2002 is vetted).
class VettedSourceRows : public SpeciesTest {
protected:
    // Every table gets key 2001 with source 2 and key 2002 with source 4. Each combo case can then
    // reach either row by its key or by moving one row on.
    void SetUp() override
    {
        SpeciesTest::SetUp();
        db.exec("INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES"
                " (2001, 'Marten', 'Martes americana', 2, 2), (2002, 'Fisher', 'Pekania pennanti', 2, 4);"
                "INSERT INTO tblWeight (WeightID, SpeciesID, Mean, DataSourceID) VALUES"
                " (2001, 2001, 900, 2), (2002, 2001, 1100, 4);"
                "INSERT INTO tblDiet (DietID, SpeciesID, Region, DataSourceID) VALUES"
                " (2001, 2001, 'Woods', 2), (2002, 2001, 'Hills', 4);"
                "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion, DataSourceID) VALUES"
                " (2001, 2001, 'Apple', 0.5, 0.5, 2), (2002, 2001, 'Berry', 0.5, 0.5, 4);"
                "INSERT INTO tblAE (AEID, ConsumerName, FoodName, DataSourceID, Mean) VALUES"
                " (2001, 'Marten', 'Vole', 2, 80), (2002, 'Fisher', 'Hare', 4, 85);"
                "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, DataSourceID, WET_WT_KCALG, DRY_WT_KCALG) VALUES"
                " (2001, 'Vole', 2, 1.5, 5), (2002, 'Hare', 4, 1.6, 5.2);"
                "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel, DataSourceID) VALUES"
                " (2001, 'Vole', 2, 2), (2002, 'Hare', 2, 4);"
                "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES"
                " (2001, 'Vole', 68, 2), (2002, 'Hare', 70, 4);"
                "INSERT INTO tblSoilIngestion (SoilIngestionID, Species, IntakeMean, DataSourceID) VALUES"
                " (2001, 'Marten', 2.8, 2), (2002, 'Fisher', 3.1, 4);");
    }

    // Types the name key by key, as the user does, over what the list shows.
    static void typeKeys(forms::DataCombo* combo, const QString& name)
    {
        // Selecting all first makes the keys replace the shown source name instead of being added
        // to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), name);
    }

    // Clicks a tab only when the one asked for is not the species tab.
    Species& SpeciesOn(int species, int tab)
    {
        auto& w = Open(species);
        if (tab != Species::TabSpecies) {
            EXPECT_TRUE(w.ssTabSB->clickTab(tab));
        }
        return w;
    }

    // Opens an exposure-factor window for one row in Write mode, modeless so the test keeps
    // running, and finds its list by object name. qobject_cast yields null if that control is no
    // DataCombo, which the test's ASSERT_NE then reports.
    template <class W>
    forms::DataCombo* ExposureWindow(int key, const char* table, const char* keyField)
    {
        auto& w = forms::Default<W>();
        w.Filter(key, QStringLiteral("Write"), QString::fromUtf8(table), QString::fromUtf8(keyField), 0);
        w.Show(forms::vbModeless);
        return qobject_cast<forms::DataCombo*>(ui->control(w, QStringLiteral("cboDataSource")));
    }

    // The statistics editor is filtered by kind ("AE" or "WW" here) and by table, and hands out
    // its data-source list directly.
    forms::DataCombo* StatisticsEditor(int key, const char* kind, const char* table, const char* keyField)
    {
        auto& w = forms::Default<frmDE_Measurement>();
        w.Filter(key, QString::fromUtf8(kind), QString::fromUtf8(table), QString::fromUtf8(keyField));
        w.Show(forms::vbModeless);
        return w.dataSource();
    }

    // ASSERT_NE in a void helper returns only from the helper, so a missing window fails the test
    // without any Close click.
    void CloseWindow(const QString& name)
    {
        forms::Form* w = ui->window(name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(ui->clickToolbarKey(*w, "Close"));
    }
};

// Each parameter pairs an index into Combos() with one Act.
class VettedSourceCombo : public VettedSourceRows, public ::testing::WithParamInterface<std::tuple<size_t, Act>> {
public:
    // Built once on first use and kept for the process. INSTANTIATE_TEST_SUITE_P reads its size at
    // registration, and CaseName reads its names.
    static const std::vector<ComboUnderTest>& Combos();
};

struct ComboUnderTest {
    const char* name;
    // A show-only list is expected to be locked on both rows and to take no pick.
    bool choosable;   // false: the window shows the source only
    // Shows the user's row (2001) or reaches the vetted row (2002) as the user does.
    std::function<forms::DataCombo*(VettedSourceCombo&, bool vetted)> reach;
    // The user's way out that stores what the list holds.
    std::function<void(VettedSourceCombo&, bool vetted)> leave;
    // The key filled in is 2002 for the vetted row and 2001 for the user's row.
    const char* storedSource;   // SQL with %1 for the key
};

const std::vector<ComboUnderTest>& VettedSourceCombo::Combos()
{
    static const auto closeSpecies = [](VettedSourceCombo& t, bool) { t.CloseWindow(QStringLiteral("frmDE_Species")); };
    static const auto selectStatistics = [](VettedSourceCombo& t, bool) {
        EXPECT_TRUE(t.ui->clickToolbarKey(forms::Default<frmDE_Measurement>(), "Select"));
    };
    // Returns a leave action that closes the window of that name. The captured pointer is to a
    // string literal, which lives as long as the program.
    static const auto closeNamed = [](const char* name) {
        return [name](VettedSourceCombo& t, bool) { t.CloseWindow(QString::fromUtf8(name)); };
    };
    // Twelve lists. Six can be picked in (species, weight, diet, diet item and two statistics
    // editors), and six only show the source.
    static const std::vector<ComboUnderTest> combos = {
        // The species: its own row, reached by the load.
        {"Species", true,
         [](VettedSourceCombo& t, bool vetted) {
             return t.SpeciesOn(vetted ? 2002 : 2001, Species::TabSpecies).cboDataSource(Species::DsSpecies);
         },
         closeSpecies, "SELECT DataSourceID FROM tblSpecies WHERE SpeciesID = %1"},
        // Weights, diets and diet items: the vetted row reached by a row move from the user's.
        {"SpeciesWeight", true,
         [](VettedSourceCombo& t, bool vetted) {
             // Species 2001's weights are 2001 and then 2002, so one MoveNext goes from the user's
             // weight to the vetted one.
             auto& w = t.SpeciesOn(2001, Species::TabWeight);
             if (vetted)
                 w.dcWeight->Recordset().MoveNext();
             return w.cboDataSource(Species::DsWeight);
         },
         closeSpecies, "SELECT DataSourceID FROM tblWeight WHERE WeightID = %1"},
        {"SpeciesDiet", true,
         [](VettedSourceCombo& t, bool vetted) {
             auto& w = t.SpeciesOn(2001, Species::TabDiet);
             if (vetted)
                 w.dcDiet->Recordset().MoveNext();
             return w.cboDataSource(Species::DsDiet);
         },
         closeSpecies, "SELECT DataSourceID FROM tblDiet WHERE DietID = %1"},
        {"SpeciesDietItem", true,
         [](VettedSourceCombo& t, bool vetted) {
             // Row 1 of the diet item grid is the vetted item Berry, and row 0 is Apple.
             auto& w = t.SpeciesOn(2001, Species::TabDiet);
             EXPECT_TRUE(w.ssTabDiet->clickTab(Species::DietTabItems));
             if (vetted)
                 w.ssGrdDietItems->setCurrentRow(1);
             return w.cboDataSource(Species::DsDietItem);
         },
         // The item is stored as the list moves on to the other item.
         [](VettedSourceCombo& t, bool vetted) {
             // Moving to the other row is what stores the current item, so the row chosen is the
             // one not under test, before the window closes.
             forms::Default<Species>().ssGrdDietItems->setCurrentRow(vetted ? 0 : 1);
             t.CloseWindow(QStringLiteral("frmDE_Species"));
         },
         "SELECT DataSourceID FROM tblDietItem WHERE DietItemID = %1"},
        {"StatisticsAE", true,
         [](VettedSourceCombo& t, bool vetted) { return t.StatisticsEditor(vetted ? 2002 : 2001, "AE", "tblAE", "AEID"); },
         selectStatistics, "SELECT DataSourceID FROM tblAE WHERE AEID = %1"},
        {"StatisticsGrossEnergyWet", true,
         [](VettedSourceCombo& t, bool vetted) {
             return t.StatisticsEditor(vetted ? 2002 : 2001, "WW", "tblGrossEnergy", "GrossEnergyID");
         },
         selectStatistics, "SELECT DataSourceID FROM tblGrossEnergy WHERE GrossEnergyID = %1"},
        {"BodyWeight", false,
         [](VettedSourceCombo& t, bool vetted) {
             // The body-weight window is opened with "Read", and its list is found by object name,
             // as for the exposure windows.
             auto& w = t.Weight(vetted ? 2002 : 2001, QStringLiteral("Read"));
             return qobject_cast<forms::DataCombo*>(t.ui->control(w, QStringLiteral("cboDataSource")));
         },
         closeNamed("frmDE_Weight"), "SELECT DataSourceID FROM tblWeight WHERE WeightID = %1"},
        {"AssimilationEfficiency", false,
         [](VettedSourceCombo& t, bool vetted) { return t.ExposureWindow<frmDE_AE>(vetted ? 2002 : 2001, "tblAE", "AEID"); },
         closeNamed("frmDE_AE"), "SELECT DataSourceID FROM tblAE WHERE AEID = %1"},
        {"GrossEnergy", false,
         [](VettedSourceCombo& t, bool vetted) {
             return t.ExposureWindow<frmDE_GE>(vetted ? 2002 : 2001, "tblGrossEnergy", "GrossEnergyID");
         },
         closeNamed("frmDE_GE"), "SELECT DataSourceID FROM tblGrossEnergy WHERE GrossEnergyID = %1"},
        {"TrophicLevel", false,
         [](VettedSourceCombo& t, bool vetted) {
             return t.ExposureWindow<frmDE_TrophicLevel>(vetted ? 2002 : 2001, "tblTrophicLevel", "TrophicLevelID");
         },
         closeNamed("frmDE_TrophicLevel"), "SELECT DataSourceID FROM tblTrophicLevel WHERE TrophicLevelID = %1"},
        {"MoistureContent", false,
         [](VettedSourceCombo& t, bool vetted) {
             return t.ExposureWindow<frmDE_WaterConversion>(vetted ? 2002 : 2001, "tblWaterConversion", "WaterConversionID");
         },
         closeNamed("frmDE_WaterConversion"), "SELECT DataSourceID FROM tblWaterConversion WHERE WaterConversionID = %1"},
        {"SoilIngestion", false,
         [](VettedSourceCombo& t, bool vetted) {
             return t.ExposureWindow<frmDE_SoilIngestion>(vetted ? 2002 : 2001, "tblSoilIngestion", "SoilIngestionID");
         },
         closeNamed("frmDE_SoilIngestion"), "SELECT DataSourceID FROM tblSoilIngestion WHERE SoilIngestionID = %1"},
    };
    return combos;
}

// The user's act on the list, what it asks, what the list shows then and what the row stores
// after the user's way out.
TEST_P(VettedSourceCombo, AsksOnlyTheUsersVettedPickAndKeepsTheRowsSource)
{
    // Repick and the arrow key are tried on the vetted row; the three other acts run on the user's
    // row.
    const auto& [index, act] = GetParam();
    const ComboUnderTest& combo = Combos()[index];
    const bool onVetted = act == Act::RepickOwn || act == Act::ArrowKey;
    forms::DataCombo* list = combo.reach(*this, onVetted);
    ASSERT_NE(list, nullptr);
    // Source 4 shows as "Reference" and source 2 as "User entered". Reaching a row must show its
    // source without any question.
    const QString shownFirst = onVetted ? QStringLiteral("Reference") : QStringLiteral("User entered");
    ASSERT_EQ(list->Text(), shownFirst) << "the row's own source, shown without a question";
    EXPECT_TRUE(ui->boxes().empty());
    // The expected lock is held on a vetted row and on every show-only list. It is open only on
    // the user's row of a pickable list.
    EXPECT_EQ(forms::isLocked(list), onVetted || !combo.choosable) << "locked with a vetted row, open with the user's";

    // Works out the expected question, shown text and stored key. Only a pickable list on the
    // user's row asks: Yes for PickVettedYes, No otherwise. SpeciesWeight with PickVettedYes
    // expects one question answered Yes, "Reference" shown and "4" stored. BodyWeight with
    // PickVettedNo expects no question, with "User entered" and "2" unchanged.
    int answer = 0;
    QString shown = shownFirst;
    QString stored = onVetted ? QStringLiteral("4") : QStringLiteral("2");
    if (combo.choosable && !onVetted) {
        answer = act == Act::PickVettedYes ? forms::vbYes : forms::vbNo;
        if (act == Act::PickVettedYes) {
            shown = QStringLiteral("Reference");
            stored = QStringLiteral("4");
        }
    }
    // The answer is queued before the act, so the harness can answer the question when the act
    // shows it.
    if (answer)
        ui->expectBox(Question(QStringLiteral("Reference")), forms::vbQuestion, answer);
    // Each act reaches the list the way a user would, and none of them may change a locked list.
    switch (act) {
    case Act::PickVettedYes:
    case Act::PickVettedNo:
    case Act::RepickOwn:
        // A list locked with its row takes no pick.
        EXPECT_EQ(ui->choose(list, QStringLiteral("Reference")), combo.choosable && !onVetted);
        break;
    case Act::ArrowKey:
        // One arrow-key press on the locked vetted list; the shown source must stay.
        ui->keyDown(list, 40);
        break;
    case Act::TypedThenNo:
        // The name is typed and then focus leaves the list. Between them the queued question must
        // be asked and answered No.
        typeKeys(list, QStringLiteral("Reference"));
        ui->focusOut(list);
        break;
    }
    // Every queued answer must have been used. Exactly one box must have been shown when an answer
    // was queued, and none otherwise.
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(static_cast<int>(ui->boxes().size()), answer ? 1 : 0);
    EXPECT_EQ(list->Text(), shown);
    // The way out stores what the list holds, so a No or a locked list must leave the row's source
    // unchanged.
    combo.leave(*this, onVetted);
    EXPECT_EQ(Scalar(QString::fromUtf8(combo.storedSource).arg(onVetted ? 2002 : 2001)), stored);
    // The box count is unchanged, so the way out itself shows no box.
    EXPECT_EQ(static_cast<int>(ui->boxes().size()), answer ? 1 : 0) << "the way out asks nothing more";
}

// Names each case as the combo and the act joined by an underscore, such as
// "SpeciesDiet_VettedRowArrowKey". The names hold only letters and underscores, as test names
// need.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<size_t, Act>>& info)
{
    static const char* acts[] = {"UsersRowPicksVettedYes", "UsersRowPicksVettedNo", "VettedRowRepicksItsOwn",
                                 "VettedRowArrowKey", "UsersRowTypesVettedNameNo"};
    return std::string(VettedSourceCombo::Combos()[std::get<0>(info.param)].name) + "_"
           + acts[static_cast<int>(std::get<1>(info.param))];
}

// Every list is tried with every act: 12 lists times 5 acts gives 60 cases, with the index range
// stopping before Combos().size().
INSTANTIATE_TEST_SUITE_P(EveryDataSourceList, VettedSourceCombo,
                         ::testing::Combine(::testing::Range(size_t(0), VettedSourceCombo::Combos().size()),
                                            ::testing::Values(Act::PickVettedYes, Act::PickVettedNo, Act::RepickOwn,
                                                              Act::ArrowKey, Act::TypedThenNo)),
                         CaseName);

// The species window's lists follow the row each user action shows: locked on a vetted row,
// open and asking on the user's own, whatever way the row came (a move back, New, a tab entered
// again, the item editor closed, a name typed and Enter).
TEST_F(VettedSourceRows, EachRowShownBringsItsOwnLock)
{
    // Each case opens species 2001, acts on one of its lists and returns it. The vetted field says
    // which row is shown at the end.
    const struct {
        const char* name;
        std::function<forms::DataCombo*(Species&)> act;
        bool vetted;   // the row shown at the end
    } cases[] = {
        {"weight: back from the vetted weight",
         [](Species& w) {
             EXPECT_TRUE(w.ssTabSB->clickTab(Species::TabWeight));
             w.dcWeight->Recordset().MoveNext();
             EXPECT_TRUE(forms::isLocked(w.cboDataSource(Species::DsWeight)));
             // Moving back must unlock the list again for the user's weight.
             w.dcWeight->Recordset().MovePrevious();
             return w.cboDataSource(Species::DsWeight);
         },
         false},
        {"weight: New on the vetted weight",
         [this](Species& w) {
             EXPECT_TRUE(w.ssTabSB->clickTab(Species::TabWeight));
             w.dcWeight->Recordset().MoveNext();
             // New from the vetted weight shows a fresh row, which must not keep the vetted lock.
             EXPECT_TRUE(ui->clickToolbarKey(w, "New"));
             return w.cboDataSource(Species::DsWeight);
         },
         false},
        {"diet: to the vetted diet, back and to it again",
         [](Species& w) {
             EXPECT_TRUE(w.ssTabSB->clickTab(Species::TabDiet));
             w.dcDiet->Recordset().MoveNext();
             w.dcDiet->Recordset().MovePrevious();
             EXPECT_FALSE(forms::isLocked(w.cboDataSource(Species::DsDiet)));
             // After a move back and then forward, the lock must follow the vetted diet again.
             w.dcDiet->Recordset().MoveNext();
             return w.cboDataSource(Species::DsDiet);
         },
         true},
        {"diet: the vetted diet after the tabs are entered again",
         [](Species& w) {
             EXPECT_TRUE(w.ssTabSB->clickTab(Species::TabDiet));
             w.dcDiet->Recordset().MoveNext();
             // Leaving the tabs and entering them again must not drop the lock of the diet still
             // shown.
             EXPECT_TRUE(w.ssTabSB->clickTab(Species::TabWeight));
             EXPECT_TRUE(w.ssTabSB->clickTab(Species::TabDiet));
             EXPECT_TRUE(w.ssTabDiet->clickTab(Species::DietTabItems));
             EXPECT_TRUE(w.ssTabDiet->clickTab(Species::DietTabDiet));
             return w.cboDataSource(Species::DsDiet);
         },
         true},
        {"diet item: the vetted item after the item editor closed",
         [this](Species& w) {
             EXPECT_TRUE(w.ssTabSB->clickTab(Species::TabDiet));
             EXPECT_TRUE(w.ssTabDiet->clickTab(Species::DietTabItems));
             w.ssGrdDietItems->setCurrentRow(1);
             // The item editor is closed as soon as it opens, so the click returns after exactly
             // one modal show.
             ui->onModal(QStringLiteral("frmDE_DietItem"), [](forms::Form& editor) { editor.Unload(); });
             EXPECT_TRUE(ui->click(w.cmdEdit(Species::EditModifyDietItem)));
             EXPECT_EQ(ui->modalShows().size(), 1u);
             // The list is read again; the item shown decides.
             w.ssGrdDietItems->setCurrentRow(1);
             return w.cboDataSource(Species::DsDietItem);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = Open(2001);
        forms::DataCombo* list = c.act(w);
        // The lock follows the row shown, not the way that row was reached.
        EXPECT_EQ(forms::isLocked(list), c.vetted);
        const QString shown = list->Text();
        EXPECT_EQ(shown, c.vetted ? QStringLiteral("Reference") : QStringLiteral("User entered"));
        if (c.vetted) {
            // A locked list takes no pick.
            EXPECT_FALSE(ui->choose(list, QStringLiteral("User entered")));
        } else {
            // A vetted name typed and Enter pressed: asked, and No keeps the row's source.
            ui->expectBox(Question(QStringLiteral("Reference")), forms::vbQuestion, forms::vbNo);
            // The name is typed, Enter is pressed and focus leaves the list. The queued No must be
            // used and the shown source kept.
            typeKeys(list, QStringLiteral("Reference"));
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
            ui->focusOut(list);
            EXPECT_EQ(ui->pendingBoxes(), 0);
        }
        EXPECT_EQ(list->Text(), shown);
        EXPECT_TRUE(ui->clickToolbarKey(w, "Close"));
    }
    // Each table keeps its two rows' sources, 2 and 4, after every case. The six digits also show
    // that the New case stored no extra weight row.
    EXPECT_EQ(Scalar("SELECT group_concat(DataSourceID, '') FROM (SELECT DataSourceID FROM tblWeight WHERE SpeciesID = 2001"
                     " UNION ALL SELECT DataSourceID FROM tblDiet WHERE SpeciesID = 2001"
                     " UNION ALL SELECT DataSourceID FROM tblDietItem WHERE DietID = 2001)"),
              "242424");
    // One question for each of the two cases that end on the user's row.
    EXPECT_EQ(static_cast<int>(ui->boxes().size()), 2);
}

} // namespace
