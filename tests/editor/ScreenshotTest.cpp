// Every tab of the scenario editor at a usual size: no control cut off, no label or button too
// narrow for its text; a picture of each is left in TOV_SCREENSHOT_DIR for looking at.
#include "EditorFixture.h"

#include "editor/frmTOV.h"

#include <QStringList>

namespace editortest {
namespace {

class EditorScreenshotTest : public EditorTest {};

TEST_F(EditorScreenshotTest, EveryTabOfAStoredScenario)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    editor.widget()->resize(900, 640);
    const std::pair<int, const char*> outer[] = {{frmTOV::TabSpecies, "species"}, {frmTOV::TabWeight, "weight"},
                                                 {frmTOV::TabDiet, "diet"}};
    for (const auto& [tab, name] : outer) {
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), tab));
        ui->screenshot(editor, QStringLiteral("frmTOV_%1.png").arg(QLatin1String(name)));
        EXPECT_EQ(ui->cutControls(editor), QStringList()) << name;
    }
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    ui->screenshot(editor, QStringLiteral("frmTOV_dietitems.png"));
    EXPECT_EQ(ui->cutControls(editor), QStringList()) << "diet items";
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    for (int tab = frmTOV::TabAir; tab <= frmTOV::TabSediment; ++tab) {
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), tab));
        ui->screenshot(editor, QStringLiteral("frmTOV_intake%1.png").arg(tab));
        EXPECT_EQ(ui->cutControls(editor), QStringList()) << "intake tab " << tab;
    }
}

} // namespace
} // namespace editortest
