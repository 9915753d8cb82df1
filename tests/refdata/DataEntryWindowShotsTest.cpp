// Each data-entry window as the user sees it: a picture (for looking at) and the layout check
// (no control cut off, no label or button too narrow for its text).
#include "DataEntryFixture.h"

#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"

namespace {

using DataEntryWindowShotsTest = detest::DataEntryTest;

TEST_F(DataEntryWindowShotsTest, EveryWindowLaysOutItsControls)
{
    // Each entry pairs a factory for the window's default instance with the row it opens on and
    // the picture file it is saved to.
    const struct {
        std::function<DataEntryFrame&()> window;
        int32_t key;
        const char* file;
    } windows[] = {
        {[]() -> DataEntryFrame& { return forms::Default<frmDE_AE>(); }, 901, "de_ae.png"},
        {[]() -> DataEntryFrame& { return forms::Default<frmDE_GE>(); }, 901, "de_ge.png"},
        {[]() -> DataEntryFrame& { return forms::Default<frmDE_TrophicLevel>(); }, 901, "de_trophiclevel.png"},
        {[]() -> DataEntryFrame& { return forms::Default<frmDE_WaterConversion>(); }, 901, "de_waterconversion.png"},
        {[]() -> DataEntryFrame& { return forms::Default<frmDE_IntakeModel>(); }, 903, "de_intakemodel.png"},
        {[]() -> DataEntryFrame& { return forms::Default<frmDE_SoilIngestion>(); }, 901, "de_soilingestion.png"},
    };
    for (const auto& s : windows) {
        DataEntryFrame& w = s.window();
        // Windows open read-only, so nothing in the picture or the layout check depends on a save.
        w.Filter(s.key, "ReadOnly", w.design().table, w.design().keyField, 0);
        w.Show(forms::vbModeless);
        ui.screenshot(w, QString::fromUtf8(s.file));
        // cutControls lists every offending control, so an empty list is the pass; the file name
        // tells which window failed.
        EXPECT_EQ(ui.cutControls(w), QStringList()) << s.file;
        // Each window is unloaded before the next one is shown.
        w.Unload();
    }
    // The statistics window is handled apart because its Filter takes a kind ("WW") and the
    // gross-energy table and key rather than its own design's.
    auto& m = forms::Default<frmDE_Measurement>();
    m.Filter(901, "WW", "tblGrossEnergy", "GrossEnergyID");
    m.Show(forms::vbModeless);
    ui.screenshot(m, "de_measurement.png");
    EXPECT_EQ(ui.cutControls(m), QStringList());
}

} // namespace
