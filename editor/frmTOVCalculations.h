#pragma once
// The calculations window ("Wildlife Scenario - Calculations"): the dietary figures of the
// current scenario on the basis (wet or dry) the user chooses when the window opens: FMR,
// MEavg, TDI = FMR / MEavg, the gross energy, assimilation efficiency, metabolizable energy,
// proportion and itemised daily intake of every item with both an AE and a GE row, and the
// scenario's five intake rates. Every figure comes from the model (Wildlife); the window only
// shows it. Header clicks explain the figures.
//
// Usage (the scenario editor's and the project editor's Calculations command):
//   frmTOVCalculations::ShowForCurrentScenario();
// which is
//   auto& calc = forms::Default<frmTOVCalculations>();
//   if (calc.TOVCalculationsValid()) calc.Show(forms::vbModal); else calc.Unload();
// The first call of TOVCalculationsValid loads the window: the basis is asked and the figures
// are computed then, so each request asks the basis again. "No Diet Items exist ..." is said at
// most once per request.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
namespace forms {
class DataControl;
class Grid;
class TabControl;
class Toolbar;
}

class frmTOVCalculations : public forms::Form {
public:
    // txtWildLifeScenario indexes.
    enum ScenarioBox {
        BoxFileName = 0, BoxCommon = 1, BoxWeight = 2, BoxSex = 3, BoxTDI = 4, BoxMEavg = 5, BoxFMR = 6,
    };
    // lblSB indexes.
    enum FigureLabel { LblTDI = 3, LblFMR = 4, LblMEavg = 5 };
    // ssTabCalc pages.
    enum CalcTab { TabDietary = 0, TabIntakeRates = 1 };
    // ssGrdDietItems columns.
    enum DietColumn {
        ColDietItem = 0, ColGrossEnergy = 1, ColAssimilation = 2, ColME = 3, ColProportion = 4,
        ColDailyIntake = 5, ColDataSource = 6,
    };
    // ssGrdIntake columns.
    enum IntakeColumn {
        ColIntakeType = 0, ColBaseRate = 1, ColUnits = 2, ColBasis = 3, ColCF = 4, ColAdjustedRate = 5,
        ColTrailData = 6,
    };

    static constexpr int32_t HelpContextID = 1073;
    static constexpr int32_t HelpTDI = 513;
    static constexpr int32_t HelpMEavg = 511;
    static constexpr int32_t HelpFMR = 512;

    frmTOVCalculations();

    // Binds the window to the current scenario (loading it first, which asks the basis and
    // computes the figures); True when the scenario has at least one item with both an AE and a
    // GE row. Shows no message of its own.
    bool TOVCalculationsValid();

    // The Calculations command's protocol: TOVCalculationsValid, then the window modally, or
    // unloaded when there is nothing to show.
    static void ShowForCurrentScenario();

    int32_t FormHelpContextID() const override { return HelpContextID; }

    // Handlers (design names).
    void ssGrdDietItems_InitColumnProps();
    void ssGrdIntake_InitColumnProps();
    void ssGrdDietItems_HeadClick(int ColIndex);
    void ssGrdIntake_HeadClick(int ColIndex);
    void PrintReports();     // toolbar "Print"
    void ShowHelp();         // toolbar "Help"

    // The explanation of the "Itemized Daily Intake (g/d)" column with the boxes' figures.
    QString DailyIntakeExplanation() const;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    void LoadFigures();

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::TabControl> ssTabCalc;
    QPointer<forms::DataControl> dcDietItems;
    QPointer<forms::DataControl> dcIntakeRates;
    QPointer<forms::Grid> ssGrdDietItems;
    QPointer<forms::Grid> ssGrdIntake;
    QPointer<QLabel> LblDryWet;
    QPointer<QLabel> Label1;
    QPointer<QCheckBox> chkIsWet;
    forms::ControlArray<QLineEdit> txtWildLifeScenario;
    forms::ControlArray<QLabel> lblSB;
};
