// A save writes only the columns whose value differs from the row as it was read: another
// connection's save of the other columns survives; a column never read is always written; a
// refused update keeps what was read. A column both changed is found before the save writes,
// so that the stored value can be taken instead of overwritten.
#include "DaoFixture.h"

#include "platform/dao/LoadedRow.h"
#include "platform/dao/Recordset.h"

using namespace daotest;

namespace {

TEST(SameStoredValue, TellsAStoredValueFromAChangedOne)
{
    struct Case {
        vb::Variant a, b;
        bool same;
    };
    const Case cases[] = {
        {vb::Variant(vb::Null), vb::Variant(QString()), true},
        {vb::Variant(), vb::Variant(vb::Null), true},
        {vb::Variant(vb::Null), vb::Variant(int32_t{0}), false},
        {vb::Variant(int64_t{12}), vb::Variant(int32_t{12}), true},
        {vb::Variant(int64_t{12}), vb::Variant(int16_t{13}), false},
        {vb::Variant(12.3), vb::Variant(12.3f), true},          // a Single at its own precision
        {vb::Variant(12.3), vb::Variant(12.31f), false},
        {vb::Variant(0.1), vb::Variant(0.1000000001), false},
        {vb::Variant(QStringLiteral("Mink")), vb::Variant(QStringLiteral("mink")), false},
        {vb::Variant(QStringLiteral("a\r\nb")), vb::Variant(QStringLiteral("a\nb")), true},
        {vb::Variant(int32_t{2}), vb::Variant(QStringLiteral("2")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Render(c.a).toStdString() + " / " + Render(c.b).toStdString());
        EXPECT_EQ(dao::SameStoredValue(c.a, c.b), c.same);
        EXPECT_EQ(dao::SameStoredValue(c.b, c.a), c.same);
    }
}

class LoadedRowTest : public DaoTest {
protected:
    std::unique_ptr<dao::Recordset> Mallard()
    {
        return db->OpenRecordset(QStringLiteral("SELECT * FROM tblSpecies WHERE SpeciesID = 1"), dao::RecordsetType::Dynaset);
    }
    // Another program saves into the file.
    void OtherSaves(const char* sql)
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        RawExec(other, sql);
        sqlite3_close(other);
    }
};

TEST_F(LoadedRowTest, OnlyChangedColumnsAreWrittenAndTheOthersSaveSurvives)
{
    dao::LoadedRow loaded;
    {
        auto rs = Mallard();
        loaded.Remember(*rs, {QStringLiteral("Name"), QStringLiteral("Weight"), QStringLiteral("UnitsID")});
    }
    OtherSaves("UPDATE tblSpecies SET Name = 'Mallard duck', UnitsID = 3 WHERE SpeciesID = 1");
    auto rs = Mallard();
    rs->Edit();
    EXPECT_FALSE(loaded.Put(*rs, QStringLiteral("Name"), vb::Variant(QStringLiteral("Mallard"))));   // as read
    EXPECT_TRUE(loaded.Put(*rs, QStringLiteral("Weight"), vb::Variant(1.25)));                      // typed
    EXPECT_TRUE(loaded.Put(*rs, QStringLiteral("UnitsID"), vb::Variant(int32_t{1})));               // both: later wins
    EXPECT_TRUE(loaded.Put(*rs, QStringLiteral("Flag"), vb::Variant(int32_t{0})));                  // never read
    rs->Update();
    loaded.Stored();
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name, Weight, UnitsID, Flag FROM tblSpecies WHERE SpeciesID = 1")),
              QStringLiteral("Mallard duck|1.25|1|False"));

    // What was stored is what the row holds now: the next save writes nothing of it again.
    OtherSaves("UPDATE tblSpecies SET Weight = 2 WHERE SpeciesID = 1");
    auto again = Mallard();
    again->Edit();
    EXPECT_FALSE(loaded.Put(*again, QStringLiteral("Weight"), vb::Variant(1.25)));
    again->Update();
    EXPECT_EQ(Rows(QStringLiteral("SELECT Weight FROM tblSpecies WHERE SpeciesID = 1")), QStringLiteral("2"));
}

