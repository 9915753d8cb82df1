// A full disk under species data entry: a save the disk has no room for says so plainly
// ("Not enough space on disk."), once, in no developer's box, and stores nothing; once there is
// room, the same Save stores what the boxes still show.
#include "DataEntryFixture.h"

#include "app/AppInit.h"
#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "species/frmDE_Species.h"

#include <QLineEdit>
#include <functional>
#include <sqlite3.h>

namespace speciestest {
namespace {

using Tab = frmDE_Species;
const QString kDiskFull = QStringLiteral("Not enough space on disk.");

class SpeciesDiskFullTest : public SpeciesTest {
protected:
    void SetUp() override
    {
        SpeciesTest::SetUp();
        AppInit::InstallErrorBoxes();
    }
    void TearDown() override
    {
        Room(true);
        forms::setErrorReporter(nullptr);
        SpeciesTest::TearDown();
    }
    // The program's database file may grow no further (as on a full disk), or again may.
    void Room(bool room)
    {
        if (!gDB)
            return;
        sqlite3* h = gDB->handle();
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(h, "PRAGMA page_count", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const int pages = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        const QByteArray sql = "PRAGMA max_page_count = " + QByteArray::number(room ? 1073741823 : pages);
        ASSERT_EQ(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    int Said() const
    {
        int n = 0;
        for (const forms::MsgBoxRequest& box : ui->boxes())
            n += box.prompt.contains(kDiskFull) ? 1 : 0;
        return n;
    }
};

// Too long to fit the pages the file has.
const QString kLong = QString(20000, QLatin1Char('x'));

TEST_F(SpeciesDiskFullTest, ASaveTheDiskHasNoRoomForSaysSoPlainlyOnceAndStoresNothing)
{
    auto& w = Open(12);
    const QString before = Row("tblSpecies", "SpeciesID = 12");
    ui->typeInto(w.txtCommon, kLong);
    Room(false);
    ui->expectBox(kDiskFull, forms::vbCritical);
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(Said(), 1);
    EXPECT_NE(ui->boxes().back().title, QStringLiteral("System Developer Message"));
    EXPECT_EQ(Row("tblSpecies", "SpeciesID = 12"), before);
    EXPECT_TRUE(w.isLoaded());

    // Room again: the same Save stores what the box still shows.
    Room(true);
    ASSERT_TRUE(ui->clickToolbarKey(w, "Save"));
    EXPECT_EQ(Said(), 1);
    EXPECT_EQ(Scalar("SELECT length(Common) FROM tblSpecies WHERE SpeciesID = 12"), "20000");
}

} // namespace
} // namespace speciestest
