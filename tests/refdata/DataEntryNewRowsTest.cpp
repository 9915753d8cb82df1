// New in the exposure-factor lists and data-entry windows: the new row is user-entered data
// (source 2) and opens editable; left by Close, Escape or the close box with nothing stored
// into it, it is gone, so that no list or picker offers a blank row. A row the user saved,
// typed into (stored by the closing write-back) or had a picker write into stays; a refused
// Save stores nothing and leaves the row new.
#include "DataEntryFixture.h"

#include "editor/frmSelect_SoilIngestion.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

#include <cctype>
#include <functional>

namespace {

using detest::DataEntryTest;

// One way to a new row: the command pressed, the window that then shows it (modal or not), a
// box the user types into with the column it stores, and the message of a Save the window
// refuses while a value it requires is empty (none: it stores an empty row).
struct NewCase {
    const char* name;
    std::function<void(tovtest::FormsHarness&)> pressNew;
    std::function<DataEntryFrame&()> window;
    bool modal;
    const char* box;
    int index;
    const char* column;
    const char* required = nullptr;
};

const char* const kXValue = "Estimated % Soil in Diet (x-value) must be a number.";
const char* const kA = "Value \"a\" must be a number.";

template <class List>
std::function<void(tovtest::FormsHarness&)> ListNew()
{
    return [](tovtest::FormsHarness& ui) {
        auto& list = forms::Default<List>();
        list.ShowForBrowsing();
        ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
    };
}

// The window's own New, on the user-entered row 901.
template <class W>
std::function<void(tovtest::FormsHarness&)> OwnNew()
{
    return [](tovtest::FormsHarness& ui) {
        auto& w = forms::Default<W>();
        w.Filter(901, QStringLiteral("Write"), w.design().table, w.design().keyField, 0);
        w.Show(forms::vbModeless);
        ASSERT_TRUE(ui.clickToolbarKey(w, QStringLiteral("New")));
    };
}

template <class W>
std::function<DataEntryFrame&()> Window()
{
    return []() -> DataEntryFrame& { return forms::Default<W>(); };
}

const std::vector<NewCase> kCases = {
    {"AE list", ListNew<frmSelect_AE>(), Window<frmDE_AE>(), true, "txtConsumerName", -1, "ConsumerName"},
    {"GE list", ListNew<frmSelect_GE>(), Window<frmDE_GE>(), false, "txtGE", frmDE_GE::TxtItem, "Item"},
    {"moisture list", ListNew<frmSelect_WaterConversion>(), Window<frmDE_WaterConversion>(), false, "txtH2O",
     frmDE_WaterConversion::TxtItem, "Item"},
    {"trophic-level list", ListNew<frmSelect_TrophicLevel>(), Window<frmDE_TrophicLevel>(), false, "txtTL",
     frmDE_TrophicLevel::TxtItem, "Item"},
    {"intake-model list", ListNew<frmSelect_IntakeModel>(), Window<frmDE_IntakeModel>(), false, "txt_b", -1, "b", kA},
    {"intake model's own New", OwnNew<frmDE_IntakeModel>(), Window<frmDE_IntakeModel>(), false, "txt_b", -1, "b", kA},
    {"soil-ingestion list",
     [](tovtest::FormsHarness& ui) {
         auto& list = forms::Default<frmSelect_SoilIngestion>();
         list.Filter(0, QStringLiteral("Write"), QString(), QString(), 0);
         list.Show(forms::vbModeless);
         ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
     },
     Window<frmDE_SoilIngestion>(), false, "txtSoil", frmDE_SoilIngestion::TxtAshMean, "Ash_Scat_Mean", kXValue},
    {"soil ingestion's own New", OwnNew<frmDE_SoilIngestion>(), Window<frmDE_SoilIngestion>(), false, "txtSoil",
     frmDE_SoilIngestion::TxtAshMean, "Ash_Scat_Mean", kXValue},
};

class DataEntryNewRowsTest : public DataEntryTest, public ::testing::WithParamInterface<NewCase> {
protected:
    const QString& table() { return GetParam().window().design().table; }
    const QString& key() { return GetParam().window().design().keyField; }
    int rows() { return value(QStringLiteral("SELECT count(*) FROM %1").arg(table())).toInt(); }
    QString column(int32_t id, const QString& column)
    {
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(column, table(), key()).arg(id));
    }
    QLineEdit* typed(DataEntryFrame& w) { return box(w, GetParam().box, GetParam().index); }
    QString wholeRow(int32_t id)
    {
        const QString columns = value(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                     " FROM pragma_table_info('%1')")
                                          .arg(table()));
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(columns, table(), key()).arg(id));
    }

    // Presses New and runs `user` on the window showing the new row (modal or not); the
    // window's key is handed to `user`.
    void OnNewRow(const std::function<void(DataEntryFrame&, int32_t)>& user)
    {
        const NewCase& c = GetParam();
        const std::function<void(forms::Form&)> run = [user](forms::Form& f) {
            auto& w = static_cast<DataEntryFrame&>(f);
            user(w, w.CurrentKey());
        };
        if (c.modal)
            ui.onModal(GetParam().window().name(), run);
        c.pressNew(ui);
        if (!c.modal) {
            ASSERT_TRUE(c.window().isVisible());
            run(c.window());
        }
        // The list Close returns to goes too.
        forms::DiscardAllForms();
    }
};