// A column is one column however its name is spelled: the window names it one way when it reads
// the row and another when it saves or forgets it.
TEST_F(LoadedRowTest, AColumnIsKnownWhateverTheCaseOfItsName)
{
    dao::LoadedRow loaded;
    auto rs = Mallard();
    loaded.Remember(*rs, {QStringLiteral("Name"), QStringLiteral("WEIGHT")});
    loaded.Remember(QStringLiteral("unitsid"), vb::Variant(int32_t{2}));
    for (const char* name : {"name", "NAME", "Name", "weight", "Weight", "UnitsID", "UNITSID"})
        EXPECT_TRUE(loaded.Knows(QString::fromLatin1(name))) << name;
    for (const char* name : {"Names", "Nam", "Flag", "IsModel"})
        EXPECT_FALSE(loaded.Knows(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(loaded.Changed(QStringLiteral("nAmE"), vb::Variant(QStringLiteral("Mallard"))));
    EXPECT_TRUE(loaded.Changed(QStringLiteral("nAmE"), vb::Variant(QStringLiteral("mallard")))) << "the value's case counts";
    EXPECT_FALSE(loaded.Changed(QStringLiteral("Weight"), vb::Variant(1.1)));
    rs->Edit();
    EXPECT_TRUE(loaded.Put(*rs, QStringLiteral("weight"), vb::Variant(1.5)));
    rs->Update();
    loaded.Stored();
    EXPECT_FALSE(loaded.Changed(QStringLiteral("WEIGHT"), vb::Variant(1.5))) << "stored under the name it was read with";
    loaded.Forget({QStringLiteral("NAME")});
    EXPECT_FALSE(loaded.Knows(QStringLiteral("Name")));
    EXPECT_TRUE(loaded.Knows(QStringLiteral("weight")));
}

TEST_F(LoadedRowTest, ARefusedUpdateKeepsWhatWasRead)
{
    dao::LoadedRow loaded;
    {
        auto rs = Mallard();
        loaded.Remember(*rs, {QStringLiteral("Weight")});
    }
    OtherSaves("CREATE TRIGGER refuse BEFORE UPDATE ON tblSpecies BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto rs = Mallard();
    rs->Edit();
    EXPECT_TRUE(loaded.Put(*rs, QStringLiteral("Weight"), vb::Variant(3.5)));
    EXPECT_NE(ErrorOf([&] { rs->Update(); }), 0);
    loaded.Discard();
    loaded.Stored();
    // Still a change against the row as read: the next save writes it.
    EXPECT_TRUE(loaded.Changed(QStringLiteral("Weight"), vb::Variant(3.5)));
    EXPECT_FALSE(loaded.Changed(QStringLiteral("Weight"), vb::Variant(1.1)));
    loaded.Forget({QStringLiteral("Weight")});
    EXPECT_TRUE(loaded.Changed(QStringLiteral("Weight"), vb::Variant(1.1)));
}

TEST_F(LoadedRowTest, EditChangedComparesWithTheRowItsRecordsetHolds)
{
    auto rs = Mallard();
    ASSERT_EQ(rs->Fields(QStringLiteral("Name")).Value().text(), QStringLiteral("Mallard"));   // shown
    OtherSaves("UPDATE tblSpecies SET Name = 'Mallard duck' WHERE SpeciesID = 1");
    dao::LoadedRow::EditChanged(*rs, {{QStringLiteral("Name"), vb::Variant(QStringLiteral("Mallard"))},
                                      {QStringLiteral("Weight"), vb::Variant(1.5)}});
    rs->Update();
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name, Weight FROM tblSpecies WHERE SpeciesID = 1")), QStringLiteral("Mallard duck|1.5"));
}

// What another connection stored since the row was read is found column by column: only a
// column this save changes too, to another value than the stored one.
TEST_F(LoadedRowTest, ChangedInFileFindsOnlyTheColumnsBothChanged)
{
    dao::LoadedRow loaded;
    {
        auto rs = Mallard();
        loaded.Remember(*rs, {QStringLiteral("Name"), QStringLiteral("Weight"), QStringLiteral("UnitsID")});
    }
    OtherSaves("UPDATE tblSpecies SET Name = 'Mallard duck', Weight = 2, UnitsID = 3 WHERE SpeciesID = 1");
    auto rs = Mallard();
    const dao::ColumnValues values = {
        {QStringLiteral("Name"), vb::Variant(QStringLiteral("Teal"))},   // both changed: found
        {QStringLiteral("Weight"), vb::Variant(1.1)},                   // as read: the other's stays
        {QStringLiteral("UnitsID"), vb::Variant(int32_t{3})},            // both made it 3: nothing lost
        {QStringLiteral("Flag"), vb::Variant(int32_t{0})},               // never read: written whole
    };
    rs->Edit();   // an edit begun on the row does not hide the row as the file holds it
    const std::vector<dao::StoredChange> changes = loaded.ChangedInFile(*rs, values);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].column, QStringLiteral("Name"));
    EXPECT_EQ(Render(changes[0].stored), QStringLiteral("Mallard duck"));
    EXPECT_EQ(Render(changes[0].yours), QStringLiteral("Teal"));
}

// A record set kept open while its row is shown (a data control's): the edit is compared with
// the row as the file holds it now, read by the row's key.
class EditChangedInFileTest : public LoadedRowTest {
protected:
    // The other program stores a name and a weight while `rs` shows the Mallard; this window then
    // sets a name and a unit in its edit.
    std::vector<dao::StoredChange> BothSave(dao::Recordset& rs)
    {
        OtherSaves("UPDATE tblSpecies SET Name = 'Mallard duck', Weight = 2 WHERE SpeciesID = 1");
        rs.Edit();
        rs.Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Teal")));
        rs.Fields(QStringLiteral("UnitsID")).setValue(vb::Variant(int32_t{3}));
        return dao::LoadedRow::EditChangedInFile(rs);
    }
    QString Stored() { return Rows(QStringLiteral("SELECT Name, Weight, UnitsID FROM tblSpecies WHERE SpeciesID = 1")); }
};

TEST_F(EditChangedInFileTest, KeepingTheValueSetWritesItAndTheOthersColumnsStay)
{
    auto rs = Mallard();
    const std::vector<dao::StoredChange> changes = BothSave(*rs);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].column, QStringLiteral("Name"));
    EXPECT_EQ(Render(changes[0].stored), QStringLiteral("Mallard duck"));
    rs->Update();
    EXPECT_EQ(Stored(), QStringLiteral("Teal|2|3"));
    // Stored now as this save wrote it: the next edit finds nothing.
    rs->Edit();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Teal duck")));
    EXPECT_TRUE(dao::LoadedRow::EditChangedInFile(*rs).empty());
    rs->CancelUpdate();
}

