// The measured-intake window stores the typed values before its reference picker opens: the row
// is read while the picker is open, not only after it closed. Another weight's and intake's rows
// stay as they were.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "species/frmDE_IntakeMeasured.h"
#include "support/RowsBefore.h"

#include <QLineEdit>
#include <QPushButton>

namespace speciestest {
namespace {

class PickerAfterSaveTest : public SpeciesTest {};

TEST_F(PickerAfterSaveTest, TheTypedValueIsInTheRowWhileTheReferencePickerIsOpen)
{
    db.exec("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, Mean, DataSourceID) VALUES (90, 12, 4.0, 6),"
            " (91, 13, 4.0, 6)");
    auto& w = forms::Default<frmDE_IntakeMeasured>();
    w.Filter(90, "Read", "tblSpecies", "SpeciesID");
    w.Show();
    tovtest::RowsBefore before(db);
    ui->typeInto(w.field(frmDE_IntakeMeasured::FldMean), "5");
    QString whilePicking;
    ui->onModal("frmSelect_Reference", [this, &whilePicking](forms::Form& picker) {
        whilePicking = Scalar("SELECT Mean FROM tblIntakeMeasured WHERE IntakeMeasuredID = 90");
        picker.Unload();
    });
    ASSERT_TRUE(ui->click(w.cmdRef(frmDE_IntakeMeasured::IdxRefButton)));
    EXPECT_EQ(whilePicking, "5.0");
    EXPECT_TRUE(before.UnchangedBut({{"tblIntakeMeasured", "IntakeMeasuredID = 90"}}));
}

} // namespace
} // namespace speciestest
