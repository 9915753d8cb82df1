// The reference picker and the reference editor write one row: Select puts the chosen source into
// the caller's row (its ReferenceID alone), and the editor's Save the typed text into its source;
// every other row of the file (the other sources, the neighbour rows of the caller's table, the
// sample data) stays as it was.
#include "DataEntryFixture.h"

#include "platform/forms/Grid.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmSelect_Reference.h"
#include "support/RowsBefore.h"

namespace {

using detest::DataEntryTest;
using tovtest::RowsBefore;

class ReferenceNeighboursTest : public DataEntryTest {};

TEST_F(ReferenceNeighboursTest, TheReferencePickersSelectWritesTheCallersReferenceOnly)
{
    const struct {
        const char* table;
        const char* key;
        int row;
    } cases[] = {{"tblAE", "AEID", 901}, {"tblGrossEnergy", "GrossEnergyID", 901}, {"tblSoilIngestion", "SoilIngestionID", 901}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString where = QStringLiteral("%1 = %2").arg(QLatin1String(c.key)).arg(c.row);
        // The caller's row is first pointed at source 901, so a Select that takes effect has to
        // replace it with 902. This runs before the snapshot, so the setup itself does not count
        // as a change.
        db.exec(QStringLiteral("UPDATE %1 SET ReferenceID = 901 WHERE %2").arg(QLatin1String(c.table), where));
        RowsBefore before(db);
        auto& picker = forms::Default<frmSelect_Reference>();
        picker.Filter(c.row, "Read", QString::fromLatin1(c.table), QString::fromLatin1(c.key), 901);
        // The handler runs while the modal picker is shown. It makes the grid row whose first cell
        // is 902 current, then clicks Select, which must end the modal show so that Show below
        // returns.
        ui.onModal("frmSelect_Reference", [this](forms::Form& w) {
            auto* list = ctl<forms::Grid>(w, "ssCmbSearch");
            // If no listed row holds 902, the current row stays as it was, and the ReferenceID
            // check below fails rather than this loop.
            for (int row = 0; row < list->Rows(); ++row)
                if (list->CellText(row, 0).toInt() == 902)
                    list->setCurrentRow(row);
            EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
        });
        picker.Show(forms::vbModal);
        EXPECT_EQ(value(QStringLiteral("SELECT ReferenceID FROM %1 WHERE %2").arg(QLatin1String(c.table), where)), "902");
        // ChangedColumns compares the caller's row with the snapshot; only ReferenceID may differ,
        // e.g. the row's other columns must keep their values.
        EXPECT_EQ(before.ChangedColumns(QString::fromLatin1(c.table), where), QStringList{"ReferenceID"});
        // Every other row in the snapshot, including the neighbour rows and the other sources,
        // must match what was taken before Select.
        EXPECT_TRUE(before.UnchangedBut({{QString::fromLatin1(c.table), where}}));
    }
}

TEST_F(ReferenceNeighboursTest, TheReferenceEditorsSaveWritesTheTypedBoxsColumnOnly)
{
    const struct {
        int box;
        const char* typed;
        const char* column;
    } boxes[] = {{frmDE_Reference::TxtAuthor, "Nagy, K. A.", "fldRef_Author"},
                 {frmDE_Reference::TxtSource, "Ecol. Monogr. 57", "fldRef_Source"},
                 {frmDE_Reference::TxtTitle, "Field metabolic rate of mammals", "fldRef_Title"},
                 {frmDE_Reference::TxtYear, "1988", "fldRef_Year"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.column);
        auto& editor = forms::Default<frmDE_Reference>();
        editor.Filter(901, "Read", QString(), QString());
        editor.Show(forms::vbModeless);
        // The snapshot is taken after Show, and each round after the previous round's Save, so
        // earlier cases' stored text is not counted as this case's change.
        RowsBefore before(db);
        ui.typeInto(editor.field(b.box), QString::fromLatin1(b.typed));
        ASSERT_TRUE(ui.clickToolbarKey(editor, "Save"));
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM tblReferences WHERE ReferenceID = 901").arg(QLatin1String(b.column))),
                  QString::fromLatin1(b.typed));
        // Only the one typed box's column may differ, even though the editor holds every field of
        // source 901.
        EXPECT_EQ(before.ChangedColumns("tblReferences", "ReferenceID = 901"), QStringList{QString::fromLatin1(b.column)});
        EXPECT_TRUE(before.UnchangedBut({{"tblReferences", "ReferenceID = 901"}}));
        // The editor is unloaded each round, so the next case opens it again through Filter and
        // Show.
        editor.Unload();
    }
}

} // namespace
