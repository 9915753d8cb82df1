// The user's path through a data source, in the program started on the sample database: a gross
// energy row opened from Data Entry > Gross Energy, its wet statistics edited, a vetted source
// typed there and answered No (the row keeps its own source), then picked and answered Yes: the
// row comes back vetted and locked, its source with it.
#include "WalkthroughSteps.h"

#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmSelect_GE.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace walktest;

const QString kAsked = QStringLiteral("Rows marked Reviewed literature can no longer be changed. Mark this row as Reviewed literature?");

class VettedSourceWalkthrough : public ScenarioSteps {};

TEST_F(VettedSourceWalkthrough, AGrossEnergyRowKeepsItsSourceUntilTheUserAnswersYes)
{
    StartAsKnownUser(QStringLiteral("ann"));
    const size_t boxesBefore = ui.boxes().size();
    ASSERT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblGrossEnergy WHERE GrossEnergyID = 1")), QStringLiteral("1"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuGE")));
    ui.processEvents();
    auto& list = forms::Default<frmSelect_GE>();
    ASSERT_TRUE(list.isVisible());
    forms::Grid* grid = list.listGrid();
    int row = 0;
    while (row < grid->Rows() && grid->CellText(row, 1) != QStringLiteral("Earthworms") && grid->CellText(row, 0) != QStringLiteral("Earthworms"))
        ++row;
    ASSERT_LT(row, grid->Rows());
    grid->setCurrentRow(row);

    bool edited = false;
    ui.onModal(QStringLiteral("frmDE_GE"), [this, &edited](forms::Form& f) {
        auto& window = static_cast<frmDE_GE&>(f);
        QWidget* wet = ui.control(window, QStringLiteral("cmdMeasurement"), frmDE_GE::Wet);
        ASSERT_NE(wet, nullptr);
        EXPECT_TRUE(wet->isEnabled());

        // The wet statistics: a new mean, and the vetted source typed over the row's; No.
        ui.onModal(QStringLiteral("frmDE_Measurement"), [this](forms::Form& e) {
            auto& editor = static_cast<frmDE_Measurement&>(e);
            forms::DataCombo* source = editor.dataSource();
            EXPECT_EQ(source->Text(), QStringLiteral("Published literature"));
            EXPECT_FALSE(forms::isLocked(source));
            ui.typeInto(editor.txtFields(frmDE_Measurement::TxtMean), QStringLiteral("0.81"));
            ui.expectBox(kAsked, forms::vbQuestion, forms::vbNo);
            source->lineEdit()->selectAll();
            QTest::keyClicks(source->lineEdit(), QStringLiteral("Reviewed literature"));
            ui.focusOut(source);
            EXPECT_EQ(ui.pendingBoxes(), 0);
            EXPECT_EQ(source->Text(), QStringLiteral("Published literature"));
            ui.clickToolbarKey(editor, QStringLiteral("Select"));
        });
        ASSERT_TRUE(ui.click(wet));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID || '|' || WET_WT_KCALG FROM tblGrossEnergy WHERE GrossEnergyID = 1")),
                  QStringLiteral("1|0.81"));
        EXPECT_TRUE(forms::toolbarKeyVisible(window.toolbar(), QStringLiteral("Save")));

        // Again, the vetted source picked from the list; Yes: the row is reference data now.
        ui.onModal(QStringLiteral("frmDE_Measurement"), [this](forms::Form& e) {
            auto& editor = static_cast<frmDE_Measurement&>(e);
            ui.expectBox(kAsked, forms::vbQuestion, forms::vbYes);
            EXPECT_TRUE(ui.choose(editor.dataSource(), QStringLiteral("Reviewed literature")));
            EXPECT_EQ(ui.pendingBoxes(), 0);
            ui.clickToolbarKey(editor, QStringLiteral("Select"));
        });
        ASSERT_TRUE(ui.click(wet));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID FROM tblGrossEnergy WHERE GrossEnergyID = 1")), QStringLiteral("4"));
        // The row shown again after the editor closed: vetted, locked, its source with it.
        EXPECT_EQ(window.dataSource()->Text(), QStringLiteral("Reviewed literature"));
        EXPECT_TRUE(forms::isLocked(window.dataSource()));
        EXPECT_FALSE(forms::toolbarKeyVisible(window.toolbar(), QStringLiteral("Save")));
        EXPECT_FALSE(wet->isEnabled());
        ui.keyDown(window.dataSource(), 40);
        EXPECT_EQ(window.dataSource()->Text(), QStringLiteral("Reviewed literature"));
        edited = true;
        ui.clickToolbarKey(window, QStringLiteral("Close"));
    });
    grid->doubleClick();
    ui.processEvents();
    EXPECT_TRUE(edited);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DataSourceID || '|' || WET_WT_KCALG FROM tblGrossEnergy WHERE GrossEnergyID = 1")),
              QStringLiteral("4|0.81"));
    EXPECT_EQ(ui.boxes().size(), boxesBefore + 2) << "the two questions, nothing else";
}

} // namespace
