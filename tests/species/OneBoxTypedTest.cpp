// One box typed and saved, every column checked: the box's own column takes the value, every
// other column of its row keeps what it held (a save that stores one box into another's column,
// Min into Max, shows even where the form's own write-back of the typed box would cover it), and
// every other row of the file stays as it was (the neighbours: another species, Otter's weight
// and diet, the lookup lists).
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TabControl.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"
#include "support/RowsBefore.h"

#include <QLineEdit>
#include <functional>

namespace speciestest {
namespace {

using tovtest::RowsBefore;

// One case: the column expected to change, the text typed, and how to reach the box in an open
// window.
struct OneBox {
    const char* column;
    const char* typed;
    std::function<QWidget*(forms::Form&)> box;
};

class OneBoxTypedTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        // Every tested column of weight 1 and diet 1 starts with a value that differs from the
        // typed one, so a write to the wrong column shows as a change.
        db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarValue, VarianceTypeID, StatusID,"
                " GenderID, DataSourceID, Location, Region, Notes, Latitude, Longitude) VALUES"
                " (1, 12, 700.0, 600.0, 800.0, 5, 2.5, 1, 2, 4, 6, 'Pond', 'North', 'old notes', 45.0, -75.0);"
                "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, Region, Location, CollectionNotes, AnalysisNotes, Latitude,"
                " Longitude) VALUES (1, 12, 6, 'East', 'Bay', 'diet notes', 'ashed', '44.0', '-76.0');");
        gTaxon = "Mammals";
        gCommonName = "Mink";
        gLatinName = "Mustela vison";
    }

    // For each box: the window opened by `open`, that box alone typed, Save; only the box's
    // column of the row `where` names differs, and no other row of the file.
    void ExpectEachBoxAlone(const QString& table, const QString& where, const std::vector<OneBox>& boxes,
                            const std::function<forms::Form&()>& open)
    {
        // Each box gets a freshly opened window and its own snapshot, so one box's save cannot
        // hide another's.
        for (const OneBox& b : boxes) {
            SCOPED_TRACE(b.column);
            forms::Form& w = open();
            // The snapshot is taken after opening, so anything the open itself writes is not
            // counted against the box.
            RowsBefore before(db);
            ui->typeInto(b.box(w), QString::fromUtf8(b.typed));
            ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
            // The prompt is streamed only when the check fails, that is, when a box was shown.
            EXPECT_TRUE(ui->boxes().empty()) << ui->boxes().front().prompt.toStdString();
            // The changed columns must be exactly this one. A value stored into both Min and Max
            // would also list Max.
            EXPECT_EQ(before.ChangedColumns(table, where), QStringList{QString::fromLatin1(b.column)});
            // Every other row of the file must equal its snapshot.
            EXPECT_TRUE(before.UnchangedBut({{table, where}}));
            // Unloading makes the next open start from the stored row.
            w.Unload();
        }
    }
};

TEST_F(OneBoxTypedTest, TheWeightWindowWritesTheTypedBoxsColumnOnly)
{
    using W = frmDE_Weight;
    // Each accessor captures its index by value, so it outlives this lambda call.
    auto field = [](int index) { return [index](forms::Form& f) -> QWidget* { return static_cast<W&>(f).field(index); }; };
    const std::vector<OneBox> boxes = {
        {"Mean", "712.5", field(W::FldMean)},
        {"Min", "610.25", field(W::FldMin)},
        {"Max", "815.75", field(W::FldMax)},
        {"Sample", "9", field(W::FldSample)},
        {"VarValue", "3.125", field(W::FldVarValue)},
        {"Region", "South", [](forms::Form& f) -> QWidget* { return static_cast<W&>(f).txtRegion; }},
        {"Notes", "weighed in June", [](forms::Form& f) -> QWidget* { return static_cast<W&>(f).txtNotes(W::IdxNotes); }},
    };
    // Weight 1 is reopened in "Read" mode for every box.
    ExpectEachBoxAlone("tblWeight", "WeightID = 1", boxes, [this]() -> forms::Form& { return Weight(1, "Read"); });
}

TEST_F(OneBoxTypedTest, SpeciesDataEntryWritesTheTypedBoxsColumnOnly)
{
    using S = frmDE_Species;
    auto ref = [](int index) { return [index](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtRef(index); }; };
    auto field = [](int index) { return [index](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtFields(index); }; };
    // Each box reopens species 12 and switches to the tab that holds it.
    auto onTab = [this](int tab) {
        return [this, tab]() -> forms::Form& {
            auto& w = Open(12);
            // An EXPECT, so a failed tab click is reported while the box is still typed and
            // checked.
            EXPECT_TRUE(w.ssTabSB->clickTab(tab));
            return w;
        };
    };
    {
        SCOPED_TRACE("Species tab");
        ExpectEachBoxAlone("tblSpecies", "SpeciesID = 12",
                           {{"Common", "American Mink", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtCommon; }},
                            {"Latin", "Neovison vison", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtLatin; }},
                            {"Distribution", "Canada", ref(S::RefDistribution)},
                            {"Habitat", "Lakes", ref(S::RefHabitat)},
                            {"GenDiet", "Crayfish", ref(S::RefGenDiet)},
                            {"Related", "Marten", ref(S::RefRelated)}},
                           onTab(S::TabSpecies));
    }
    {
        SCOPED_TRACE("Weight tab");
        ExpectEachBoxAlone("tblWeight", "WeightID = 1",
                           {{"Mean", "712.5", field(S::FldMean)},
                            {"Min", "610.25", field(S::FldMin)},
                            {"Max", "815.75", field(S::FldMax)},
                            {"Sample", "9", field(S::FldSample)},
                            {"VarValue", "3.125", field(S::FldVarValue)},
                            {"Latitude", "44.5", field(S::FldWeightLatitude)},
                            {"Longitude", "-76.25", field(S::FldWeightLongitude)},
                            {"Region", "South", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtRegion(S::OnWeight); }},
                            {"Location", "Lake", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtLocation(S::OnWeight); }},
                            {"Notes", "weighed in June", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtNotes(S::OnWeight); }}},
                           onTab(S::TabWeight));
    }
    {
        SCOPED_TRACE("Diet tab");
        ExpectEachBoxAlone("tblDiet", "DietID = 1",
                           {{"Latitude", "43.5", field(S::FldDietLatitude)},
                            {"Longitude", "-77.5", field(S::FldDietLongitude)},
                            {"Region", "West", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtRegion(S::OnDiet); }},
                            {"Location", "Creek", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtLocation(S::OnDiet); }},
                            {"CollectionNotes", "scats in May", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtNotes(S::OnDiet); }},
                            {"AnalysisNotes", "dried", [](forms::Form& f) -> QWidget* { return static_cast<S&>(f).txtAnalysisNotes; }}},
                           onTab(S::TabDiet));
    }
}

} // namespace
} // namespace speciestest
