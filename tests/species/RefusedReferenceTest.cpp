// The measured-intake window's reference button stores the typed values before its picker opens;
// a value refused as typed (text that is no number) is told and stops the button there: no picker
// opens over it, and every typed value stays. Put right, the same button opens the picker and the
// value is stored.
#include "DataEntryFixture.h"

#include "species/frmDE_IntakeMeasured.h"

#include <QLineEdit>
#include <QPushButton>

namespace speciestest {
namespace {

class RefusedReferenceTest : public SpeciesTest {};

TEST_F(RefusedReferenceTest, ARefusedMeanStopsTheReferencePickerUntilItIsPutRight)
{
    db.exec("INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, Mean, Min, DataSourceID) VALUES"
            " (90, 12, 4.0, 1.0, 6)");
    const QString stored = QStringLiteral("SELECT Mean || '|' || Min FROM tblIntakeMeasured WHERE IntakeMeasuredID = 90");
    auto& w = forms::Default<frmDE_IntakeMeasured>();
    w.Filter(90, "Read", "tblSpecies", "SpeciesID");
    w.Show();
    ui->typeInto(w.field(frmDE_IntakeMeasured::FldMin), "2");
    ui->typeInto(w.field(frmDE_IntakeMeasured::FldMean), "abc");
    const size_t shows = ui->modalShows().size();
    ui->expectBox("Mean must be a number.", forms::vbExclamation);
    ASSERT_TRUE(ui->click(w.cmdRef(frmDE_IntakeMeasured::IdxRefButton)));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(ui->modalShows().size(), shows) << "no picker over a refused value";
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.field(frmDE_IntakeMeasured::FldMean)->text(), "abc");
    EXPECT_EQ(w.field(frmDE_IntakeMeasured::FldMin)->text(), "2");
    EXPECT_EQ(Scalar(stored), "4.0|1.0");

    ui->typeInto(w.field(frmDE_IntakeMeasured::FldMean), "5");
    ui->onModal("frmSelect_Reference", [](forms::Form& picker) { picker.Unload(); });
    ASSERT_TRUE(ui->click(w.cmdRef(frmDE_IntakeMeasured::IdxRefButton)));
    EXPECT_EQ(ui->modalShows().size(), shows + 1);
    EXPECT_EQ(Scalar(stored), "5.0|2.0");
}

} // namespace
} // namespace speciestest
