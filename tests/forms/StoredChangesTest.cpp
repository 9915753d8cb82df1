// A save through a remembered row, after another program stored some of its columns: one question
// per field, however many of its columns both changed, and the answer goes for every column of
// the field the save writes (a row never mixes two choices). One save's answers go on to its next
// row; a row that is gone is left alone.
#include "dao/DaoFixture.h"
#include "platform/dao/LoadedRow.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/StoredChanges.h"
#include "support/FormsHarness.h"
#include "support/StoredChangeQuestion.h"

#include <QStringList>

using namespace daotest;

namespace {

// The question about the species' name the other program stored.
const QString kQuestion =
    tovtest::StoredChangeQuestion(QStringLiteral("Species"), QStringLiteral("Mallard duck"), QStringLiteral("Teal"));

class StoredChangesTest : public DaoTest {
protected:
    std::unique_ptr<dao::Recordset> Species(int id)
    {
        return db->OpenRecordset(QStringLiteral("SELECT * FROM tblSpecies WHERE SpeciesID = %1").arg(id),
                                 dao::RecordsetType::Dynaset);
    }
    dao::LoadedRow Read(int id)
    {
        auto rs = Species(id);
        return dao::LoadedRow(*rs, {QStringLiteral("Name"), QStringLiteral("Weight"), QStringLiteral("UnitsID")});
    }
    void OtherSaves(const QString& sql)
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        RawExec(other, sql.toUtf8().constData());
        sqlite3_close(other);
    }
    // The species' name, weight and units are one field; every other column is a field of its own.
    forms::StoredChangeFields Fields()
    {
        return {[](const QString& column) {
                    const QStringList species = {QStringLiteral("Name"), QStringLiteral("Weight"),
                                                 QStringLiteral("UnitsID")};
                    return species.contains(column) ? QStringLiteral("Species") : column;
                },
                [this](const QString& column, const vb::Variant& stored) { taken << column + u'=' + Render(stored); }};
    }
    static QString Columns(const dao::ColumnValues& values)
    {
        QStringList columns;
        for (const auto& [column, value] : values)
            columns << column;
        return columns.join(u',');
    }

    tovtest::FormsHarness ui;
    QStringList taken;
};

TEST_F(StoredChangesTest, AFieldIsAskedAboutOnceAndTheAnswerGoesForEveryColumnOfIt)
{
    const struct {
        int answer;
        const char* written;   // values left to write
        const char* taken;
        const char* row;       // Name|Weight|UnitsID|Flag after the write
    } cases[] = {
        {forms::vbYes, "Name,Weight,UnitsID,Flag", "", "Teal|1.5|1|False"},
        // The units only this save changed are taken too: the stored weight keeps its own units.
        {forms::vbNo, "Flag", "Name=Mallard duck;Weight=2.2;UnitsID=2", "Mallard duck|2.2|2|False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        OtherSaves(QStringLiteral("UPDATE tblSpecies SET Name = 'Mallard', Weight = 1.1, UnitsID = 2, Flag = -1"
                                  " WHERE SpeciesID = 1"));
        dao::LoadedRow loaded = Read(1);
        taken.clear();
        OtherSaves(QStringLiteral("UPDATE tblSpecies SET Name = 'Mallard duck', Weight = 2.2 WHERE SpeciesID = 1"));
        dao::ColumnValues values = {
            {QStringLiteral("Name"), vb::Variant(QStringLiteral("Teal"))},
            {QStringLiteral("Weight"), vb::Variant(1.5)},
            {QStringLiteral("UnitsID"), vb::Variant(int32_t{1})},
            {QStringLiteral("Flag"), vb::Variant(int32_t{0})},
        };
        ui.expectBox(kQuestion, forms::vbQuestion, c.answer);
        forms::StoredChangeAnswers answers;
        auto rs = Species(1);
        EXPECT_EQ(forms::SettleStoredChanges(loaded, *rs, values, Fields(), answers), c.answer == forms::vbNo);
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(Columns(values), QString::fromLatin1(c.written));
        EXPECT_EQ(taken.join(u';'), QString::fromLatin1(c.taken));
        loaded.Write(*rs, values);
        EXPECT_EQ(Rows(QStringLiteral("SELECT Name, Weight, UnitsID, Flag FROM tblSpecies WHERE SpeciesID = 1")),
                  QString::fromLatin1(c.row));
        // Answered: the stored row is what the next save compares with, so it asks nothing more.
        dao::ColumnValues again = {{QStringLiteral("Name"), vb::Variant(QStringLiteral("Teal"))}};
        forms::StoredChangeAnswers fresh;
        auto next = Species(1);
        forms::SettleStoredChanges(loaded, *next, again, Fields(), fresh);
        EXPECT_TRUE(fresh.isEmpty());
    }
}

TEST_F(StoredChangesTest, OneSavesAnswerGoesOnToItsNextRowAndARowThatIsGoneIsLeftAlone)
{
    dao::LoadedRow first = Read(1);
    dao::LoadedRow second = Read(2);
    dao::LoadedRow gone = Read(3);
    OtherSaves(QStringLiteral("UPDATE tblSpecies SET Name = 'Mallard duck' WHERE SpeciesID = 1;"
                              "DELETE FROM tblSpecies WHERE SpeciesID = 3"));
    forms::StoredChangeAnswers answers;
    ui.expectBox(kQuestion, forms::vbQuestion, forms::vbNo);
    dao::ColumnValues values = {{QStringLiteral("Name"), vb::Variant(QStringLiteral("Teal"))}};
    auto rs = Species(1);
    EXPECT_TRUE(forms::SettleStoredChanges(first, *rs, values, Fields(), answers));

    // The next row's name, which no one else changed, is taken without a second question.
    dao::ColumnValues next = {{QStringLiteral("Name"), vb::Variant(QStringLiteral("Teal"))},
                              {QStringLiteral("Flag"), vb::Variant(int32_t{0})}};
    auto robin = Species(2);
    EXPECT_TRUE(forms::SettleStoredChanges(second, *robin, next, Fields(), answers));
    EXPECT_EQ(Columns(next), QStringLiteral("Flag"));

    dao::ColumnValues none = {{QStringLiteral("Name"), vb::Variant(QStringLiteral("Teal"))}};
    auto finch = Species(3);
    EXPECT_FALSE(forms::SettleStoredChanges(gone, *finch, none, Fields(), answers));
    EXPECT_EQ(Columns(none), QStringLiteral("Name"));
    EXPECT_EQ(taken.join(u';'), QStringLiteral("Name=Mallard duck;Name=american robin"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

} // namespace
