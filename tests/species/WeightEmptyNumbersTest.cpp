// The body-weight window stores an optional number left empty (minimum, maximum, sample size,
// variance, and the mean itself) as no value, as the species window's Weight tab stores the same
// boxes: a weight with only some of its figures is saved by Save and by the Yes of every way
// out, and a box emptied by the user empties its column.
#include "DataEntryFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "species/frmDE_Weight.h"

#include <QLineEdit>
#include <functional>

namespace speciestest {
namespace {

class WeightEmptyNumbersTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        // Mink: a weight with every figure, one with its mean alone, one whose source is empty.
        db.exec("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarValue, VarianceTypeID, StatusID,"
                " DataSourceID, Region) VALUES"
                " (1, 12, 700.0, 600.0, 800.0, 5, 2.5, 1, 2, 6, 'North'),"
                " (2, 12, 650.0, NULL, NULL, NULL, NULL, NULL, NULL, 6, NULL),"
                " (3, 12, 640.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    }
    QString Figures(const QString& where)
    {
        return Scalar(QStringLiteral("SELECT quote(Mean) || '|' || quote(Min) || '|' || quote(Max) || '|' || quote(Sample)"
                                     " || '|' || quote(VarValue) || '|' || quote(Region) FROM tblWeight WHERE %1")
                          .arg(where));
    }
};

TEST_F(WeightEmptyNumbersTest, AWeightWithOptionalNumbersEmptyIsStoredBySaveAndByYes)
{
    using Act = std::function<void(tovtest::FormsHarness&, frmDE_Weight&)>;
    const struct {
        const char* name;
        const char* where;       // the row the case writes
        std::function<frmDE_Weight&()> open;
        Act type;
        const char* figures;     // Mean|Min|Max|Sample|VarValue|Region then
    } cases[] = {
        {"a new weight with its mean alone", "SpeciesID = 12 AND WeightID > 3",
         [this]() -> frmDE_Weight& {
             auto& w = Weight(12, "Write");
             EXPECT_TRUE(ui->clickToolbarKey(w, "New"));
             return w;
         },
         [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.typeInto(w.field(frmDE_Weight::FldMean), "21"); },
         "21.0|NULL|NULL|NULL|NULL|NULL"},
        {"a stored weight with its mean alone, a region typed", "WeightID = 2",
         [this]() -> frmDE_Weight& { return Weight(2, "Read"); },
         [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.typeInto(w, "txtRegion", "Tundra"); },
         "650.0|NULL|NULL|NULL|NULL|'Tundra'"},
        {"a weight whose source is empty as stored", "WeightID = 3",
         [this]() -> frmDE_Weight& { return Weight(3, "Read"); },
         [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.typeInto(w.field(frmDE_Weight::FldMax), "700"); },
         "640.0|NULL|700.0|NULL|NULL|NULL"},
        {"the variance and sample size emptied", "WeightID = 1",
         [this]() -> frmDE_Weight& { return Weight(1, "Read"); },
         [](tovtest::FormsHarness& ui, frmDE_Weight& w) {
             ui.typeInto(w.field(frmDE_Weight::FldVarValue), "");
             ui.typeInto(w.field(frmDE_Weight::FldSample), " ");
         },
         "700.0|600.0|800.0|NULL|NULL|'North'"},
    };
    const std::pair<const char*, Act> ways[] = {
        {"Save", [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.clickToolbarKey(w, "Save"); }},
        {"toolbar Close, Yes", [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.clickToolbarKey(w, "Close"); }},
        {"close box, Yes", [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.closeWindow(w); }},
        {"Escape, Yes", [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.keyPress(w.widget(), 27); }},
        {"Select, Yes", [](tovtest::FormsHarness& ui, frmDE_Weight& w) { ui.clickToolbarKey(w, "Select"); }},
    };
    const QString question = QStringLiteral("Save the changes to this record?");
    for (const auto& c : cases) {
        const QString before = Figures(QString::fromUtf8(c.where));
        for (const auto& [how, act] : ways) {
            const bool save = QLatin1String(how) == QLatin1String("Save");
            const bool select = QLatin1String(how).startsWith(QLatin1String("Select"));
            if (select && QLatin1String(c.where).startsWith(QLatin1String("SpeciesID")))
                continue;   // Select is not offered in mode "Write"
            auto& w = c.open();
            SCOPED_TRACE(std::string(c.name) + ", " + how);
            c.type(*ui, w);
            const size_t boxes = ui->boxes().size();
            if (!save)
                ui->expectBox(question, forms::vbQuestion, forms::vbYes);
            act(*ui, w);
            EXPECT_EQ(ui->pendingBoxes(), 0);
            EXPECT_EQ(ui->boxes().size(), boxes + (save ? 0 : 1)) << ui->boxes().back().prompt.toStdString();
            EXPECT_EQ(w.isLoaded(), save);
            EXPECT_EQ(Figures(QString::fromUtf8(c.where)), QString::fromUtf8(c.figures));
            forms::DiscardAllForms();
            // The row as it was, for the next way (a new weight: none).
            db.exec(QStringLiteral("DELETE FROM tblWeight WHERE WeightID > 3"));
            if (!before.isEmpty())
                db.exec(QStringLiteral("UPDATE tblWeight SET Mean = %1, Min = %2, Max = %3, Sample = %4, VarValue = %5,"
                                       " Region = %6 WHERE %7")
                            .arg(before.section('|', 0, 0),
                                 before.section('|', 1, 1), before.section('|', 2, 2), before.section('|', 3, 3),
                                 before.section('|', 4, 4), before.section('|', 5, 5), QString::fromUtf8(c.where)));
        }
    }
}

} // namespace
} // namespace speciestest
