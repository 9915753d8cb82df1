#pragma once
// The species diet list ("Select Existing Diet"): the reference diet studies (tblDiet) of the
// current scenario's species in a grid. It lists the diets and closes; its filter options and
// its New and Select buttons do nothing. No menu or window opens it.
//
// Usage:
//   forms::Default<frmFind_Diet>().Show();      // lists the diets of gScenario's species
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QRadioButton;
namespace forms {
class DataControl;
class Grid;
class Toolbar;
}

class frmFind_Diet : public forms::Form {
public:
    // optFilter indexes.
    enum FilterOption {
        OptNoFilter = 0, OptKingdom = 1, OptSubkingdom = 2, OptPhylum = 3, OptClass = 4, OptOrder = 5, OptFamily = 6,
    };
    static constexpr int32_t HelpContextID = 2575;

    frmFind_Diet();

    // Lists the species' diets ordered by the column OrderBy (a column name of tblDiet).
    void LoadDiets(const QString& OrderBy);
    // Reorders the list by the grid column's field (no control calls it).
    void ssCmbSearch_HeadClick(int ColIndex);

    int32_t FormHelpContextID() const override { return HelpContextID; }

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<QGroupBox> fraFilter;
    forms::ControlArray<QRadioButton> optFilter;
    QPointer<forms::DataControl> dcMain;
    QPointer<forms::Grid> ssGrdMain;
};
