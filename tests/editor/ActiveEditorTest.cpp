// The scenario editor while it is the active window: New fills the comment boxes at once (no
// activation follows to do it), and the help topic follows the tab shown when a check sends the
// user back from the Weight tab.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/MsgBox.h"

#include <functional>
#include <utility>

using namespace editortest;

namespace {

class ActiveEditorTest : public EditorTest {};

TEST_F(ActiveEditorTest, NewOnTheActiveEditorFillsTheCommentBoxesWithTheUsersDefaults)
{
    frmTOV& editor = Open(MinkScenario(QStringLiteral("Mink.TOV")), QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    for (const auto& [how, run] : {std::pair<const char*, std::function<void()>>{"toolbar New", [&] {
                                       ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("New")));
                                   }},
                                   {"menu New", [&] {
                                        ASSERT_TRUE(ui->clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuNew));
                                    }}}) {
        SCOPED_TRACE(how);
        run();
        ASSERT_EQ(gScenario->Mode, QStringLiteral("Add"));
        ASSERT_EQ(editor.boundScenarioID(), gScenario->ScenarioID);
        for (int index = frmTOV::NoteSpecies; index <= frmTOV::NoteSediment; ++index)
            EXPECT_EQ(Text(QStringLiteral("txtNotes"), index), QString(D).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))) << index;
        EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario), QString());
    }
}

TEST_F(ActiveEditorTest, TheHelpTopicFollowsTheTabShownWhenBlankNamesSendTheUserBack)
{
    gScenario->AddNew(QStringLiteral("Wildlife"));
    frmTOV& editor = Editor();
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    EXPECT_EQ(editor.HelpContextID, frmTOV::HelpWeight);
    // The species names are blank: back to the Species tab, whose topic the help now shows.
    ui->expectBox(QStringLiteral("Species Common and Scientific Name cannot be blank! Cannot save ..."), forms::vbExclamation);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(editor.HelpContextID, frmTOV::HelpSpecies);
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Help")));
    ASSERT_FALSE(ui->helpIds().empty());
    EXPECT_EQ(ui->helpIds().back(), frmTOV::HelpSpecies);
}

} // namespace
