// What a species window's close leaves of the rows New added: a new species given a source in
// the species references window and then closed untouched goes with its link to the source; a
// named one stays with it. A weight whose Save the database refused is still new: the close
// removes it. A vetted species, weight and diet (sources 4 and 7) take no change in any control
// of the species, weight and diet tabs except their data-source combos (the user's explicit
// relabelling), nor any control of the body-weight window, and their rows stay as they were.
#include "../refdata/ChangeEveryInput.h"
#include "DataEntryFixture.h"

#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabControl.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"
#include "species/frmReferenceSpecies.h"
#include "support/OtherProgram.h"

#include <QLineEdit>
#include <QPushButton>

namespace speciestest {
namespace {

class NewRowLinksTest : public SpeciesTest {
protected:
    int Links(int species) { return Count(QStringLiteral("SELECT count(*) FROM jtblSpeciesReference WHERE SpeciesID = %1").arg(species)); }
    // The species references window, from the Species tab's Add: the first available source linked.
    void LinkFirstSource(frmDE_Species& w)
    {
        ui->onModal("frmReferenceSpecies", [this](forms::Form& f) {
            auto& refs = static_cast<frmReferenceSpecies&>(f);
            refs.grdReferences(frmReferenceSpecies::Available)->setCurrentRow(0);
            EXPECT_TRUE(ui->click(refs.cmdAssign));
            EXPECT_TRUE(ui->click(refs.cmdClose));
        });
        ASSERT_TRUE(ui->click(w.cmdAdd));
    }
};

TEST_F(NewRowLinksTest, ANewSpeciesClosedUntouchedGoesWithItsLinkToASource)
{
    // A neighbour's link to a source: only the new species' own links go with it.
    const QString neighbour = Scalar("SELECT min(SpeciesID) FROM tblSpecies");
    const QString source = Scalar("SELECT min(ReferenceID) FROM tblReferences");
    ASSERT_FALSE(neighbour.isEmpty());
    ASSERT_FALSE(source.isEmpty());
    db.exec(QStringLiteral("INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (%1, %2)").arg(neighbour, source));
    const int neighbourLinks = Links(neighbour.toInt());
    const int species = Count("SELECT count(*) FROM tblSpecies");
    const int links = Count("SELECT count(*) FROM jtblSpeciesReference");
    struct Case {
        const char* name;
        const char* common;   // typed before Close; nullptr: nothing
        int left;             // species and links left
    };
    for (const Case& c : {Case{"untouched", nullptr, 0}, Case{"named", "Marten", 1}}) {
        SCOPED_TRACE(c.name);
        auto& w = Open(0);
        const int key = w.SpeciesKey();
        ASSERT_NO_FATAL_FAILURE(LinkFirstSource(w));
        EXPECT_EQ(Links(key), 1);
        if (c.common)
            ui->typeInto(w.txtCommon, c.common);
        ASSERT_TRUE(ui->clickToolbarKey(w, "Close"));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblSpecies WHERE SpeciesID = %1").arg(key)), c.left);
        EXPECT_EQ(Links(key), c.left);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM tblSpecies"), species + 1);
    EXPECT_EQ(Count("SELECT count(*) FROM jtblSpeciesReference"), links + 1);
    EXPECT_EQ(Links(neighbour.toInt()), neighbourLinks);
}

// The weight window's Save refused stores nothing: the new weight is still new and the close
// (which stores nothing typed in this window, once the user said not to) removes it, as one never
// saved. Refused for a value it needs (an empty status), or by the database held by another
// program; saved once the file is free, it stays.
TEST_F(NewRowLinksTest, AWeightWhoseSaveWasRefusedIsStillNew)
{
    struct Case {
        const char* name;
        bool filled;      // every value the save needs typed
        bool saveAgain;   // saved again once the file is free
        bool asks;        // the close finds typed values no save stored, and asks
    };
    for (const Case& c : {Case{"a value refused", false, false, true}, Case{"database held", true, false, true},
                          Case{"database held, then saved", true, true, false}}) {
        SCOPED_TRACE(c.name);
        auto& w = Weight(14, "Browse");
        ASSERT_TRUE(ui->clickToolbarKey(w, "New"));
        const int key = w.RecordID;
        ui->typeInto(w.field(frmDE_Weight::FldMean), "21");
        if (c.filled) {
            ASSERT_TRUE(ui->choose(w.cboStatus(frmDE_Weight::IdxStatus), "Wild"));
            ASSERT_TRUE(ui->choose(w.cboVarianceType(frmDE_Weight::IdxVarianceType), "SD"));
            for (const int f : {frmDE_Weight::FldMin, frmDE_Weight::FldMax, frmDE_Weight::FldSample, frmDE_Weight::FldVarValue})
                ui->typeInto(w.field(f), "3");
        }
        {
            tovtest::OtherProgram other(db.dbPath());
            if (c.filled) {
                ASSERT_TRUE(other.hold());
            }
            if (c.filled) {
                ui->expectBoxStartingWith(QString(), forms::vbCritical);
            } else {
                // An empty optional number stores no value; a sample size of 2.5 is refused.
                ui->typeInto(w.field(frmDE_Weight::FldSample), "2.5");
                ui->expectBox(QStringLiteral("Sample Size must be a whole number."), forms::vbExclamation);
            }
            ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
            EXPECT_EQ(ui->pendingBoxes(), 0);
        }
        if (c.saveAgain) {
            ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
        } else if (c.asks) {
            ui->expectBox(QStringLiteral("Save the changes to this record?"), forms::vbQuestion, forms::vbNo);
        }
        ASSERT_TRUE(ui->clickToolbarKey(w, "Close"));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE WeightID = %1").arg(key)), c.saveAgain ? 1 : 0);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Mean FROM tblWeight WHERE WeightID = %1").arg(key)), c.saveAgain ? "21.0" : "");
    }
}