TEST_P(DataEntryNewRowsTest, ANewRowLeftWithNothingStoredIsGoneEveryWayOut)
{
    const std::pair<const char*, std::function<void(tovtest::FormsHarness&, forms::Form&)>> ways[] = {
        {"toolbar Close", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.clickToolbarKey(w, QStringLiteral("Close")); }},
        {"Escape", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.keyPress(w.widget(), 27); }},
        {"close box", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.closeWindow(w); }},
    };
    const int before = rows();
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        int32_t id = 0;
        QString added;
        OnNewRow([&](DataEntryFrame& w, int32_t key) {
            id = key;
            added = wholeRow(key);
            // Started as the user's own data: editable, Save offered.
            EXPECT_EQ(column(key, QStringLiteral("DataSourceID")), "2");
            EXPECT_FALSE(w.Vetted());
            EXPECT_TRUE(visible(w, "Save"));
            EXPECT_FALSE(forms::isLocked(typed(w)));
            EXPECT_EQ(rows(), before + 1);
            leave(ui, w);
            EXPECT_FALSE(w.isLoaded());
        });
        EXPECT_GT(id, 0);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(column(id, key()), "") << added.toStdString() << "\n" << wholeRow(id).toStdString();
    }
}

// Typed and saved, or typed and closed unsaved (the closing write-back stores it), or saved
// with nothing typed where the window stores an empty row: each row stays, with what was typed.
TEST_P(DataEntryNewRowsTest, ANewRowSomethingWasStoredIntoStays)
{
    const NewCase& c = GetParam();
    const auto fill = [this, &c](DataEntryFrame& w) {
        ui.typeInto(typed(w), QStringLiteral("7.5"));
        if (c.required) {   // the value the window requires
            QLineEdit* required = c.required == kXValue
                                      ? static_cast<frmDE_SoilIngestion&>(w).txtSoil(frmDE_SoilIngestion::TxtIntakeMean)
                                      : static_cast<frmDE_IntakeModel&>(w).txt_a.data();
            ui.typeInto(required, QStringLiteral("1.25"));
        }
    };
    struct Store {
        const char* how;
        bool typed;
        std::function<void(DataEntryFrame&)> store;
    };
    const Store stores[] = {
        {"typed, saved", true, [&](DataEntryFrame& w) {
             fill(w);
             EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
         }},
        {"typed, closed unsaved", true, [this](DataEntryFrame& w) { ui.typeInto(typed(w), QStringLiteral("7.5")); }},
        {"saved with nothing typed", false, [this](DataEntryFrame& w) {
             EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
         }},
    };
    const int before = rows();
    int kept = 0;
    for (const Store& s : stores) {
        if (!s.typed && c.required)
            continue;   // refused: the next test
        SCOPED_TRACE(s.how);
        int32_t id = 0;
        OnNewRow([&](DataEntryFrame& w, int32_t key) {
            id = key;
            s.store(w);
            EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
            EXPECT_FALSE(w.isLoaded());
        });
        EXPECT_EQ(rows(), before + ++kept);
        EXPECT_EQ(column(id, QStringLiteral("DataSourceID")), "2");
        if (s.typed) {
            EXPECT_EQ(column(id, QString::fromUtf8(c.column)).toDouble(), 7.5);
        }
    }
}

