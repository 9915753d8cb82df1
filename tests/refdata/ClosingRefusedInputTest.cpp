// Leaving a data-entry window while one of its number boxes holds text that is no number, or a
// lookup combo text that names no item of its list: the toolbar's Close, Escape and the
// title-bar close box are each refused as Save is, the window staying with every typed value and
// the focus on the refused box; once the value is fixed, Close stores it and the other edits.
// New after such a value stops at the refusal too.
#include "DataEntryFixture.h"

#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "species/frmDE_Species.h"

#include <QPlainTextEdit>
#include <functional>

namespace {

// Adds to the data-entry fixture a helper that opens a window on one row and a check that tries
// every exit against a refused value.
class ClosingRefusedInputTest : public detest::DataEntryTest {
protected:
    // Opens the default instance modeless on row `key`, passing the key again as Filter's last
    // argument.
    template <class W>
    W& shown(int32_t key, const QString& mode, const QString& table, const QString& keyField)
    {
        auto& w = forms::Default<W>();
        w.Filter(key, mode, table, keyField, key);
        w.Show(forms::vbModeless);
        return w;
    }

    // The ways out a user has, each of which must be refused.
    void closeEveryWay(forms::Form& w, QWidget* refused, const QString& message)
    {
        // All four exits run in turn on the same window; each must leave it loaded, so the next
        // can be tried. The last asks CloseWindow directly and expects false, and Escape is sent
        // as key code 27.
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"toolbar Close", [&] { ui.clickToolbarKey(w, QStringLiteral("Close")); }},
            {"Escape", [&] { ui.keyPress(w.widget(), 27); }},
            {"close box", [&] { ui.closeWindow(w); }},
            {"a close asked by code", [&] { EXPECT_FALSE(w.CloseWindow()); }},
        };
        // Each exit gets its own expected exclamation box registered just before it, so a missing
        // refusal or a second box shows as a pending count other than zero.
        for (const auto& [how, close] : ways) {
            SCOPED_TRACE(how);
            ui.expectBox(message, forms::vbExclamation);
            close();
            EXPECT_EQ(ui.pendingBoxes(), 0);
            // ASSERT rather than EXPECT: once an exit has unloaded the window, the later exits and
            // the caller's checks would act on a form that is gone.
            ASSERT_TRUE(w.isLoaded());
            EXPECT_TRUE(w.isVisible());
            // The refusal must hand focus back to the refused box, not leave it on whatever the
            // exit touched.
            EXPECT_EQ(w.widget()->focusWidget(), refused);
        }
    }
};

// One user-entered row of each window, its refused number box with what the user typed and the
// message, a text (or number) the user changed besides, and the row's two columns as stored.
struct WindowCase {
    const char* name;
    // Opens and shows the case's window on its row; called once per case inside the loop.
    std::function<forms::Form&()> open;
    // Picks the box that gets the refused text from the opened window; focus must come back to it
    // after each exit.
    std::function<QWidget*(forms::Form&)> refusedBox;
    // Either a comma decimal such as "2,5" or "abc", or for a combo a name absent from its list.
    const char* refusedText;
    const char* message;
    // A second box edited first; refused exits must keep this edit on screen, and the final Close
    // must store it with the fixed value.
    std::function<QWidget*(forms::Form&)> otherBox;
    // For the intake model this is a number: "2" is read back as "2.0", as Mean "25" is read back
    // as "25.0".
    const char* otherText;
    // For a combo case this is a list item, and the stored column then holds its key, e.g.
    // "wetland" gives HabitatTypeID 2 and "Birds" gives TaxonID 1.
    const char* fixedText;
    const char* stored;     // statement giving "other|number"
    const char* expected;   // what it gives after the fixed Close
};

