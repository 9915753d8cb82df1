// The diet windows as the user sees them: no control cut off, no label or button too narrow for
// its text; a picture of each is left in TOV_SCREENSHOT_DIR for looking at.
#include "DietFixture.h"

#include "editor/frmDE_DietItem.h"
#include "editor/frmFind_Diet.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_DryWetWeight.h"
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"
#include "model/clsScenario.h"

#include <QStringList>

using namespace editortest;

namespace {

// Each check pairs a picture with the cut-control test, so every window looked at leaves its file
// even when its check fails.
class DietScreenshotTest : public DietTest {
protected:
    void Look(forms::Form& f, const QString& file)
    {
        // The picture is taken before cutControls is compared with an empty list, so a failing
        // window still leaves its picture. The file name is streamed into the failure message to
        // say which window failed.
        ui->screenshot(f, file);
        EXPECT_EQ(ui->cutControls(f), QStringList()) << file.toStdString();
    }
};

TEST_F(DietScreenshotTest, EveryDietWindow)
{
    const int id = WorkedExample();
    frmTOV& editor = Open(id);
    ui->activate(editor);
    // Refills the item grid from the stored rows before its tab is chosen, so the last picture of
    // the editor shows the items.
    editor.UpdateDietItems();
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("SSTab1"), frmTOV::TabDietItems));

    auto& picker = forms::Default<frmSelect_Diet>();
    picker.Filter(0, QStringLiteral("Read"));
    picker.Show();
    Look(picker, QStringLiteral("frmSelect_Diet_diet.png"));
    ASSERT_TRUE(ui->selectTab(picker, QStringLiteral("SSTab1"), frmSelect_Diet::TabDietItems));
    Look(picker, QStringLiteral("frmSelect_Diet_items.png"));
    picker.Unload();

    auto& item = forms::Default<frmDE_DietItem>();
    item.Filter(101, QStringLiteral("TOV"), QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID"));
    item.Show();
    Look(item, QStringLiteral("frmDE_DietItem.png"));
    item.Unload();

    // The same default dialog is fetched again on each pass after Unload. Mode is set before Show
    // so the dialog is drawn for that mode, and the mode's number goes into the file name.
    for (int16_t mode : {frmSelect_DryWetWeight::ModeSumProportions, frmSelect_DryWetWeight::ModeCalculations}) {
        auto& dialog = forms::Default<frmSelect_DryWetWeight>();
        dialog.Mode = mode;
        dialog.Show();
        Look(dialog, QStringLiteral("frmSelect_DryWetWeight_%1.png").arg(mode));
        dialog.Unload();
    }

    // Both handlers are queued before ShowForCurrentScenario opens the modal windows. The dry/wet
    // dialog is answered with cmdOK index 0; the calculations window is pictured on its first tab
    // and on the intake rates tab, then unloads itself.
    ui->onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        ui->click(dialog, QStringLiteral("cmdOK"), 0);
    });
    ui->onModal(QStringLiteral("frmTOVCalculations"), [this](forms::Form& calc) {
        Look(calc, QStringLiteral("frmTOVCalculations_diet.png"));
        ASSERT_TRUE(ui->selectTab(calc, QStringLiteral("ssTabCalc"), frmTOVCalculations::TabIntakeRates));
        Look(calc, QStringLiteral("frmTOVCalculations_intake.png"));
        calc.Unload();
    });
    frmTOVCalculations::ShowForCurrentScenario();

    auto& list = forms::Default<frmFind_Diet>();
    list.Show();
    Look(list, QStringLiteral("frmFind_Diet.png"));
    list.Unload();
    // The editor is pictured last, after every other window has been unloaded.
    Look(editor, QStringLiteral("frmTOV_dietitems_filled.png"));
}

} // namespace
