// A data-entry window that stores the typed values before its reference picker opens stores
// them before the picker shows, not after it closes: the row is read while the picker is open
// (the picker and its editor work on the row as stored).
#include "DataEntryFixture.h"

#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "shell/frmSelect_Reference.h"

#include <functional>

namespace {

using detest::DataEntryTest;

class PickerAfterSaveTest : public DataEntryTest {};

TEST_F(PickerAfterSaveTest, TheTypedValuesAreInTheRowWhileTheReferencePickerIsOpen)
{
    const struct {
        const char* name;
        std::function<DataEntryFrame&()> window;
        int row;
        const char* box;
        const char* typed;
        const char* column;
    } cases[] = {
        {"AE", [] () -> DataEntryFrame& { return forms::Default<frmDE_AE>(); }, 901, "txtConsumerName", "Heron",
         "ConsumerName"},
        {"IntakeModel", [] () -> DataEntryFrame& { return forms::Default<frmDE_IntakeModel>(); }, 903, "txt_a", "0.0625",
         "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataEntryFrame& w = c.window();
        w.Filter(c.row, QStringLiteral("Write"), w.design().table, w.design().keyField, c.row);
        w.Show(forms::vbModeless);
        ui.typeInto(w, QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                .arg(QLatin1String(c.column), w.design().table, w.design().keyField)
                                .arg(c.row);
        QString whilePicking;
        ui.onModal("frmSelect_Reference", [this, sql, &whilePicking](forms::Form& f) {
            whilePicking = value(sql);
            f.Unload();
        });
        ASSERT_TRUE(ui.click(w, "cmdReference"));
        EXPECT_EQ(whilePicking, QString::fromLatin1(c.typed));
        EXPECT_EQ(ui.modalShows().back(), "frmSelect_Reference");
        w.Unload();
    }
}

} // namespace
