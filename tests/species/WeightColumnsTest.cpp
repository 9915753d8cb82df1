// What the body-weight boxes store, column by column: a distinct value typed into every box of
// the weight window and of the Weight tab of species data entry, one Save from the toolbar, each
// value read back from the column that box belongs to.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"

#include <QLineEdit>
#include <functional>

namespace speciestest {
namespace {

struct Typed {
    std::function<QWidget*(forms::Form&)> box;
    const char* typed;
    const char* column;
};

class WeightColumnsTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarValue, VarianceTypeID, StatusID,"
                " GenderID, DataSourceID, Location, Region, Notes, Latitude, Longitude) VALUES"
                " (1, 12, 700.0, 600.0, 800.0, 5, 2.5, 1, 2, 4, 6, 'Pond', 'North', 'old notes', 45.0, -75.0)");
        gTaxon = "Mammals";
        gCommonName = "Mink";
        gLatinName = "Mustela vison";
    }

    // Types each value, saves with the toolbar and compares each column with what was typed.
    void ExpectStoredColumnByColumn(forms::Form& w, const std::vector<Typed>& boxes)
    {
        for (const Typed& t : boxes)
            ui->typeInto(t.box(w), QString::fromUtf8(t.typed));
        ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
        EXPECT_TRUE(ui->boxes().empty()) << ui->boxes().front().prompt.toStdString();
        for (const Typed& t : boxes) {
            SCOPED_TRACE(t.column);
            const QString stored = Scalar(QStringLiteral("SELECT %1 FROM tblWeight WHERE WeightID = 1").arg(QString::fromUtf8(t.column)));
            bool number = false;
            const double typed = QString::fromUtf8(t.typed).toDouble(&number);
            if (number) {
                EXPECT_DOUBLE_EQ(stored.toDouble(), typed) << stored.toStdString();
            } else {
                EXPECT_EQ(stored, QString::fromUtf8(t.typed));
            }
        }
    }
};

TEST_F(WeightColumnsTest, TheWeightWindowStoresEachBoxInItsColumn)
{
    using W = frmDE_Weight;
    auto box = [](int index) { return [index](forms::Form& f) -> QWidget* { return static_cast<W&>(f).field(index); }; };
    const std::vector<Typed> boxes = {
        {box(W::FldMean), "712.5", "Mean"},
        {box(W::FldMin), "610.25", "Min"},
        {box(W::FldMax), "815.75", "Max"},
        {box(W::FldSample), "9", "Sample"},
        {box(W::FldVarValue), "3.125", "VarValue"},
        {[](forms::Form& f) -> QWidget* { return static_cast<W&>(f).txtRegion; }, "South", "Region"},
        {[](forms::Form& f) -> QWidget* { return static_cast<W&>(f).txtNotes(W::IdxNotes); }, "weighed in June", "Notes"},
    };
    auto& w = forms::Default<W>();
    w.Filter(1, "Read", "tblWeight", "WeightID");
    w.Show();
    ExpectStoredColumnByColumn(w, boxes);
}

// Save on the Weight tab stores the weight shown with the species, without the tab being left
// or the row moved first.
TEST_F(WeightColumnsTest, SaveOnTheWeightTabStoresEachBoxInItsColumn)
{
    using S = frmDE_Species;
    auto field = [](int index) { return [index](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtFields(index); }; };
    const std::vector<Typed> boxes = {
        {field(S::FldMean), "712.5", "Mean"},
        {field(S::FldMin), "610.25", "Min"},
        {field(S::FldMax), "815.75", "Max"},
        {field(S::FldSample), "9", "Sample"},
        {field(S::FldVarValue), "3.125", "VarValue"},
        {field(S::FldWeightLatitude), "44.5", "Latitude"},
        {field(S::FldWeightLongitude), "-76.25", "Longitude"},
        {[](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtRegion(S::OnWeight); }, "South", "Region"},
        {[](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtLocation(S::OnWeight); }, "Lake", "Location"},
        {[](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtNotes(S::OnWeight); }, "weighed in June", "Notes"},
    };
    auto& w = Open(12);
    ASSERT_TRUE(w.ssTabSB->clickTab(S::TabWeight));
    ExpectStoredColumnByColumn(w, boxes);
    EXPECT_EQ(w.ssTabSB->Tab(), S::TabWeight);
}

} // namespace
} // namespace speciestest