// A refused Save leaves the row new. A required value empty: told, and the close with nothing
// typed removes the row. The database held by another program: told, and what was typed is
// stored by the close once the file is free.
TEST_P(DataEntryNewRowsTest, ARefusedSaveKeepsNoRowButWhatWasTyped)
{
    const NewCase& c = GetParam();
    const int before = rows();
    int32_t id = 0;
    OnNewRow([this, &c, &id](DataEntryFrame& w, int32_t key) {
        id = key;
        detest::OtherProgram other(db.dbPath());
        if (c.required) {
            ui.expectBox(QString::fromUtf8(c.required), forms::vbExclamation);
        } else {
            ui.typeInto(typed(w), QStringLiteral("7.5"));
            ASSERT_TRUE(other.hold());
            ui.expectBoxStartingWith(QString(), forms::vbCritical);
        }
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        other.release();
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
        EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_EQ(rows(), c.required ? before : before + 1);
    if (!c.required) {
        EXPECT_EQ(column(id, QString::fromUtf8(c.column)).toDouble(), 7.5);
    }
}

// The first row of an empty table (its key 1) is a new row like any other.
TEST_P(DataEntryNewRowsTest, TheFirstRowOfAnEmptyTableClosedUntouchedGoes)
{
    db.exec(QStringLiteral("DELETE FROM %1; DELETE FROM sqlite_sequence WHERE name = '%1'").arg(table()));
    int32_t id = 0;
    OnNewRow([this, &id](DataEntryFrame& w, int32_t key) {
        id = key;
        EXPECT_EQ(rows(), 1);
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
        EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_EQ(id, 1);
    EXPECT_EQ(rows(), 0);
}

// New pressed again while the window still shows the first new row (the list opened again from
// the menu, or the window's own New after it was handed a stored row): the window shows the
// second row, typing goes into it, and the close leaves no blank row behind.
TEST_P(DataEntryNewRowsTest, NewAgainWhileTheWindowIsOpenShowsTheSecondRowAndLeavesNoBlankOne)
{
    const NewCase& c = GetParam();
    if (c.modal)
        GTEST_SKIP() << "no list can be reached while its modal window is open";
    const int before = rows();
    c.pressNew(ui);
    DataEntryFrame& w = c.window();
    ASSERT_TRUE(w.isVisible());
    const int32_t first = w.CurrentKey();
    c.pressNew(ui);
    ASSERT_TRUE(w.isVisible());
    const int32_t second = w.CurrentKey();
    EXPECT_NE(second, first);
    EXPECT_EQ(rows(), before + 2);
    EXPECT_EQ(column(second, QStringLiteral("DataSourceID")), "2");
    ui.typeInto(typed(w), QStringLiteral("7.5"));
    EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
    EXPECT_FALSE(w.isLoaded());
    forms::DiscardAllForms();
    EXPECT_EQ(rows(), before + 1);
    EXPECT_EQ(column(first, key()), "");
    EXPECT_EQ(column(second, QString::fromUtf8(c.column)).toDouble(), 7.5);
}

INSTANTIATE_TEST_SUITE_P(Windows, DataEntryNewRowsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NewCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

// The row a number refused as typed keeps the window open: it stays, and so does the new row.
TEST_F(DataEntryTest, ANewRowStaysWhileARefusedNumberKeepsTheWindowOpen)
{
    auto& w = forms::Default<frmDE_TrophicLevel>();
    const int32_t id = NewRows::AddUserRow(QStringLiteral("tblTrophicLevel"), QStringLiteral("TrophicLevelID"));
    w.Filter(id, QStringLiteral("Write"), QStringLiteral("tblTrophicLevel"), QStringLiteral("TrophicLevelID"), 0);
    w.Show(forms::vbModeless);
    ui.typeInto(w.txtTL(frmDE_TrophicLevel::TxtMin), QStringLiteral("2,5"));
    ui.expectBox(QStringLiteral("Minimum(g) must be a number."), forms::vbExclamation);
    ui.closeWindow(w);
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tblTrophicLevel WHERE TrophicLevelID = %1").arg(id)), "1");
    ui.typeInto(w.txtTL(frmDE_TrophicLevel::TxtMin), QStringLiteral("2.5"));
    ui.closeWindow(w);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(value(QStringLiteral("SELECT Min FROM tblTrophicLevel WHERE TrophicLevelID = %1").arg(id)), "2.5");
}

} // namespace
