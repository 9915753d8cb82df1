// The data-entry base, run over every window built on it: each row of kEditors is one window
// with its rows, an editable row, a vetted row and the field typed into. A new data-entry
// window adds its row here; its own test file covers only what differs.
#include "SetupFixture.h"

#include "app/DataEntryBase.h"
#include "app/Utilities.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmDE_Reference.h"
#include "support/OtherProgram.h"

#include <QLineEdit>
#include <functional>

namespace {

struct EditorCase {
    const char* name;
    std::function<DataEntryBase&()> window;
    const char* rows;
    int32_t editable;       // a row of user-entered data
    int32_t vetted;         // a row of vetted data (source 4 or 7)
    int field;              // the txtFields index typed into ...
    const char* column;     // ... and the column it stores
};

const std::vector<EditorCase> kEditors = {
    {"ReferenceEditor", [] () -> DataEntryBase& { return forms::Default<frmDE_Reference>(); },
     "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES"
     " (2, 'User Entered', 16711680, 0), (4, 'Reference Data', 0, 1), (7, 'Verified Data', 32768, 1);"
     "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source, DataSourceID)"
     " VALUES (12, 'Smith, J.', '1990', 'Mallard diets', 'J. Wildl.', 4), (15, 'O''Neil, P.', '2001', 'Ducks', 'Auk', 2),"
     " (21, 'Brownsmith_A', '1999', 'Another', 'Misc', 7);",
     15, 12, frmDE_Reference::TxtTitle, "fldRef_Title"},
};

using tovtest::OtherProgram;

class DataEntryBaseTest : public setuptest::WindowTest, public ::testing::WithParamInterface<EditorCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        db.exec(QString::fromUtf8(GetParam().rows));
    }
    DataEntryBase& shownOn(int32_t key)
    {
        DataEntryBase& w = GetParam().window();
        w.Filter(key, "DE", QString(), QString());
        w.Show(forms::vbModeless);
        return w;
    }
    QString stored(int32_t key)
    {
        const EditorCase& c = GetParam();
        auto& w = GetParam().window();
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                             .arg(QString::fromUtf8(c.column), w.design().table, w.design().keyField)
                             .arg(key));
    }
    // Every row of the window's table as one text.
    QString allRows()
    {
        auto& w = GetParam().window();
        const QString columns = db.scalar(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                         " FROM pragma_table_info('%1')").arg(w.design().table));
        return db.scalar(QStringLiteral("SELECT group_concat(%1, ';') FROM %2").arg(columns, w.design().table));
    }
};

TEST_P(DataEntryBaseTest, AVettedRowOpensLockedWithSaveHiddenAndWritesNothing)
{
    const EditorCase& c = GetParam();
    const QString before = allRows();
    auto& w = shownOn(c.vetted);
    EXPECT_TRUE(w.Vetted());
    EXPECT_FALSE(forms::toolbarKeyVisible(w.toolbar(), "Save"));
    EXPECT_FALSE(forms::toolbarKeyVisible(w.toolbar(), "Select"));
    EXPECT_TRUE(forms::toolbarKeyVisible(w.toolbar(), "Close"));
    for (int i = 0; i < static_cast<int>(w.design().fields.size()); ++i) {
        EXPECT_TRUE(forms::isLocked(w.field(i))) << i;
        w.field(i)->setText(QStringLiteral("changed"));   // even a text put there some other way
    }
    EXPECT_FALSE(ui.clickToolbarKey(w, "Save"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(allRows(), before);
}

TEST_P(DataEntryBaseTest, SaveStoresTypedTextAndClosingStoresTheRest)
{
    const EditorCase& c = GetParam();
    auto& w = shownOn(c.editable);
    EXPECT_FALSE(w.Vetted());
    EXPECT_TRUE(forms::toolbarKeyVisible(w.toolbar(), "Save"));
    ui.typeInto(w.field(c.field), QStringLiteral("Typed 'text' \"quoted\""));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(stored(c.editable), "Typed 'text' \"quoted\"");

    ui.typeInto(w.field(c.field), QStringLiteral("Left when closing"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_EQ(stored(c.editable), "Left when closing");
}

// The database held by another program refuses the Save: the box names the toolbar's routine,
// the typed text stays in its box and is stored by the next Save once the file is free.
TEST_P(DataEntryBaseTest, ADatabaseHeldByAnotherProgramKeepsTheTextPending)
{
    const EditorCase& c = GetParam();
    auto& w = shownOn(c.editable);
    const QString before = stored(c.editable);
    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());
    ui.typeInto(w.field(c.field), QStringLiteral("Pending"));
    ui.expectBoxStartingWith(QStringLiteral("Error in routine ") + w.design().toolbarRoutine + QStringLiteral("\r\n\r\n"),
                             forms::vbCritical);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.field(c.field)->text(), "Pending");
    other.release();
    EXPECT_EQ(stored(c.editable), before);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(stored(c.editable), "Pending");
}

// A text longer than a single-line box's usual limit is shown whole and stored as typed: a
// stored one is not cut (and so not written back cut) when the window closes.
TEST_P(DataEntryBaseTest, LongTextIsShownAndStoredWhole)
{
    const EditorCase& c = GetParam();
    const QString stored40k(40000, QLatin1Char('x'));
    db.exec(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %4 = %5")
                .arg(GetParam().window().design().table, QString::fromUtf8(c.column), stored40k,
                     GetParam().window().design().keyField)
                .arg(c.editable));
    auto& w = shownOn(c.editable);
    EXPECT_EQ(w.field(c.field)->text().size(), 40000);
    ASSERT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_EQ(stored(c.editable), stored40k);

    auto& again = shownOn(c.editable);
    const QString typed = stored40k + QStringLiteral("yz");
    ui.typeInto(again.field(c.field), typed);
    ASSERT_TRUE(ui.clickToolbarKey(again, "Save"));
    EXPECT_EQ(stored(c.editable).size(), typed.size());
    EXPECT_TRUE(ui.boxes().empty());
}

// A row New added before the window opened on it goes again when the window closes with nothing
// stored into it; typed text (stored by the close) or a Save keeps it.
TEST_P(DataEntryBaseTest, ANewRowClosedWithNothingStoredGoesAgain)
{
    const EditorCase& c = GetParam();
    auto& w = GetParam().window();
    const QString table = w.design().table, key = w.design().keyField;
    const auto count = [&] { return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(); };
    const int before = count();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        const int32_t added = Utilities::AddNewRecord(table, key, QString(), 0, 0, Utilities::kUserDataSource);
        auto& shown = shownOn(added);
        EXPECT_TRUE(forms::toolbarKeyVisible(shown.toolbar(), "Save")) << "a new row opens editable";
        if (way == 1)
            ui.typeInto(shown.field(c.field), QStringLiteral("typed"));
        if (way == 2) {
            ASSERT_TRUE(ui.clickToolbarKey(shown, "Save"));
        }
        ASSERT_TRUE(ui.clickToolbarKey(shown, "Close"));
        EXPECT_EQ(count(), before + (way == 0 ? 0 : 1));
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(table, key).arg(added));
    }
}

INSTANTIATE_TEST_SUITE_P(DataEntryWindows, DataEntryBaseTest, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

} // namespace
