#pragma once
// The report chooser ("Print"): lists the reports of the current scenario's type and shows the
// chosen one in a print preview, modally; the chooser stays open, so several reports can be
// printed in turn. Nothing comes back to the caller.
//
// Entry (the scenario editor's Print command, the calculations window's Print button): make the
// scenario current in gScenario, then
//   frmReports::ShowChooser();        // modal; returns when the user closes the chooser
// which is forms::Default<frmReports>().Show(forms::vbModal). The chooser reads gScenario's key
// when it loads; the reports read gScenario (key and basis) when they run.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QCheckBox;
class QListWidget;
namespace forms {
class DataControl;
class Grid;
class Toolbar;
}

class frmReports : public forms::Form {
public:
    frmReports();

    // Shows the chooser modally for the current scenario.
    static void ShowChooser();

    // chkPrintOpt indexes.
    enum PrintOption { OptComments = 0, OptReferences = 1, OptSupportingInformation = 2, OptDietItems = 3 };
    // TB_MDI positions (separators at 1, 3, 5, 7, 9).
    enum ToolbarPosition { TbNewRecord = 2, TbPrint = 4, TbClose = 6, TbBlank = 8, TbHelp = 10 };
    // The window sets no help context of its own.
    static constexpr int32_t HelpContextID = 0;

    // The scenario key read from the grid's selection (0 before a row was read).
    int32_t SelectedScenarioID() const { return scenarioKey_; }

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    bool ValidSelection();
    void FillReportList();
    void ReadSelectedScenario();
    void EnablePrintOptions(bool Enabled);
    void SetPrintOption(int Index, bool Enabled);
    void lstReports_Click();
    void lstReports_DblClick();
    void TB_MDI_ButtonClick(int Position);
    void ShowSelectedReport();

    int32_t scenarioKey_ = 0;
    QString scenarioType_;

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::DataControl> dcScenario;
    QPointer<forms::Grid> ssGrdProjectScenarios;
    QPointer<QListWidget> lstReports;
    forms::ControlArray<QCheckBox> chkPrintOpt;
};
