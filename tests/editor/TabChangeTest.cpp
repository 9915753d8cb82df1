// What a tab change of the scenario editor stores: the diet texts typed on the Diet tab are in
// the row right after the tab changed, before any Save or Close, and nothing else changed.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "support/RowsBefore.h"

namespace editortest {
namespace {

class TabChangeTest : public EditorTest {};

TEST_F(TabChangeTest, DietTextsTypedAreInTheRowAsSoonAsTheTabChanges)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = 6 WHERE ScenarioID = %1").arg(id));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    const struct {
        const char* box;
        int index;
        const char* typed;
        const char* column;
    } boxes[] = {{"txtDietSeason", -1, "Winter", "DietSeason"},
                 {"txtDietSex", -1, "Female", "DietSex"},
                 {"txtDietHabitat", -1, "River", "DietHabitat"},
                 {"txtNotes", frmTOV::NoteDiet, "fish in winter", "DietComments"}};
    for (const auto& b : boxes)
        Type(QString::fromLatin1(b.box), b.index, QString::fromLatin1(b.typed));
    tovtest::RowsBefore before(db);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    QStringList changed;
    for (const auto& b : boxes) {
        EXPECT_EQ(Wildlife(id, b.column), QString::fromLatin1(b.typed)) << b.column;
        changed << QString::fromLatin1(b.column);
    }
    QStringList columns = before.ChangedColumns(QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID = %1").arg(id));
    columns.sort();
    changed.sort();
    EXPECT_EQ(columns, changed);
    EXPECT_TRUE(before.UnchangedBut({{"tblWildlife", QStringLiteral("ScenarioID = %1").arg(id)}}));
}

} // namespace
} // namespace editortest
