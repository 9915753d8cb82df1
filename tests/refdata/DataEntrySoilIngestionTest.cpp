// Soil-ingestion data entry: vetted studies read-only (the zoom too), the save's defaults and
// its required x-value, a new study stored once by Save, the mode of "More Information...", and
// the return to the soil-ingestion list with its record key.
#include "DataEntryFixture.h"

#include "editor/frmSelect_SoilIngestion.h"
#include "refdata/frmDE_SoilIngestion.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class DataEntrySoilIngestionTest : public detest::DataEntryTest {
protected:
    frmDE_SoilIngestion& shown(int32_t key, const QString& mode, int32_t assigned = 0)
    {
        auto& w = forms::Default<frmDE_SoilIngestion>();
        w.Filter(key, mode, QString(), QString(), assigned);
        w.Show(forms::vbModeless);
        return w;
    }
    QLineEdit* soil(frmDE_SoilIngestion& w, int index) { return w.txtSoil(index); }
    QString study(int32_t key, const QString& columns)
    {
        return value(QStringLiteral("SELECT %1 FROM tblSoilIngestion WHERE SoilIngestionID = %2").arg(columns).arg(key));
    }
};

TEST_F(DataEntrySoilIngestionTest, AVettedStudyIsReadOnlyAndItsZoomToo)
{
    auto& w = shown(902, "Read");
    EXPECT_FALSE(visible(w, "Save"));
    EXPECT_FALSE(visible(w, "Select"));
    EXPECT_FALSE(w.cmdReference->isEnabled());
    EXPECT_TRUE(forms::isLocked(soil(w, frmDE_SoilIngestion::TxtIntakeMean)));
    ui.onModal("frmZoom", [this](forms::Form& f) {
        EXPECT_EQ(f.Caption(), "Soil Ingestion Data");
        auto* text = ctl<QPlainTextEdit>(f, "txtZoom");
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->toPlainText(), "2.1");
        f.Unload();
    });
    EXPECT_TRUE(ui.dblClick(soil(w, frmDE_SoilIngestion::TxtIntakeMean)));
    EXPECT_EQ(ui.modalShows().size(), 1u);
}

// An editable study opened from the scenario editor ("Read"): Select shows and does nothing;
// Save stores the typed values with variance type 7 for an empty combo; an empty x-value stops
// the save with its box and leaves the study as it was.
TEST_F(DataEntrySoilIngestionTest, SaveWithDefaultsAndTheRequiredXValue)
{
    db.exec("UPDATE tblSoilIngestion SET VarianceTypeID = NULL WHERE SoilIngestionID = 901");
    auto& w = shown(901, "Read");
    EXPECT_TRUE(visible(w, "Select"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_TRUE(w.isLoaded());
    ui.typeInto(soil(w, frmDE_SoilIngestion::TxtDigest), "55");
    ui.typeInto(soil(w, frmDE_SoilIngestion::TxtSample), "");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(study(901, "a_Digest || '|' || VarianceTypeID || '|' || quote(Sample) || '|' || IntakeMean"), "55.0|7|NULL|3.3");
    EXPECT_EQ(w.cboVarianceType->BoundText(), "7");

    const QString before = study(901, "quote(IntakeMean)||quote(Species)");
    ui.typeInto(soil(w, frmDE_SoilIngestion::TxtSpecies), "Teal");
    ui.typeInto(soil(w, frmDE_SoilIngestion::TxtIntakeMean), "");
    ui.expectBox("Estimated % Soil in Diet (x-value) must be a number.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(study(901, "quote(IntakeMean)||quote(Species)"), before);

    ui.typeInto(soil(w, frmDE_SoilIngestion::TxtIntakeMean), "4,5x");
    ui.expectBox("Estimated % Soil in Diet (x-value) must be a number.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(study(901, "quote(IntakeMean)||quote(Species)"), before);
}

// New, then Save at once: the study is stored once, with what was typed.
TEST_F(DataEntrySoilIngestionTest, ANewStudyIsStoredOnceBySave)
{
    const int before = value("SELECT count(*) FROM tblSoilIngestion").toInt();
    auto& w = shown(901, "Write");
    EXPECT_TRUE(ui.clickToolbarKey(w, "New"));
    const int32_t id = w.RecordID;
    EXPECT_GT(id, 902);
    EXPECT_EQ(soil(w, frmDE_SoilIngestion::TxtSpecies)->text(), "");
    EXPECT_TRUE(visible(w, "Save"));
    ui.typeInto(soil(w, frmDE_SoilIngestion::TxtSpecies), "Canada goose");
    ui.typeInto(soil(w, frmDE_SoilIngestion::TxtIntakeMean), "8.2");
    EXPECT_TRUE(ui.choose(w.cboTaxon, value("SELECT Description FROM tblTaxon WHERE TaxonID = 1")));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(study(id, "Species || '|' || IntakeMean || '|' || TaxonID || '|' || UnitsID || '|' || VarianceTypeID"),
              "Canada goose|8.2|1|4|7");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_EQ(value("SELECT count(*) FROM tblSoilIngestion").toInt(), before + 1);
}

// Close shows the list: with the list's record key handed back it keeps selecting for the
// scenario; opened without one (the editor's "More Information..."), it opens for browsing.
TEST_F(DataEntrySoilIngestionTest, CloseReturnsToTheListWithItsRecordKey)
{
    auto& list = forms::Default<frmSelect_SoilIngestion>();
    list.SelectMode = true;
    EXPECT_TRUE(ui.clickToolbarKey(shown(901, "ReadOnly", frmSelect_SoilIngestion::SoilIntakeType), "Close"));
    EXPECT_TRUE(list.isLoaded());
    EXPECT_TRUE(list.SelectMode);
    EXPECT_EQ(list.RecordID, frmSelect_SoilIngestion::SoilIntakeType);
    list.Unload();

    EXPECT_TRUE(ui.clickToolbarKey(shown(901, "Read"), "Close"));
    EXPECT_TRUE(list.isLoaded());
    EXPECT_FALSE(list.SelectMode);
}

} // namespace
