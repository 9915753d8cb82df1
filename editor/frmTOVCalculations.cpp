#include "editor/frmTOVCalculations.h"

#include <QVBoxLayout>

frmTOVCalculations::frmTOVCalculations() : Form(QStringLiteral("frmTOVCalculations")) {}

void frmTOVCalculations::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Wildlife Scenario - Calculations"));
    new QVBoxLayout(top);
}

void frmTOVCalculations::Form_Load() {}
bool frmTOVCalculations::TOVCalculationsValid()
{
    Load();
    return false;
}
void frmTOVCalculations::ShowForCurrentScenario()
{
    auto& calc = forms::Default<frmTOVCalculations>();
    if (calc.TOVCalculationsValid())
        calc.Show(forms::vbModal);
    else
        calc.Unload();
}
void frmTOVCalculations::ssGrdDietItems_InitColumnProps() {}
void frmTOVCalculations::ssGrdIntake_InitColumnProps() {}
void frmTOVCalculations::ssGrdDietItems_HeadClick(int) {}
void frmTOVCalculations::ssGrdIntake_HeadClick(int) {}
void frmTOVCalculations::PrintReports() {}
void frmTOVCalculations::ShowHelp() {}
QString frmTOVCalculations::DailyIntakeExplanation() const { return QString(); }
void frmTOVCalculations::LoadFigures() {}
