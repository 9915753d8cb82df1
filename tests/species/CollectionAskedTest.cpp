// The collection-information editor asks "Save the changes to this record?" only about what its
// save stores, and what it asked about is stored by Yes: the boxes its kind does not store only
// show their column and take no typing, so no way out drops a typed value without a word.
#include "DataEntryFixture.h"

#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Form.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "species/frmSelect_Collection.h"

#include <QLineEdit>
#include <functional>

namespace speciestest {
namespace {

// Row 5 has every collection column set to a non-null value. SQLite's || yields NULL if any part
// is NULL, so Stored depends on that.
class CollectionAskedTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, DataSourceID, HabitatTypeID, Location, Latitude, Longitude,"
                " LifestageID, GenderID, BegMonthID, EndMonthID) VALUES (5, 12, 6, 1, 'Pond', '45.1', '-75.2', 7, 4, 1, 1)");
    }
    QString Stored() const
    {
        // Eight columns joined with '|', in a fixed order. For example, the stored row reads
        // "1|Pond|45.1|-75.2|7|4|1|1".
        return Scalar("SELECT HabitatTypeID || '|' || Location || '|' || Latitude || '|' || Longitude || '|' || LifestageID"
                      " || '|' || GenderID || '|' || BegMonthID || '|' || EndMonthID FROM tblWeight WHERE WeightID = 5");
    }
    frmSelect_Collection& Shown(const char* kind)
    {
        auto& w = forms::Default<frmSelect_Collection>();
        // Filter must run before Show. It hands in the row key 5, the kind, the table and the key
        // column.
        w.Filter(5, kind, "tblWeight", "WeightID");
        w.Show();
        return w;
    }
    // Every box typed into or chosen that takes it; the boxes that took a value.
    QStringList TypeEverything(frmSelect_Collection& w)
    {
        QStringList took;
        // A locked habitat combo is skipped, since setValue would bypass typing.
        if (!forms::isLocked(w.cboHabitat)) {
            w.cboHabitat->setValue("2");
            took << "Habitat";
        }
        const std::pair<const char*, QLineEdit*> boxes[] = {{"Location", w.txtLocation},
                                                            {"Latitude", w.field(frmSelect_Collection::FldLatitude)},
                                                            {"Longitude", w.field(frmSelect_Collection::FldLongitude)}};
        for (const auto& [name, box] : boxes) {
            // The same text goes into all three boxes. A box counts as taking typing only if its
            // text shows the typed value afterwards.
            ui->typeInto(box, "46.5");
            if (box->text() == "46.5")
                took << name;
        }
        const std::pair<const char*, std::pair<forms::DataCombo*, const char*>> combos[] = {
            {"Lifestage", {w.cboCollection(frmSelect_Collection::ColLifestage), "juvenile"}},
            {"Sex", {w.cboCollection(frmSelect_Collection::ColGender), "Female"}},
            {"From", {w.cboFrom, "June"}},
            {"To", {w.cboTo, "June"}}};
        // A combo counts only when choose reports that the choice was accepted.
        for (const auto& [name, combo] : combos)
            if (ui->choose(combo.first, combo.second))
                took << name;
        return took;
    }
};

TEST_F(CollectionAskedTest, OnlyWhatTheSaveStoresTakesTypingAndYesStoresAllOfIt)
{
    const struct {
        const char* kind;
        const char* took;
        const char* stored;      // after Yes
    } kinds[] = {
        {"WT", "Habitat|Location", "2|46.5|45.1|-75.2|7|4|1|1"},
        {"H2O", "Habitat", "2|Pond|45.1|-75.2|7|4|1|1"},
        {"Write", "Habitat|Location|From|To", "2|46.5|45.1|-75.2|7|4|6|6"},
        {"X", "", "1|Pond|45.1|-75.2|7|4|1|1"},
    };
    using Leave = std::function<void(tovtest::FormsHarness&, forms::Form&)>;
    const std::pair<const char*, Leave> ways[] = {
        {"toolbar Close", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.clickToolbarKey(w, "Close"); }},
        {"close box", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.closeWindow(w); }},
        {"Escape", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.keyPress(w.widget(), 27); }},
    };
    const QString stored = Stored();
    const QString question = QStringLiteral("Save the changes to this record?");
    for (const auto& k : kinds) {
        for (const auto& [how, leave] : ways) {
            SCOPED_TRACE(std::string(k.kind) + ", " + how);
            auto& w = Shown(k.kind);
            EXPECT_EQ(TypeEverything(w).join('|'), QString::fromUtf8(k.took));
            // The question is expected only when some box took a value. Kind "X" took nothing, so
            // leaving asks nothing and stores nothing.
            const bool asks = *k.took != '\0';
            if (asks)
                ui->expectBox(question, forms::vbQuestion, forms::vbYes);
            leave(*ui, w);
            // Zero pending boxes means that the expected question was shown, and that no other box
            // is left waiting.
            EXPECT_EQ(ui->pendingBoxes(), 0);
            EXPECT_FALSE(w.isLoaded());
            EXPECT_EQ(Stored(), QString::fromUtf8(k.stored));
            // Puts back only the columns that some kind can change; latitude, longitude, lifestage
            // and gender are never stored by these kinds.
            db.exec("UPDATE tblWeight SET HabitatTypeID = 1, Location = 'Pond', BegMonthID = 1, EndMonthID = 1");
            // ASSERT stops the loops if the reset failed, so a later case does not start from a
            // changed row.
            ASSERT_EQ(Stored(), stored);
        }
    }
}

} // namespace
} // namespace speciestest
