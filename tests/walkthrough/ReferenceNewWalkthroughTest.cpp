// A new source made from the reference picker of an exposure-factor row, in the program started
// on the sample database: the source typed and saved in the reference editor is the one the
// picker then offers, and the one Select writes into the row.
#include "ProgramFixture.h"

#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "refdata/frmDE_AE.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmSelect_Reference.h"

#include <QPlainTextEdit>

using namespace walktest;

namespace {

class ReferenceNewWalkthrough : public ProgramTest {};

TEST_F(ReferenceNewWalkthrough, TheSourceSavedFromNewIsTheOnePickedForTheRow)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_EQ(Scalar("SELECT ReferenceID FROM tblAE WHERE AEID = 2"), "13");
    auto& ae = forms::Default<frmDE_AE>();
    ae.Filter(2, QStringLiteral("Write"), QStringLiteral("tblAE"), QStringLiteral("AEID"), 2);
    ae.Show(forms::vbModeless);

    int32_t made = 0;
    ui.onModal(QStringLiteral("frmSelect_Reference"), [&](forms::Form& w) {
        auto* list = qobject_cast<forms::Grid*>(ui.control(w, QStringLiteral("ssCmbSearch")));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Columns(0).Value().toLong(), 13) << "the row's source is the current one";

        // New, then Close with nothing typed: the row's source stays the current one.
        ui.onModal(QStringLiteral("frmDE_Reference"),
                   [&](forms::Form& editor) { EXPECT_TRUE(ui.clickToolbarKey(editor, QStringLiteral("Close"))); });
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
        EXPECT_EQ(list->Columns(0).Value().toLong(), 13);

        // New, a source typed and saved, Close: it is the current and highlighted source.
        ui.onModal(QStringLiteral("frmDE_Reference"), [&](forms::Form& editor) {
            made = forms::Default<frmDE_Reference>().ReferenceID;
            ui.typeInto(editor, QStringLiteral("txtFields"), frmDE_Reference::TxtAuthor, QStringLiteral("Quist, M."));
            ui.typeInto(editor, QStringLiteral("txtFields"), frmDE_Reference::TxtTitle,
                        QStringLiteral("Digestibility of earthworms"));
            ui.typeInto(editor, QStringLiteral("txtFields"), frmDE_Reference::TxtYear, QStringLiteral("2019"));
            EXPECT_TRUE(ui.clickToolbarKey(editor, QStringLiteral("Save")));
            EXPECT_TRUE(ui.clickToolbarKey(editor, QStringLiteral("Close")));
        });
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
        EXPECT_EQ(list->Columns(0).Value().toLong(), made);
        ASSERT_EQ(list->SelBookmarks().Count(), 1);
        EXPECT_EQ(list->CellText(list->RowOfBookmark(list->SelBookmarks()(0)), 0).toInt(), made);
        ui.screenshot(w, QStringLiteral("reference_picker_after_new.png"));
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Select")));
    });
    ASSERT_TRUE(ui.click(ae, QStringLiteral("cmdReference")));
    ASSERT_GT(made, 0);
    EXPECT_EQ(Scalar("SELECT ReferenceID FROM tblAE WHERE AEID = 2"), QString::number(made));
    EXPECT_TRUE(ae.txtReference(frmDE_AE::TxtReference)->toPlainText().startsWith(QStringLiteral("Quist, M.")))
        << ae.txtReference(frmDE_AE::TxtReference)->toPlainText().toStdString();
    EXPECT_EQ(Scalar("SELECT count(*) FROM tblReferences WHERE fldRef_Author IS NULL"), "0") << "no blank source left";
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

} // namespace
