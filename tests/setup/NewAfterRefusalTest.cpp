// The row commands' New over a box whose text the row cannot take: the refusal is told and New
// stops there, the window keeps the row it shows (not adding, its recordset not adding either),
// and the next Save, once the text is mended, stores into that row.
#include "SetupFixture.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "shell/frmDE_Descriptor.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

enum { CmdNew = 0, CmdSave = 1, CmdEdit = 6 };

class NewAfterRefusalTest : public setuptest::WindowTest {
protected:
    QLineEdit* box(int index) { return ctl<QLineEdit>(forms::Default<frmDE_Descriptor>(), "txtFields", index); }
};

TEST_F(NewAfterRefusalTest, NewStopsAtARefusedValueAndTheNextSaveStoresIntoTheRowShown)
{
    // How the edit of the row shown began: Edit, or typing while browsing.
    const std::pair<const char*, std::function<void(frmDE_Descriptor&)>> starts[] = {
        {"Edit", [](frmDE_Descriptor& w) { w.cmdControl_Click(CmdEdit); }},
        {"typing", [](frmDE_Descriptor& w) {
             int key = 'a';
             w.txtFields_KeyPress(1, key);
         }},
    };
    for (const auto& [how, start] : starts) {
        SCOPED_TRACE(how);
        db.exec("DELETE FROM tblDescriptor; INSERT INTO tblDescriptor (fldDescriptor, fldUnits) VALUES ('Mass', 'g')");
        auto& w = forms::Default<frmDE_Descriptor>();
        w.Show(forms::vbModeless);
        // The units box read as a number: "abc" is no value its row can take.
        forms::BindingOf(box(1))->setNumber(QStringLiteral("Units"));
        start(w);
        ui.typeInto(box(1), "abc");
        ui.expectBox(QStringLiteral("Units must be a number."), forms::vbExclamation);
        w.cmdControl_Click(CmdNew);
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_FALSE(w.Adding());
        const dao::Recordset* rs = ctl<forms::DataControl>(w, "dcTable")->currentRecordset();
        ASSERT_NE(rs, nullptr);
        EXPECT_NE(rs->editMode(), dao::EditMode::Add);
        EXPECT_EQ(box(1)->text(), "abc");

        ui.typeInto(box(1), "12");
        const size_t boxes = ui.boxes().size();
        w.cmdControl_Click(CmdSave);
        EXPECT_EQ(ui.boxes().size(), boxes) << ui.boxes().back().prompt.toStdString();
        EXPECT_EQ(db.scalar("SELECT group_concat(fldDescriptor || '=' || fldUnits) FROM tblDescriptor"), "Mass=12");
        forms::DiscardAllForms();
    }
}

} // namespace