TEST_F(EditChangedInFileTest, TakingTheStoredValueWritesNothingOfItAndTheRowShowsIt)
{
    auto rs = Mallard();
    const std::vector<dao::StoredChange> changes = BothSave(*rs);
    ASSERT_EQ(changes.size(), 1u);
    dao::LoadedRow::TakeStoredInEdit(*rs, changes[0]);
    EXPECT_EQ(Render(rs->Fields(QStringLiteral("Name")).Value()), QStringLiteral("Mallard duck"));
    rs->Update();
    EXPECT_EQ(Stored(), QStringLiteral("Mallard duck|2|3"));   // the unit this window set is stored
    EXPECT_EQ(Render(rs->Fields(QStringLiteral("Name")).Value()), QStringLiteral("Mallard duck"));
    // The row as held is the stored one: a later edit of the name is this window's own change.
    OtherSaves("UPDATE tblSpecies SET Weight = 3 WHERE SpeciesID = 1");
    rs->Edit();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Teal")));
    EXPECT_TRUE(dao::LoadedRow::EditChangedInFile(*rs).empty());
    rs->Update();
    EXPECT_EQ(Stored(), QStringLiteral("Teal|3|3"));
}

TEST_F(EditChangedInFileTest, NothingIsFoundForANewRowOrARowGoneOrAnEditOfTheSameValue)
{
    auto rs = Mallard();
    rs->AddNew();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Teal")));
    EXPECT_TRUE(dao::LoadedRow::EditChangedInFile(*rs).empty());
    rs->CancelUpdate();

    OtherSaves("UPDATE tblSpecies SET Name = 'Teal' WHERE SpeciesID = 1");
    rs->Edit();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Teal")));
    EXPECT_TRUE(dao::LoadedRow::EditChangedInFile(*rs).empty());
    rs->CancelUpdate();

    OtherSaves("DELETE FROM tblSpecies WHERE SpeciesID = 1");
    rs->Edit();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Wigeon")));
    EXPECT_TRUE(dao::LoadedRow::EditChangedInFile(*rs).empty());
    EXPECT_NE(ErrorOf([&] { rs->Update(); }), 0);   // the update says the row is gone
}

