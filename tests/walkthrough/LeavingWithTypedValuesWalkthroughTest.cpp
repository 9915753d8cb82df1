// The user's path out of windows holding what was typed, in the program started on the sample
// database: a trophic-level row opened from its list, a note and a minimum typed with a comma,
// then Close, Escape and the close box each refused until the minimum is fixed; a diet item
// renamed with a name longer than a line box's usual limit; and the efficiency list of a diet
// item that another program moves away while the list is open, whose filter level cannot be
// built: the list stays as it was.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_TrophicLevel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

namespace {

using namespace walktest;

class LeavingWithTypedValuesWalkthrough : public ScenarioSteps {
protected:
    // A scenario for the deer mouse with its reference diet, on the Diet Items tab.
    void DeerMouseWithItsDiet(int& id)
    {
        ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Hadley field"), QStringLiteral("Hadley")));
        id = gScenario->ScenarioID;
        NameScenarioFile(QStringLiteral("DeerMouse"));
        ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
        ASSERT_NO_FATAL_FAILURE(PickDiet());
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    }
};

TEST_F(LeavingWithTypedValuesWalkthrough, ACloseAfterATypedCommaStaysUntilTheNumberIsFixed)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuTrophicLevel")));
    auto& list = forms::Default<frmSelect_TrophicLevel>();
    ASSERT_TRUE(list.isVisible());
    // Earthworms, user-entered data.
    forms::Grid* rows = list.listGrid();
    int earthworms = -1;
    for (int col = 0; col < rows->ColumnCount() && earthworms < 0; ++col)
        earthworms = RowShowing(rows, col, QStringLiteral("Earthworms"));
    ASSERT_GE(earthworms, 0);
    rows->setCurrentRow(earthworms);
    const QString stored = QStringLiteral("SELECT ifnull(Notes, '') || '|' || Min FROM tblTrophicLevel WHERE TrophicLevelID = 1");
    const QString before = Scalar(stored);

    bool sawEditor = false;
    ui.onModal(QStringLiteral("frmDE_TrophicLevel"), [&, this](forms::Form& f) {
        sawEditor = true;
        auto& w = static_cast<frmDE_TrophicLevel&>(f);
        QLineEdit* minimum = w.txtTL(frmDE_TrophicLevel::TxtMin);
        ui.typeInto(w.txtNotes(frmDE_TrophicLevel::TxtNotes), QStringLiteral("Night samples only."));
        ui.typeInto(minimum, QStringLiteral("2,5"));
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"toolbar Close", [&] { ui.clickToolbarKey(w, QStringLiteral("Close")); }},
            {"Escape", [&] { ui.keyPress(w.widget(), 27); }},
            {"close box", [&] { ui.closeWindow(w); }},
        };
        for (const auto& [how, close] : ways) {
            SCOPED_TRACE(how);
            ui.expectBox(QStringLiteral("Minimum(g) must be a number."), forms::vbExclamation);
            close();
            EXPECT_EQ(ui.pendingBoxes(), 0);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.widget()->focusWidget(), minimum);
            EXPECT_EQ(minimum->text(), QStringLiteral("2,5"));
            EXPECT_EQ(w.txtNotes(frmDE_TrophicLevel::TxtNotes)->toPlainText(), QStringLiteral("Night samples only."));
        }
        EXPECT_FALSE(list.isVisible()) << "the list came back over a window that stayed";
        EXPECT_EQ(Scalar(stored), before);
        Shot(w, QStringLiteral("31_close_refused_number"));

        ui.typeInto(minimum, QStringLiteral("2.5"));
        ui.clickToolbarKey(w, QStringLiteral("Close"));
        EXPECT_FALSE(w.isLoaded());
    });
    list.List_DblClick();   // the row opened in its data-entry window
    ASSERT_TRUE(sawEditor);
    EXPECT_EQ(Scalar(stored), QStringLiteral("Night samples only.|2.5"));
    EXPECT_TRUE(list.isVisible()) << "Close returns to the list";
}

// A name of 40,000 characters typed into the diet-item editor is stored whole.
TEST_F(LeavingWithTypedValuesWalkthrough, ADietItemsLongNameIsStoredWhole)
{
    StartAsKnownUser(QStringLiteral("ann"));
    int id = 0;
    ASSERT_NO_FATAL_FAILURE(DeerMouseWithItsDiet(id));
    ASSERT_NO_FATAL_FAILURE(ChooseDietItem(QStringLiteral("Grass and forb seeds")));
    const QString name = QStringLiteral("Seeds ") + QString(40000, QLatin1Char('s')) + QStringLiteral(" end");
    ui.onModal(QStringLiteral("frmDE_DietItem"), [&, this](forms::Form& editor) {
        ui.typeInto(editor, QStringLiteral("txtDI"), frmDE_DietItem::TxtName, name);
        ui.clickToolbarKey(editor, QStringLiteral("Save"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1 AND Name = %2")
                         .arg(id)
                         .arg(dao::Quote(name))),
              QStringLiteral("1"));
}

// The efficiency list open for a diet item; another program moves the item to another scenario
// and back while the user chooses the family level: the error box, then the list as it was.
TEST_F(LeavingWithTypedValuesWalkthrough, AFilterLevelThatCannotBeBuiltKeepsTheEfficiencyList)
{
    StartAsKnownUser(QStringLiteral("ann"));
    int id = 0;
    ASSERT_NO_FATAL_FAILURE(DeerMouseWithItsDiet(id));
    ASSERT_NO_FATAL_FAILURE(ChooseDietItem(QStringLiteral("Grass and forb seeds")));
    const QString item = DietItemRow(id, "Grass and forb seeds", "DietItemID");
    const QString assigned = DietItemRow(id, "Grass and forb seeds", "AEID");
    bool sawList = false;
    ui.onModal(QStringLiteral("frmDE_DietItem"), [&, this](forms::Form& editor) {
        ui.onModal(QStringLiteral("frmSelect_AE"), [&, this](forms::Form& f) {
            sawList = true;
            auto& list = static_cast<frmSelect_AE&>(f);
            forms::Grid* grid = list.listGrid();
            const int rows = grid->Rows();
            const int current = grid->CurrentRow();
            const QString title = list.fraFilter->title();
            ASSERT_GT(rows, 0);
            db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET ScenarioID = %1 WHERE ScenarioID = %2 AND DietItemID = %3")
                        .arg(id + 1000)
                        .arg(id)
                        .arg(item));
            ui.expectBoxStartingWith(QStringLiteral("Error in routine frmSelect_AE.LoadData"), forms::vbCritical);
            ui.click(list.optFilter(RefListBase::OptFamily));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            EXPECT_EQ(grid->Rows(), rows);
            EXPECT_EQ(grid->CurrentRow(), current);
            EXPECT_EQ(list.fraFilter->title(), title);
            EXPECT_TRUE(list.optFilter(RefListBase::OptNoFilter)->isChecked());
            Shot(list, QStringLiteral("31_list_kept"));
            db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET ScenarioID = %1 WHERE ScenarioID = %2 AND DietItemID = %3")
                        .arg(id)
                        .arg(id + 1000)
                        .arg(item));
            ui.clickToolbarKey(list, QStringLiteral("Close"));
        });
        ui.click(editor, QStringLiteral("cmdSelectDD"), frmDE_DietItem::CmdAE);
        ui.clickToolbarKey(editor, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem));
    ASSERT_TRUE(sawList);
    EXPECT_EQ(DietItemRow(id, "Grass and forb seeds", "AEID"), assigned);
}

} // namespace
