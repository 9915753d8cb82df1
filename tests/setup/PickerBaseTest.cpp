// The picker base, run over every window built on it: each row of kPickers is one picker with
// its rows, its caller's row and what its list must show. A new picker adds its row here; its
// own test file covers only what differs.
#include "SetupFixture.h"

#include "app/PickerBase.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmSelect_AE.h"
#include "shell/frmSelect_Reference.h"

#include <QList>
#include <functional>

namespace {

struct PickerCase {
    const char* name;
    std::function<PickerBase&()> window;
    const char* rows;            // the listed rows and the caller's rows
    const char* callerTable;
    const char* callerKey;
    const char* callerColumn;    // the one column Select writes
    int32_t callerRecord;        // a caller row that exists
    int32_t assigned;            // the key that row holds now
    QList<int> opened;           // the list's keys as it opens
    int sortColumn;              // a heading click ...
    QList<int> sorted;           // ... lists the keys so
    int32_t chosen;              // the row chosen for Select
};

const std::vector<PickerCase> kPickers = {
    {"ReferencePicker", [] () -> PickerBase& { return forms::Default<frmSelect_Reference>(); },
     "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source, DataSourceID)"
     " VALUES (12, 'Smith, J.', '1990', 'Mallard diets', 'J. Wildl.', 4), (15, 'O''Neil, P.', '2001', 'Ducks', 'Auk', 2),"
     " (22, 'Aldersmith', '2005', 'Zebra title', 'Field Notes', 2);"
     "INSERT INTO tblAE (AEID, ConsumerName, ReferenceID) VALUES (31, 'Mallard', 12), (32, 'Teal', 15);",
     "tblAE", "AEID", "ReferenceID", 31, 12, {22, 15, 12}, 2, {15, 12, 22}, 15},
    // A caller row of key 1 whose reference is not the first listed: key 1 is a real row, and
    // the list's first row is no stand-in for the assigned one.
    {"ReferencePickerCallerKeyOne", [] () -> PickerBase& { return forms::Default<frmSelect_Reference>(); },
     "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source, DataSourceID)"
     " VALUES (1, 'Young, B.', '1985', 'Teal', 'Condor', 2), (15, 'O''Neil, P.', '2001', 'Ducks', 'Auk', 2),"
     " (22, 'Aldersmith', '2005', 'Zebra title', 'Field Notes', 2);"
     "INSERT INTO tblAE (AEID, ConsumerName, ReferenceID) VALUES (1, 'Mallard', 15), (2, 'Teal', 1);",
     "tblAE", "AEID", "ReferenceID", 1, 15, {22, 15, 1}, 2, {15, 1, 22}, 22},
    // An exposure-factor list picking for an item of a reference diet.
    {"AssimilationEfficiencyList",
     [] () -> PickerBase& {
         auto& list = forms::Default<frmSelect_AE>();
         list.SelectMode = true;
         return list;
     },
     "INSERT INTO tblAE (AEID, ConsumerName, Mean) VALUES (41, 'Teal', 70), (42, 'Mallard', 45), (43, 'Wigeon', 60);"
     "INSERT INTO tblDietItem (DietItemID, Name, AEID) VALUES (7, 'Seeds', 43), (8, 'Snails', 41);",
     "tblDietItem", "DietItemID", "AEID", 7, 43, {42, 41, 43}, 5, {42, 43, 41}, 41},
};

class PickerBaseTest : public setuptest::WindowTest, public ::testing::WithParamInterface<PickerCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        db.exec(QString::fromUtf8(GetParam().rows));
    }
    PickerBase& picker() { return GetParam().window(); }
    forms::Grid* list() { return picker().listGrid(); }
    QList<int> listed()
    {
        QList<int> keys;
        const int column = KeyColumn();
        for (int row = 0; row < list()->Rows(); ++row)
            keys << list()->CellText(row, column).toInt();
        return keys;
    }
    int KeyColumn()
    {
        for (int c = 0; c < list()->ColumnCount(); ++c)
            if (list()->Columns(c).DataField().compare(picker().design().keyField, Qt::CaseInsensitive) == 0)
                return c;
        ADD_FAILURE() << "the list shows no key column";
        return 0;
    }
    PickerBase& shownFor(int32_t record, int32_t assigned)
    {
        const PickerCase& c = GetParam();
        picker().Filter(record, "Read", QString::fromUtf8(c.callerTable), QString::fromUtf8(c.callerKey), assigned);
        picker().Show(forms::vbModeless);
        return picker();
    }
    // Every row of the caller's table, every column, as one text.
    QString callerRows()
    {
        const PickerCase& c = GetParam();
        QString columns = db.scalar(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                   " FROM pragma_table_info('%1')").arg(QString::fromUtf8(c.callerTable)));
        return db.scalar(QStringLiteral("SELECT group_concat(%1, ';') FROM (SELECT * FROM %2 ORDER BY %3)")
                             .arg(columns, QString::fromUtf8(c.callerTable), QString::fromUtf8(c.callerKey)));
    }
    QString callerValue(int32_t record)
    {
        const PickerCase& c = GetParam();
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                             .arg(QString::fromUtf8(c.callerColumn), QString::fromUtf8(c.callerTable),
                                  QString::fromUtf8(c.callerKey))
                             .arg(record));
    }
    void choose(int32_t key)
    {
        const int row = static_cast<int>(listed().indexOf(key));
        ASSERT_GE(row, 0) << key;
        list()->setCurrentRow(row);
    }
};

