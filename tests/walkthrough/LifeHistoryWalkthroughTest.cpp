// The user's path through the life history, in the program started on the sample database:
// from the scenario editor's species picker to the life-history search, a species found by name,
// its life history browsed (a narrative text and a measured-data tab), and Select putting it
// into the scenario; then the search from the main menu, which only browses.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "species/frmLifeHistory.h"
#include "species/frmSearch_LifeHistory.h"

#include <QImage>
#include <QLineEdit>

namespace {

using namespace walktest;

class LifeHistoryWalkthrough : public ScenarioSteps {
protected:
    // In the search: the name typed, Search; the common names listed.
    QStringList Find(forms::Form& search, const QString& name)
    {
        ui.typeInto(search, QStringLiteral("txtSearch"), name, frmSearch_LifeHistory::SearchName);
        ui.clickToolbarKey(search, QStringLiteral("Search"));
        auto* grid = qobject_cast<forms::Grid*>(ui.control(search, QStringLiteral("ssGrdSearch")));
        QStringList names;
        for (int row = 0; grid && row < grid->Rows(); ++row)
            names << grid->CellText(row, 0);
        return names;
    }
    // The browser at its topic: the general texts and the population tab's habitat text.
    void BrowseMink(forms::Form& browser)
    {
        EXPECT_TRUE(forms::ControlText(ui.control(browser, QStringLiteral("txtDisplay"))).startsWith("American Mink Kingdom:  "));
        ui.click(browser, QStringLiteral("optGeneral"), 1);
        EXPECT_FALSE(forms::ControlText(ui.control(browser, QStringLiteral("txtGeneralOrder"), frmLifeHistory::BoxText)).isEmpty());
        ui.selectTab(browser, QStringLiteral("ssTabLifeHistory"), frmLifeHistory::TabPopulationHabitat);
        ui.click(browser, QStringLiteral("optPopulationHabitat"), 2);
        EXPECT_TRUE(forms::ControlText(ui.control(browser, QStringLiteral("txtPopulationHabitat"), frmLifeHistory::BoxText))
                        .startsWith("Mink live along streams"));
        Shot(browser, QStringLiteral("20_lifehistory_browser"));
        ui.selectTab(browser, QStringLiteral("ssTabLifeHistory"), frmLifeHistory::TabBodySize);
        ui.selectTab(browser, QStringLiteral("ssTabBodySizeAndGrowth"), frmLifeHistory::BodySizeSpecificWeights);
        Shot(browser, QStringLiteral("20_lifehistory_weights"));
        ui.closeWindow(browser);
    }
};

TEST_F(LifeHistoryWalkthrough, SpeciesFoundBrowsedAndSelectedIntoTheScenario)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Mink study"), QStringLiteral("MinkStudy")));
    ASSERT_TRUE(Scenario().isVisible());
    const int id = gScenario->ScenarioID;
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("Mink")));

    // Species step -> picker -> "Browse Species Information" -> the search, for this scenario.
    ui.onModal(QStringLiteral("frmSelect_Species"), [this](forms::Form& picker) {
        ui.click(picker, QStringLiteral("cmdBrowseSpecies"));
    });
    ui.onModal(QStringLiteral("frmSearch_LifeHistory"), [this](forms::Form& search) {
        EXPECT_EQ(static_cast<frmSearch_LifeHistory&>(search).Table, QStringLiteral("tblWildlife"));
        EXPECT_EQ(Find(search, QStringLiteral("mink")), QStringList({"American Mink"}));
        Shot(search, QStringLiteral("20_lifehistory_search"));
        ui.onModal(QStringLiteral("frmLifeHistory"), [this](forms::Form& browser) { BrowseMink(browser); });
        ui.click(search, QStringLiteral("LblGenInfo"), frmSearch_LifeHistory::TopicGeneral);
        ui.clickToolbarKey(search, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    EXPECT_EQ(ui.modalShows(), std::vector<QString>({"frmSearch_File", "frmSearch_File", "frmSelect_Species",
                                                     "frmSearch_LifeHistory", "frmLifeHistory"}));
    EXPECT_EQ(forms::ControlText(ui.control(Scenario(), QStringLiteral("txtCommonName"))), QStringLiteral("American Mink"));
    EXPECT_EQ(gScenario->SpeciesID, 6);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID || Common FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("6American Mink"));
}

TEST_F(LifeHistoryWalkthrough, FromTheMenuTheSearchOnlyBrowses)
{
    StartAsKnownUser(QStringLiteral("bob"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuLifeStage")));
    auto& search = forms::Default<frmSearch_LifeHistory>();
    ASSERT_TRUE(search.isVisible());
    EXPECT_EQ(search.Table, frmSearch_LifeHistory::BrowseTable);
    EXPECT_EQ(Find(search, QStringLiteral("mink")), QStringList({"American Mink"}));
    ui.onModal(QStringLiteral("frmLifeHistory"), [this](forms::Form& browser) { BrowseMink(browser); });
    ASSERT_TRUE(ui.click(search, QStringLiteral("LblGenInfo"), frmSearch_LifeHistory::TopicGeneral));
    ASSERT_TRUE(ui.clickToolbarKey(search, QStringLiteral("Select")));
    EXPECT_FALSE(search.isLoaded());
    EXPECT_FALSE(Scenario().isLoaded());
    EXPECT_TRUE(!gScenario || gScenario->ScenarioID == 0);
}

} // namespace
