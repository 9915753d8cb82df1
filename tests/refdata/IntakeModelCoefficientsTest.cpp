// The intake-model editor needs both coefficients of its equation: a model with a but no b (and
// one with b but no a) is refused with the message naming the missing one, the focus is put in
// its box, and nothing of the model is written.
#include "DataEntryFixture.h"

#include "refdata/frmDE_IntakeModel.h"
#include "support/RowsBefore.h"

namespace {

using detest::DataEntryTest;

class IntakeModelCoefficientsTest : public DataEntryTest {};

TEST_F(IntakeModelCoefficientsTest, AModelWithoutOneOfItsCoefficientsIsRefused)
{
    const struct {
        const char* a;
        const char* b;
        const char* box;
        bool focusOnB;
    } cases[] = {
        {"0.0687", "", "Value \"b\" must be a number.", true},
        {"0.0687", "  ", "Value \"b\" must be a number.", true},
        {"", "0.7", "Value \"a\" must be a number.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b);
        auto& w = forms::Default<frmDE_IntakeModel>();
        w.Filter(903, "Write", "tblIntakeModel", "IntakeModelID", 903);
        w.Show(forms::vbModeless);
        tovtest::RowsBefore before(db);
        ui.typeInto(w.txtMMF, "2.5");
        ui.typeInto(w.txt_a, QString::fromLatin1(c.a));
        ui.typeInto(w.txt_b, QString::fromLatin1(c.b));
        ui.expectBox(QString::fromLatin1(c.box), forms::vbExclamation);
        EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(w.widget()->focusWidget(), c.focusOnB ? w.txt_b.data() : w.txt_a.data());
        EXPECT_TRUE(before.Unchanged());
        forms::DiscardAllForms();
    }
}

} // namespace