TEST_P(PickerBaseTest, ListLoadsAndPreselectsTheAssignedRow)
{
    const PickerCase& c = GetParam();
    auto& w = shownFor(c.callerRecord, c.assigned);
    EXPECT_EQ(listed(), c.opened);
    ASSERT_EQ(list()->SelBookmarks().Count(), 1);
    EXPECT_EQ(list()->RowOfBookmark(list()->SelBookmarks()(0)), listed().indexOf(c.assigned));
    EXPECT_EQ(list()->CurrentRow(), listed().indexOf(c.assigned));
    EXPECT_FALSE(list()->AllowUpdate());
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));

    // Without a caller row nothing is preselected.
    shownFor(0, 0);
    EXPECT_EQ(list()->SelBookmarks().Count(), 0);
}

TEST_P(PickerBaseTest, HeadingClickSortsByThatColumn)
{
    const PickerCase& c = GetParam();
    shownFor(c.callerRecord, c.assigned);
    list()->clickHeader(c.sortColumn);
    EXPECT_EQ(listed(), c.sorted);
}

TEST_P(PickerBaseTest, SelectWritesExactlyOneColumnOfTheCallersRow)
{
    const PickerCase& c = GetParam();
    const QString before = callerRows();
    auto& w = shownFor(c.callerRecord, c.assigned);
    choose(c.chosen);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(callerValue(c.callerRecord), QString::number(c.chosen));
    // Put the one column back: then nothing else differs.
    db.exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                .arg(QString::fromUtf8(c.callerTable), QString::fromUtf8(c.callerColumn))
                .arg(c.assigned)
                .arg(QString::fromUtf8(c.callerKey))
                .arg(c.callerRecord));
    EXPECT_EQ(callerRows(), before);
}

TEST_P(PickerBaseTest, CloseWritesNothing)
{
    const PickerCase& c = GetParam();
    const QString before = callerRows();
    auto& w = shownFor(c.callerRecord, c.assigned);
    choose(c.chosen);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(callerRows(), before);
}

TEST_P(PickerBaseTest, AMissingCallerRowWritesNothing)
{
    const PickerCase& c = GetParam();
    const QString before = callerRows();
    auto& w = shownFor(99999, 0);
    choose(c.chosen);
    ui.expectBoxStartingWith(QStringLiteral("Error in routine ") + w.design().toolbarRoutine
                                 + QStringLiteral("\r\n\r\nNo current record."),
                             forms::vbCritical);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(callerRows(), before);
}

// The sorted list is current on the caller's row again: a Select with nothing clicked writes the
// row the caller holds, not the first one listed.
TEST_P(PickerBaseTest, HeadingClickKeepsTheAssignedRowChosen)
{
    const PickerCase& c = GetParam();
    auto& w = shownFor(c.callerRecord, c.assigned);
    list()->clickHeader(c.sortColumn);
    ASSERT_EQ(listed(), c.sorted);
    EXPECT_EQ(list()->CurrentRow(), c.sorted.indexOf(c.assigned));
    ASSERT_EQ(list()->SelBookmarks().Count(), 1);
    EXPECT_EQ(list()->RowOfBookmark(list()->SelBookmarks()(0)), c.sorted.indexOf(c.assigned));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_EQ(callerValue(c.callerRecord), QString::number(c.assigned));
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerBaseTest, ::testing::ValuesIn(kPickers),
                         [](const ::testing::TestParamInfo<PickerCase>& info) { return std::string(info.param.name); });

} // namespace
