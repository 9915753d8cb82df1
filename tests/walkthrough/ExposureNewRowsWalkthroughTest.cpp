// New in the exposure-factor lists as a user takes it, in the program started on the sample
// database: from the Data Entry menu each list's New opens its data-entry window on a row of
// the user's own data; left at once (Escape), the row is gone, so that no list or picker offers
// a blank row; a row typed into and saved stays. A vetted efficiency keeps its food group
// whatever the user tries in its window.
#include "WalkthroughSteps.h"

#include "editor/frmSelect_SoilIngestion.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

#include <QLineEdit>
#include <functional>

namespace {

using namespace walktest;

class ExposureNewRowsWalkthrough : public ScenarioSteps {
protected:
    struct List {
        const char* menu;
        const char* table;
        std::function<forms::Form&()> list;
        std::function<DataEntryFrame&()> window;
        bool modal;   // the data-entry window the list's New opens
    };
    template <class L, class W>
    static List Of(const char* menu, const char* table, bool modal)
    {
        return {menu, table, []() -> forms::Form& { return forms::Default<L>(); },
                []() -> DataEntryFrame& { return forms::Default<W>(); }, modal};
    }
    int Rows(const char* table) const { return Count(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(table))); }

    // The menu's list, its New, and `user` on the window showing the new row; the list the
    // window's Close shows again is closed after.
    void NewFromMenu(const List& l, const std::function<void(DataEntryFrame&)>& user)
    {
        ASSERT_TRUE(ui.clickMenu(Main(), QString::fromUtf8(l.menu)));
        forms::Form& list = l.list();
        ASSERT_TRUE(list.isVisible());
        if (l.modal)
            ui.onModal(l.window().name(), [user](forms::Form& f) { user(static_cast<DataEntryFrame&>(f)); });
        ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
        if (!l.modal)
            user(l.window());
        EXPECT_FALSE(l.window().isLoaded());
        if (list.isLoaded())
            list.Unload();
    }
};

TEST_F(ExposureNewRowsWalkthrough, ARowLeftEmptyInEachListIsGoneAndOneSavedStays)
{
    StartAsKnownUser(QStringLiteral("wendy"));
    const List lists[] = {
        Of<frmSelect_AE, frmDE_AE>("mnuAE", "tblAE", true),
        Of<frmSelect_GE, frmDE_GE>("mnuGE", "tblGrossEnergy", false),
        Of<frmSelect_WaterConversion, frmDE_WaterConversion>("mnuWaterConversion", "tblWaterConversion", false),
        Of<frmSelect_TrophicLevel, frmDE_TrophicLevel>("mnuTrophicLevel", "tblTrophicLevel", false),
        Of<frmSelect_IntakeModel, frmDE_IntakeModel>("mnuIntakeModel", "tblIntakeModel", false),
        Of<frmSelect_SoilIngestion, frmDE_SoilIngestion>("mnuSoilIngestion", "tblSoilIngestion", false),
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.menu);
        const int before = Rows(l.table);
        // Three tries, each left at once: no blank row stays.
        for (int i = 0; i < 3; ++i)
            ASSERT_NO_FATAL_FAILURE(NewFromMenu(l, [this](DataEntryFrame& w) {
                EXPECT_FALSE(w.Vetted()) << "the user's own row opens editable";
                EXPECT_TRUE(forms::toolbarKeyVisible(w.toolbar(), QStringLiteral("Save")));
                ui.keyPress(w.widget(), 27);
            }));
        EXPECT_EQ(Rows(l.table), before);
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM %1 WHERE DataSourceID IS NULL").arg(QString::fromUtf8(l.table))), 0);
    }

    // A new gross energy named and saved stays, as the user's own data.
    const int before = Rows("tblGrossEnergy");
    ASSERT_NO_FATAL_FAILURE(NewFromMenu(lists[1], [this](DataEntryFrame& w) {
        auto& ge = static_cast<frmDE_GE&>(w);
        ui.typeInto(ge.txtGE(frmDE_GE::TxtItem), QStringLiteral("Acorns"));
        ASSERT_TRUE(ui.clickToolbarKey(ge, QStringLiteral("Save")));
        ASSERT_TRUE(ui.clickToolbarKey(ge, QStringLiteral("Close")));
    }));
    EXPECT_EQ(Rows("tblGrossEnergy"), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblGrossEnergy WHERE Item = 'Acorns'")), QStringLiteral("2"));
}

// The sample's efficiency 1 is reviewed literature (source 4): its window opens from the list
// with every control locked, the food group included; Escape leaves the row as it was.
TEST_F(ExposureNewRowsWalkthrough, AVettedEfficiencyKeepsItsFoodGroup)
{
    StartAsKnownUser(QStringLiteral("wendy"));
    const QString row = QStringLiteral("SELECT FoodGroupID || '|' || DataSourceID || '|' || ConsumerName FROM tblAE WHERE AEID = 1");
    const QString before = Scalar(row);
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuAE")));
    auto& list = forms::Default<frmSelect_AE>();
    forms::Grid* grid = list.listGrid();
    int shown = -1;
    for (int r = 0; r < grid->Rows() && shown < 0; ++r) {
        grid->setCurrentRow(r);
        if (list.listData()->Recordset().Fields(QStringLiteral("AEID")).Value().text() == QStringLiteral("1"))
            shown = r;
    }
    ASSERT_GE(shown, 0);
    ui.onModal(QStringLiteral("frmDE_AE"), [this](forms::Form& f) {
        auto& w = static_cast<frmDE_AE&>(f);
        EXPECT_TRUE(w.Vetted());
        auto* foodGroup = static_cast<forms::GridCombo*>(ui.control(w, QStringLiteral("ssFoodGroup"), frmDE_AE::SsFoodGroup));
        EXPECT_TRUE(forms::isLocked(foodGroup));
        EXPECT_FALSE(ui.choose(foodGroup, QStringLiteral("Fish")));
        ui.typeInto(w.txtConsumerName, QStringLiteral("Thrushes"));
        ui.keyPress(w.widget(), 27);
    });
    list.List_DblClick();
    EXPECT_EQ(Scalar(row), before);
    if (list.isLoaded())
        list.Unload();
}

} // namespace
