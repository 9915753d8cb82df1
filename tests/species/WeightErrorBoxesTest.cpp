// The body-weight window reports the errors of its load and of its toolbar in its own box:
// number TAB description "Error found in routine " and the routine, critical icon, titled
// "System Developer Message"; the window stays open.
#include "DataEntryFixture.h"

#include "app/Globals.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "species/frmDE_Weight.h"

#include <cstring>
#include <functional>

namespace speciestest {
namespace {

class WeightErrorBoxesTest : public SpeciesTest {};

TEST_F(WeightErrorBoxesTest, LoadAndToolbarErrorsShowTheWindowsOwnBox)
{
    const struct {
        const char* name;
        const char* fault;
        std::function<void()> act;
        const char* number;
        const char* description;   // nullptr: the database's own text
        const char* routine;
    } cases[] = {
        // The file refuses the new row (full, or held by another program).
        {"New", "CREATE TRIGGER full BEFORE INSERT ON tblWeight BEGIN SELECT RAISE(ABORT, 'The disk is full.'); END",
         [this] { ui->clickToolbarKey(Weight(12, "Write"), "New"); }, "3019", "The disk is full.", "frmDE_Weight.TB_MDI"},
        // The reference texts' saved query is missing: the weight list cannot be read.
        {"load", "DROP VIEW qryReference", [this] { Weight(12, "Write"); }, "3078", nullptr, "frmDE_Weight.FormLoad"},
    };
    const int weights = Count("SELECT count(*) FROM tblWeight");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec(QString::fromUtf8(c.fault));
        ui->expectBoxStartingWith(QString::fromUtf8(c.number) + "\t", forms::vbCritical);
        c.act();
        ASSERT_FALSE(ui->boxes().empty());
        const forms::MsgBoxRequest& box = ui->boxes().back();
        const QString end = QStringLiteral("Error found in routine ") + QString::fromUtf8(c.routine);
        EXPECT_TRUE(box.prompt.endsWith(end)) << box.prompt.toStdString();
        const QString description = box.prompt.mid(static_cast<qsizetype>(std::strlen(c.number)) + 1).chopped(end.size());
        if (c.description) {
            EXPECT_EQ(description, QString::fromUtf8(c.description));
        } else {
            EXPECT_FALSE(description.isEmpty());
        }
        EXPECT_EQ(box.title, "System Developer Message");
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_TRUE(forms::Default<frmDE_Weight>().isLoaded());
        forms::Default<frmDE_Weight>().Unload();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM tblWeight"), weights);
}

} // namespace
} // namespace speciestest
