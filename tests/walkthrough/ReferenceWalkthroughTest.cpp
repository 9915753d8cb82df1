// The user's path through the reference picker and editor on the sample data, as a data-entry
// window will open them: search by author, open a source, correct it, store it, pick it for the
// caller's row; a vetted source can be read but not changed.
#include "ProgramFixture.h"

#include "platform/forms/Grid.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmSelect_Reference.h"

#include <QLineEdit>

using namespace walktest;

namespace {

class ReferenceWalkthrough : public ProgramTest {};

TEST_F(ReferenceWalkthrough, SearchCorrectAndPickASourceForAnExposureFactorRow)
{
    StartAsKnownUser(QStringLiteral("ann"));
    const QString aeBefore = Scalar("SELECT ConsumerName || '|' || FoodName || '|' || Mean FROM tblAE WHERE AEID = 2");
    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(2, QStringLiteral("DE"), QStringLiteral("tblAE"), QStringLiteral("AEID"), 13);
    ui.onModal(QStringLiteral("frmSelect_Reference"), [&](forms::Form& w) {
        auto* list = qobject_cast<forms::Grid*>(ui.control(w, QStringLiteral("ssCmbSearch")));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Columns(0).Value().toLong(), 13) << "the row's source is the current one";

        // A user-entered source (data source 1 is not vetted): corrected in its editor.
        ui.typeInto(w, QStringLiteral("txtInput"), QStringLiteral("delacroix"));
        ASSERT_EQ(list->Rows(), 1);
        ui.onModal(QStringLiteral("frmDE_Reference"), [&](forms::Form& editor) {
            ui.typeInto(editor, QStringLiteral("txtFields"), frmDE_Reference::TxtYear, QStringLiteral("1990"));
            EXPECT_TRUE(ui.clickToolbarKey(editor, QStringLiteral("Save")));
            EXPECT_TRUE(ui.clickToolbarKey(editor, QStringLiteral("Close")));
        });
        list->doubleClick();
        EXPECT_EQ(Scalar("SELECT fldRef_Year FROM tblReferences WHERE ReferenceID = 4"), "1990");

        // A vetted source opens read-only.
        ui.typeInto(w, QStringLiteral("txtInput"), QStringLiteral("Jansen"));
        ui.onModal(QStringLiteral("frmDE_Reference"), [&](forms::Form& editor) {
            EXPECT_TRUE(qobject_cast<QLineEdit*>(ui.control(editor, QStringLiteral("txtFields"), 0))->isReadOnly());
            EXPECT_FALSE(ui.clickToolbarKey(editor, QStringLiteral("Save")));
            EXPECT_TRUE(ui.clickToolbarKey(editor, QStringLiteral("Close")));
        });
        list->doubleClick();

        ui.typeInto(w, QStringLiteral("txtInput"), QStringLiteral("delacroix"));
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Select")));
    });
    picker.Show(forms::vbModal);
    EXPECT_EQ(Scalar("SELECT ReferenceID FROM tblAE WHERE AEID = 2"), "4");
    EXPECT_EQ(Scalar("SELECT ConsumerName || '|' || FoodName || '|' || Mean FROM tblAE WHERE AEID = 2"), aeBefore);
    EXPECT_EQ(Scalar("SELECT fldRef_Year FROM tblReferences WHERE ReferenceID = 10"), "1995");
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

} // namespace