TEST_F(ClosingRefusedInputTest, ARefusedNumberKeepsTheWindowOnEveryWayOutUntilFixed)
{
    // Species 950 and its weight row are inserted here for the two species cases; the other cases
    // open row 901 without inserting it.
    db.exec("INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES (950, 'Field vole',"
            " 'Microtus agrestis', 2, 2);"
            "INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Notes, DataSourceID) VALUES (950, 950, 20, NULL, 2);");
    // Four cases refuse a number and two refuse combo text; trophic level and species each appear
    // twice, each time with a freshly opened window.
    const WindowCase cases[] = {
        {"trophic level",
         [this]() -> forms::Form& {
             return shown<frmDE_TrophicLevel>(901, "Write", "tblTrophicLevel", "TrophicLevelID");
         },
         [](forms::Form& w) -> QWidget* { return static_cast<frmDE_TrophicLevel&>(w).txtTL(frmDE_TrophicLevel::TxtMin); },
         "2,5", "Minimum(g) must be a number.",
         [](forms::Form& w) -> QWidget* {
             return static_cast<frmDE_TrophicLevel&>(w).txtNotes(frmDE_TrophicLevel::TxtNotes);
         },
         "Emerging adults", "2.5", "SELECT Notes || '|' || Min FROM tblTrophicLevel WHERE TrophicLevelID = 901",
         "Emerging adults|2.5"},
        {"soil ingestion",
         [this]() -> forms::Form& {
             // Soil ingestion is opened with empty table and key-field names; only the key 901
             // names its row here.
             return shown<frmDE_SoilIngestion>(901, "Write", QString(), QString());
         },
         [](forms::Form& w) -> QWidget* {
             return static_cast<frmDE_SoilIngestion&>(w).txtSoil(frmDE_SoilIngestion::TxtIntakeMean);
         },
         "5,5", "Estimated % Soil in Diet (x-value) must be a number.",
         [](forms::Form& w) -> QWidget* {
             return static_cast<frmDE_SoilIngestion&>(w).txtSoil(frmDE_SoilIngestion::TxtNotes);
         },
         "Scats of adults", "5.5", "SELECT Comments || '|' || IntakeMean FROM tblSoilIngestion WHERE SoilIngestionID = 901",
         "Scats of adults|5.5"},
        {"intake model",
         [this]() -> forms::Form& {
             return shown<frmDE_IntakeModel>(901, "Write", "tblIntakeModel", "IntakeModelID");
         },
         [](forms::Form& w) -> QWidget* { return static_cast<frmDE_IntakeModel&>(w).txtMMF; },
         "1,5", "Measure Factor must be a number.",
         [](forms::Form& w) -> QWidget* { return static_cast<frmDE_IntakeModel&>(w).txtUCF; },
         "2", "1.5", "SELECT UCF || '|' || MMF FROM tblIntakeModel WHERE IntakeModelID = 901", "2.0|1.5"},
        {"trophic level, habitat typed",
         [this]() -> forms::Form& {
             return shown<frmDE_TrophicLevel>(901, "Write", "tblTrophicLevel", "TrophicLevelID");
         },
         [](forms::Form& w) -> QWidget* {
             // The habitat box is found by design name and index; its refused text must match no
             // list item.
             return forms::FindControl(w.widget(), "ssHabitat", frmDE_TrophicLevel::SsHabitat);
         },
         "xyz not in list", "Habitat: choose an item from the list.",
         [](forms::Form& w) -> QWidget* {
             return static_cast<frmDE_TrophicLevel&>(w).txtNotes(frmDE_TrophicLevel::TxtNotes);
         },
         "Emerging adults", "wetland",
         "SELECT Notes || '|' || HabitatTypeID FROM tblTrophicLevel WHERE TrophicLevelID = 901", "Emerging adults|2"},
        {"species data entry, taxon typed",
         [this]() -> forms::Form& {
             // The species window takes a four-argument Filter and a plain Show, unlike the shown
             // helper.
             auto& w = forms::Default<frmDE_Species>();
             w.Filter(950, "Write", "tblSpecies", "SpeciesID");
             w.Show();
             return w;
         },
         [](forms::Form& w) -> QWidget* { return static_cast<frmDE_Species&>(w).cboTaxon; },
         "Fish", "Taxon: choose an item from the list.",
         [](forms::Form& w) -> QWidget* { return static_cast<frmDE_Species&>(w).txtCommon; },
         "Bank vole", "Birds", "SELECT Common || '|' || TaxonID FROM tblSpecies WHERE SpeciesID = 950",
         "Bank vole|1"},
        {"species data entry, Weight tab",
         [this]() -> forms::Form& {
             auto& w = forms::Default<frmDE_Species>();
             w.Filter(950, "Write", "tblSpecies", "SpeciesID");
             w.Show();
             // The weight boxes lie on another tab; the tab is switched and events processed so
             // the Mean box is shown before typing.
             EXPECT_TRUE(w.ssTabSB->clickTab(frmDE_Species::TabWeight));
             ui.processEvents();
             return w;
         },
         [](forms::Form& w) -> QWidget* { return static_cast<frmDE_Species&>(w).txtFields(frmDE_Species::FldMean); },
         "abc", "Mean must be a number.",
         [](forms::Form& w) -> QWidget* { return static_cast<frmDE_Species&>(w).txtNotes(frmDE_Species::OnWeight); },
         "Trapped in June", "25", "SELECT Notes || '|' || Mean FROM tblWeight WHERE WeightID = 950",
         "Trapped in June|25.0"},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = QString::fromUtf8(c.stored);
        // Read before the window opens, so that comparing it after the refused exits shows none of
        // them reached the row.
        const QString before = value(stored);
        forms::Form& w = c.open();
        ASSERT_TRUE(w.isVisible());
        QWidget* refused = c.refusedBox(w);
        QWidget* other = c.otherBox(w);
        // The other box is typed first and the refused one last; closeEveryWay then expects focus
        // on the refused box.
        ui.typeInto(other, QString::fromUtf8(c.otherText));
        ui.typeInto(refused, QString::fromUtf8(c.refusedText));

        closeEveryWay(w, refused, QString::fromUtf8(c.message));
        EXPECT_EQ(forms::ControlText(refused), QString::fromUtf8(c.refusedText));
        EXPECT_EQ(forms::ControlText(other), QString::fromUtf8(c.otherText));
        EXPECT_EQ(value(stored), before)
            << "nothing stored while the number is refused";

        // After the fix a single toolbar Close must both store and unload; e.g. the trophic level
        // row then reads "Emerging adults|2.5", the other edit joined with the fixed number.
        ui.typeInto(refused, QString::fromUtf8(c.fixedText));
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(value(stored), QString::fromUtf8(c.expected));
        // Discards every form so the next case, possibly of the same window class, does not reuse
        // this one's window.
        forms::DiscardAllForms();
    }
}