// A column set to the value the record set read was left alone: it leaves the edit, so that
// another program's save of it stays, while the columns changed are written.
TEST_F(EditChangedInFileTest, AColumnSetToTheValueReadIsNotWritten)
{
    auto rs = Mallard();
    OtherSaves("UPDATE tblSpecies SET Name = 'Mallard duck', Weight = 2 WHERE SpeciesID = 1");
    rs->Edit();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Mallard")));
    rs->Fields(QStringLiteral("Weight")).setValue(vb::Variant(1.1f));
    rs->Fields(QStringLiteral("UnitsID")).setValue(vb::Variant(int32_t{3}));
    dao::LoadedRow::LeaveUnchangedOutOfEdit(*rs);
    EXPECT_TRUE(dao::LoadedRow::EditChangedInFile(*rs).empty());
    rs->Update();
    EXPECT_EQ(Stored(), QStringLiteral("Mallard duck|2|3"));
}

// The update checks, under the file's write lock, that the file still holds what the record set
// holds in each column set: a save that came since is returned and nothing is written (the edit
// stays); once the user answered about the value stored now, the update goes through.
TEST_F(EditChangedInFileTest, TheUpdateWritesOnlyWhileTheFileHoldsWhatWasAnsweredAbout)
{
    auto rs = Mallard();
    std::vector<dao::StoredChange> changes = BothSave(*rs);
    ASSERT_EQ(changes.size(), 1u);
    dao::LoadedRow::KeepYoursInEdit(*rs, changes[0]);   // Yes, on "Mallard duck"
    OtherSaves("UPDATE tblSpecies SET Name = 'Mallard drake' WHERE SpeciesID = 1");
    changes = dao::LoadedRow::UpdateUnlessChangedInFile(*rs);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(Render(changes[0].stored), QStringLiteral("Mallard drake"));
    EXPECT_EQ(Stored(), QStringLiteral("Mallard drake|2|2"));
    EXPECT_EQ(rs->editMode(), dao::EditMode::InProgress);

    dao::LoadedRow::KeepYoursInEdit(*rs, changes[0]);   // Yes again, on "Mallard drake"
    EXPECT_TRUE(dao::LoadedRow::UpdateUnlessChangedInFile(*rs).empty());
    EXPECT_EQ(Stored(), QStringLiteral("Teal|2|3"));
    EXPECT_EQ(rs->editMode(), dao::EditMode::None);
    // The transaction is over: another program writes at once.
    OtherSaves("UPDATE tblSpecies SET Weight = 4 WHERE SpeciesID = 1");
    EXPECT_EQ(Stored(), QStringLiteral("Teal|4|3"));
}

// An answer may come long after its question: the value taken is the one the file holds by then.
TEST_F(EditChangedInFileTest, TheValueTakenIsTheOneStoredWhenTheAnswerCame)
{
    auto rs = Mallard();
    const std::vector<dao::StoredChange> changes = BothSave(*rs);
    ASSERT_EQ(changes.size(), 1u);
    OtherSaves("UPDATE tblSpecies SET Name = 'Mallard drake' WHERE SpeciesID = 1");
    dao::LoadedRow::TakeStoredInEdit(*rs, changes[0]);
    EXPECT_EQ(Render(rs->Fields(QStringLiteral("Name")).Value()), QStringLiteral("Mallard drake"));
    EXPECT_TRUE(dao::LoadedRow::UpdateUnlessChangedInFile(*rs).empty());
    EXPECT_EQ(Stored(), QStringLiteral("Mallard drake|2|3"));
    EXPECT_EQ(Render(rs->Fields(QStringLiteral("Name")).Value()), QStringLiteral("Mallard drake"));
}

} // namespace
