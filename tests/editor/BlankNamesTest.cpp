// Leaving the Weight tab needs both species names: a blank common or scientific name typed on
// the Species tab brings the user back there and no weight is saved.
#include "EditorFixture.h"

#include "editor/frmTOV.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"

namespace {

const QString kNamesBlank = QStringLiteral("Species Common and Scientific Name cannot be blank! Cannot save ...");

using editortest::EditorTest;

class BlankNamesTest : public EditorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BlankNamesTest, ABlankNameTypedOnTheSpeciesTabStopsTheWeightTab)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    // A species the user may rename: user modified (unlocked).
    db.exec(QStringLiteral("UPDATE tblWildlife SET SpeciesDataSourceID = 6 WHERE ScenarioID = %1").arg(id));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    Type(QString::fromLatin1(GetParam()), QStringLiteral("   "));
    ASSERT_EQ(Text(QString::fromLatin1(GetParam())), QStringLiteral("   "));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    Type(QStringLiteral("txtWeightWeight"), QStringLiteral("12.5"));
    const QString weight = Wildlife(id, "Weight");
    ui->expectBox(kNamesBlank, forms::vbExclamation);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    auto* tabs = qobject_cast<forms::TabControl*>(forms::FindControl(editor.widget(), QStringLiteral("ssTabSB")));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Tab(), frmTOV::TabSpecies);
    EXPECT_EQ(Wildlife(id, "Weight"), weight);
}

INSTANTIATE_TEST_SUITE_P(EitherName, BlankNamesTest, ::testing::Values("txtCommonName", "txtLatinName"));

} // namespace