// New after text that is no number: the message once, then nothing more (no new study begun,
// no error box), the study shown with what was typed, and no row added.
TEST_F(ClosingRefusedInputTest, SoilIngestionNewStopsAtARefusedNumber)
{
    auto& w = shown<frmDE_SoilIngestion>(901, "Write", QString(), QString());
    const QString rows = value("SELECT count(*) FROM tblSoilIngestion");
    QLineEdit* mean = w.txtSoil(frmDE_SoilIngestion::TxtIntakeMean);
    ui.typeInto(w.txtSoil(frmDE_SoilIngestion::TxtSpecies), "Mallard duckling");
    ui.typeInto(mean, "abc");
    ui.expectBox("Estimated % Soil in Diet (x-value) must be a number.", forms::vbExclamation);
    // New must return true yet stop at the refusal: the key stays 901, the typed species and "abc"
    // remain, focus is on the mean, no row is added and row 901 still reads "Mallard|3.3".
    ASSERT_TRUE(ui.clickToolbarKey(w, "New"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(w.CurrentKey(), 901);
    EXPECT_EQ(w.txtSoil(frmDE_SoilIngestion::TxtSpecies)->text(), "Mallard duckling");
    EXPECT_EQ(mean->text(), "abc");
    EXPECT_EQ(w.widget()->focusWidget(), mean);
    EXPECT_EQ(value("SELECT count(*) FROM tblSoilIngestion"), rows);
    EXPECT_EQ(value("SELECT Species || '|' || IntakeMean FROM tblSoilIngestion WHERE SoilIngestionID = 901"),
              "Mallard|3.3");

    // With a valid mean, New first stores both edits into row 901, giving "Mallard duckling|4.5",
    // and only then moves to another key.
    ui.typeInto(mean, "4.5");
    ASSERT_TRUE(ui.clickToolbarKey(w, "New"));
    EXPECT_EQ(value("SELECT Species || '|' || IntakeMean FROM tblSoilIngestion WHERE SoilIngestionID = 901"),
              "Mallard duckling|4.5");
    EXPECT_NE(w.CurrentKey(), 901);
}

} // namespace
