#pragma once
// The steps a user takes again and again on the way through a scenario, in the program started
// on the sample database: a new project with a scenario created for it, the scenario file named,
// and the scenario editor's step buttons answered in their pickers. Each step asserts what it
// needs to go on; a test calls it inside ASSERT_NO_FATAL_FAILURE where the rest depends on it.
#include "ProgramFixture.h"

#include "app/PickerBase.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmSelect_AE.h"

#include <QImage>
#include <functional>

namespace walktest {

inline const QString kFileNameBox = QStringLiteral("Please enter a file name for the scenario file.");

class ScenarioSteps : public ProgramTest {
protected:
    static constexpr int kCreate = 3;   // the project editor's "Create &Wildlife Scenario" (cmdScenario)
    static constexpr int kAEIDColumn = 4;   // the AE list's key column

    static frmTOV& Scenario() { return forms::Default<frmTOV>(); }
    // The text of a control of the scenario editor.
    QString Box(const char* name, int index = -1)
    {
        return forms::ControlText(ui.control(Scenario(), QString::fromLatin1(name), index));
    }
    void Shot(forms::Form& form, const QString& name)
    {
        EXPECT_FALSE(QImage(ui.screenshot(form, name + QStringLiteral(".png"))).isNull()) << name.toStdString();
    }
    // The row of a list whose column shows `text` (-1 when none does).
    static int RowShowing(forms::Grid* grid, int column, const QString& text)
    {
        for (int row = 0; row < grid->Rows(); ++row)
            if (grid->CellText(row, column) == text)
                return row;
        return -1;
    }
    // The scenario editor's diet item showing `food` in any column becomes the current item.
    void ChooseDietItem(const QString& food)
    {
        auto* items = static_cast<forms::Grid*>(ui.control(Scenario(), QStringLiteral("ssGrdDietItems")));
        ASSERT_NE(items, nullptr);
        int row = -1;
        for (int col = 0; col < items->ColumnCount() && row < 0; ++col)
            row = RowShowing(items, col, food);
        ASSERT_GE(row, 0) << food.toStdString();
        items->setCurrentRow(row);
    }
    // The list row of `key` (column 0 holds the key) becomes the current row.
    static void Choose(PickerBase& picker, int key)
    {
        forms::Grid* grid = picker.listGrid();
        for (int row = 0; row < grid->Rows(); ++row) {
            if (grid->CellText(row, 0).toInt() == key) {
                grid->setCurrentRow(row);
                return;
            }
        }
        ADD_FAILURE() << "not listed: " << key;
    }
    QString IntakeRow(int id, int type, const char* columns)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM tblIntakeTOV WHERE ScenarioID = %2 AND IntakeTypeID = %3")
                          .arg(QString::fromLatin1(columns))
                          .arg(id)
                          .arg(type));
    }
    QString DietItemRow(int id, const char* name, const char* columns)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE ScenarioID = %2 AND Name = '%3'")
                          .arg(QString::fromLatin1(columns))
                          .arg(id)
                          .arg(QString::fromLatin1(name)));
    }

    // The next Save dialog: `name` typed, OK.
    void SaveDialogTypes(const QString& name)
    {
        ui.onModal(QStringLiteral("frmSearch_File"), [this, name](forms::Form& dialog) {
            ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), name);
            ui.click(dialog, QStringLiteral("cmdControl"), 0);
        });
    }
    // The first save of the scenario asks for its file's name: `name` is given.
    void NameScenarioFile(const QString& name)
    {
        ui.expectBox(kFileNameBox, forms::vbInformation);
        SaveDialogTypes(name);
    }
    // The project list's New: the project named `project`, saved to `file`.
    void NewProject(const QString& project, const QString& file)
    {
        ASSERT_TRUE(ui.clickToolbar(List(), 2));
        ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, project);
        SaveDialogTypes(file);
        ui.expectBox(kSaved, forms::vbInformation);
        ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    }
    // A new saved project, and a wildlife scenario created for it.
    void NewScenario(const QString& project, const QString& file)
    {
        ASSERT_NO_FATAL_FAILURE(NewProject(project, file));
        ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kCreate));
    }
    // The scenario's Save, its file named `file` on the first save.
    void SaveScenario(const QString& file)
    {
        NameScenarioFile(file);
        ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
    }

    // The species step: in the species picker the taxon option `taxon` (when one is given), the
    // row of `common`, a screenshot named `shot` (when given), Select.
    void PickSpecies(const QString& common, int taxon = -1, const QString& shot = QString())
    {
        ui.onModal(QStringLiteral("frmSelect_Species"), [this, common, taxon, shot](forms::Form& form) {
            auto& picker = static_cast<frmSelect_Species&>(form);
            if (taxon >= 0)
                ui.click(picker, QStringLiteral("optSpec"), taxon);
            forms::Grid* list = picker.listGrid();
            list->setCurrentRow(RowShowing(list, frmSelect_Species::ColCommon, common));
            if (!shot.isEmpty()) {
                EXPECT_FALSE(QImage(ui.screenshot(picker, shot)).isNull());
            }
            ui.clickToolbarKey(picker, QStringLiteral("Select"));
        });
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    }
    // The weight step: the Weight tab; in the weight picker `first` (when given), the weight
    // record `key`, the estimator option `estimator` (when given), a screenshot named `shot`
    // (when given), Select.
    void PickWeight(int key, int estimator = -1, std::function<void(frmSelect_Weight&)> first = {},
                    const QString& shot = QString())
    {
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabWeight));
        ui.onModal(QStringLiteral("frmSelect_Weight"), [this, key, estimator, first, shot](forms::Form& form) {
            auto& picker = static_cast<frmSelect_Weight&>(form);
            if (first)
                first(picker);
            Choose(picker, key);
            if (estimator >= 0)
                ui.click(picker, QStringLiteral("optMeanMaxMin"), estimator);
            if (!shot.isEmpty()) {
                EXPECT_FALSE(QImage(ui.screenshot(picker, shot)).isNull());
            }
            ui.clickToolbarKey(picker, QStringLiteral("Select"));
        });
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
    }
    // The food-rate step: the Intake tab's Food tab; in the intake picker `opened` (when given),
    // the species group `category`, `chosen` (when given), Select.
    void PickFoodModel(const QString& category, std::function<void(forms::Form&)> chosen = {},
                       std::function<void(forms::Form&)> opened = {})
    {
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabFood));
        ui.onModal(QStringLiteral("frmSelect_Intake"), [this, category, chosen, opened](forms::Form& f) {
            if (opened)
                opened(f);
            EXPECT_TRUE(ui.choose(f, QStringLiteral("cboCategory"), category, frmSelect_Intake::CategoryCombo));
            if (chosen)
                chosen(f);
            ui.clickToolbar(f, 6);
        });
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    }
    // The soil-rate step, on the Soil tab: in the soil-ingestion picker the study of `species`,
    // a screenshot named `shot` (when given), Select.
    void PickSoilStudy(const QString& species, const QString& shot = QString())
    {
        ui.onModal(QStringLiteral("frmSelect_SoilIngestion"), [this, species, shot](forms::Form& f) {
            forms::Grid* list = static_cast<frmSelect_SoilIngestion&>(f).listGrid();
            const int row = RowShowing(list, 1, species);
            EXPECT_GE(row, 0);
            list->setCurrentRow(row);
            if (!shot.isEmpty())
                Shot(f, shot);
            ui.clickToolbar(f, 4);
        });
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    }
    // A diet item's assimilation efficiency: the Diet Items tab, the item showing `food`, its
    // editor and the editor's AE button; `inPicker` chooses in the AE list, then Select and the
    // editor's Save.
    void PickAEForDietItem(const QString& food, const std::function<void(frmSelect_AE&)>& inPicker)
    {
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
        ASSERT_NO_FATAL_FAILURE(ChooseDietItem(food));
        bool sawPicker = false;
        ui.onModal(QStringLiteral("frmDE_DietItem"), [&, this](forms::Form& editor) {
            ui.onModal(QStringLiteral("frmSelect_AE"), [&, this](forms::Form& list) {
                sawPicker = true;
                inPicker(static_cast<frmSelect_AE&>(list));
                ui.clickToolbarKey(list, QStringLiteral("Select"));
            });
            ui.click(editor, QStringLiteral("cmdSelectDD"), frmDE_DietItem::CmdAE);
            ui.clickToolbarKey(editor, QStringLiteral("Save"));
        });
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem));
        ASSERT_TRUE(sawPicker);
    }
    // The diet step: the Diet tab, the diet picker beside the editor, `inPicker` (when given),
    // Select.
    void PickDiet(std::function<void(frmSelect_Diet&)> inPicker = {})
    {
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectDiet));
        auto& picker = forms::Default<frmSelect_Diet>();
        ASSERT_TRUE(picker.isVisible()) << "the picker stands beside the editor";
        if (inPicker)
            inPicker(picker);
        ASSERT_TRUE(ui.clickToolbarKey(picker, QStringLiteral("Select")));
    }
};

} // namespace walktest
