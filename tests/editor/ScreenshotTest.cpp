// Pictures of the scenario editor's tabs, for looking at the layout (TOV_SCREENSHOT_DIR).
#include "EditorFixture.h"

#include "editor/frmTOV.h"

#include <QImage>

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
        const QImage image(ui->screenshot(editor, QStringLiteral("frmTOV_%1.png").arg(QLatin1String(name))));
        EXPECT_FALSE(image.isNull()) << name;
    }
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    EXPECT_FALSE(QImage(ui->screenshot(editor, QStringLiteral("frmTOV_dietitems.png"))).isNull());
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    for (int tab = frmTOV::TabAir; tab <= frmTOV::TabSediment; ++tab) {
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), tab));
        EXPECT_FALSE(QImage(ui->screenshot(editor, QStringLiteral("frmTOV_intake%1.png").arg(tab))).isNull()) << tab;
    }
}

} // namespace
} // namespace editortest