TEST_F(NewRowLinksTest, AVettedSpeciesTakesNoChangeButItsDataSource)
{
    // A vetted species with a vetted weight and diet, each field holding a value to change from.
    db.exec("INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID, Distribution, Habitat, GenDiet)"
            " VALUES (60, 'Fisher', 'Pekania pennanti', 2, 4, 'Boreal', 'Forest', 'Hares');"
            "INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarValue, VarianceTypeID, DataSourceID,"
            " StatusID, GenderID, Notes, Region) VALUES (960, 60, 4000, 3000, 5000, 4, 1.5, 1, 4, 2, 4, 'fisher weight', 'Maine');"
            "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, Region, GenderID, DietTypeID, DataTypeID, MeasureTermID,"
            " StateProvinceID, MaterialAnalyzedID, AnalysisNotes) VALUES (960, 60, 7, 'Maine woods', 5, 1, 1, 1, 1, 1, 'fisher diet');");
    const auto rows = [this] {
        return Row("tblSpecies", "SpeciesID = 60") + '/' + Row("tblWeight", "WeightID = 960") + '/' + Row("tblDiet", "DietID = 960");
    };
    const QString before = rows();
    auto& w = Open(60);
    for (const int tab : {frmDE_Species::TabSpecies, frmDE_Species::TabWeight, frmDE_Species::TabDiet}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(w.ssTabSB->clickTab(tab));
        ui->processEvents();
        // The data-source combos are the user's explicit relabelling of a row, left open by design.
        std::vector<QWidget*> sources;
        for (const auto& [index, combo] : w.cboDataSource)
            sources.push_back(combo);
        EXPECT_EQ(tovtest::ChangeEveryInput(*ui, w.widget(), sources).join(' '), QString());
    }
    ASSERT_TRUE(ui->clickToolbarKey(w, "Close"));
    EXPECT_EQ(rows(), before);

    // The body-weight window on the vetted weight: its data-source combo only shows.
    auto& weight = Weight(960, "Read");
    ASSERT_TRUE(weight.Vetted());
    EXPECT_EQ(tovtest::ChangeEveryInput(*ui, weight.widget()).join(' '), QString());
    ASSERT_TRUE(ui->clickToolbarKey(weight, "Close"));
    EXPECT_EQ(rows(), before);
}

} // namespace
} // namespace speciestest
