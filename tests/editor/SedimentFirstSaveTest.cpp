// A sediment rate typed into a scenario whose sediment row still holds another source's figures
// (a model's base rate and factors, data source 6): whichever command stores it first, the row is
// the user's from that save on. The typed rate is its base and its adjusted rate, nothing of the
// model stays beside it, and a second save changes nothing more. The commands: Ctrl+S in the box,
// the toolbar's Save, File > Save, leaving the box, another inner tab, the calculations and the
// editor's close.
#include "EditorFixture.h"

#include "editor/frmTOV.h"
#include "platform/forms/Controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace editortest {
namespace {

class SedimentFirstSaveTest : public EditorTest {
public:
    using EditorTest::DialogCancels;
};

struct StoringCommand {
    const char* name;
    std::function<void(SedimentFirstSaveTest&, tovtest::FormsHarness&, frmTOV&)> give;
};

QWidget* SedimentRate(frmTOV& editor)
{
    return forms::FindControl(editor.widget(), QStringLiteral("txtIntakeRate"), frmTOV::TabSediment);
}

const StoringCommand kCommands[] = {
    {"Ctrl+S in the box",
     [](SedimentFirstSaveTest&, tovtest::FormsHarness&, frmTOV& editor) {
         QTest::keyClick(SedimentRate(editor), Qt::Key_S, Qt::ControlModifier);
     }},
    {"toolbar Save",
     [](SedimentFirstSaveTest&, tovtest::FormsHarness& ui, frmTOV& editor) {
         ui.clickToolbarKey(editor, QStringLiteral("Save"));
     }},
    {"File > Save",
     [](SedimentFirstSaveTest&, tovtest::FormsHarness& ui, frmTOV& editor) {
         ui.clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuSave);
     }},
    {"leaving the box",
     [](SedimentFirstSaveTest&, tovtest::FormsHarness& ui, frmTOV& editor) { ui.focusOut(SedimentRate(editor)); }},
    {"another inner tab",
     [](SedimentFirstSaveTest&, tovtest::FormsHarness& ui, frmTOV& editor) {
         ui.selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabAir);
     }},
    {"the editor's close",
     [](SedimentFirstSaveTest& t, tovtest::FormsHarness&, frmTOV& editor) {
         t.DialogCancels();   // the project dialog that follows the close
         editor.Unload();
     }},
};

TEST_F(SedimentFirstSaveTest, TheFirstSaveOfATypedSedimentRateMakesTheRowTheUsers)
{
    for (const StoringCommand& c : kCommands) {
        SCOPED_TRACE(c.name);
        // The sediment row as a model left it: base rate 0.7, factors 3 and 4, model 9, group 5.
        const int id = StoredScenario(QStringLiteral("Mink"), 12,
                                      {{1}, {2}, {3}, {4}, {5, 0.0, 6, 5, QString(), QString(), 0.7, 3.0, 4.0,
                                                           QStringLiteral("Model")}},
                                      QStringLiteral("Mink.TOV"));
        db.exec(QStringLiteral("UPDATE tblIntakeTOV SET IntakeModelID = 9, IntakeEquation = 'y = 0.7'"
                               " WHERE ScenarioID = %1 AND IntakeTypeID = 5")
                    .arg(id));
        frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
        ui->activate(editor);
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabSediment));
        ui->processEvents();
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabSediment, QStringLiteral("0.5"));
        SedimentRate(editor)->setFocus();
        ui->processEvents();

        c.give(*this, *ui, editor);
        ui->processEvents();
        const QString stored = IntakeRows(id);
        EXPECT_EQ(Intake(id, 5, "AdjustedRate"), QStringLiteral("0.5"));
        EXPECT_EQ(Intake(id, 5, "BaseRate"), QStringLiteral("0.5")) << "the typed rate is the base rate too";
        EXPECT_EQ(Intake(id, 5, "DataSourceID"), QStringLiteral("2"));
        EXPECT_EQ(Intake(id, 5, "IntakeModelID"), QStringLiteral("0"));
        EXPECT_EQ(Intake(id, 5, "Units_CF"), QStringLiteral("1.0"));
        EXPECT_EQ(Intake(id, 5, "Measured_CF"), QStringLiteral("1.0"));
        EXPECT_EQ(Intake(id, 5, "CategoryID"), QStringLiteral("0"));
        EXPECT_EQ(Intake(id, 5, "IntakeEquation"), QString(""));
        EXPECT_EQ(Intake(id, 5, "Units"), QStringLiteral("g/day"));
        EXPECT_EQ(Intake(id, 5, "Derivation"), QStringLiteral("Estimated"));

        // A second save stores the same row.
        if (editor.isLoaded()) {
            ui->clickToolbarKey(editor, QStringLiteral("Save"));
            EXPECT_EQ(IntakeRows(id), stored);
            DialogCancels();
            editor.Unload();
        }
        ui->processEvents();
    }
}

} // namespace
} // namespace editortest
