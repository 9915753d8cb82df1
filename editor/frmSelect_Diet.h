#pragma once
// The diet picker ("Select Diet"): browses the reference diets recorded for the current
// scenario's species (tblDiet, with their items in tblDietItem) and copies the chosen one into
// the scenario, replacing its own diet; given one diet key it shows that diet read-only. Every
// control is locked: the user moves between diets, reads texts and selects.
//
// Usage (the scenario editor's diet step):
//   auto& picker = forms::Default<frmSelect_Diet>();
//   picker.Filter(0, "Read");                 // 0: the species' diets; a key: that one diet
//   picker.Show(forms::vbModeless);
// Filter closes an open picker, so that each showing reads the diets afresh. The picker belongs
// to the scenario the editor shows: the editor closes it when it closes or shows another
// scenario (CloseIfOpen), and Select copies only into the scenario it was opened for.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
namespace forms {
class DataCombo;
class DataControl;
class Grid;
class GridCombo;
class TabControl;
class Toolbar;
}

class frmSelect_Diet : public forms::Form {
public:
    // SSTab1 pages.
    enum DietTab { TabDiet = 0, TabDietItems = 1 };
    // txtRegion indexes.
    enum RegionBox { TxtRegion = 0, TxtCollectionNotes = 1 };
    // txtFields indexes.
    enum FieldBox { TxtLatitude = 5, TxtLongitude = 6 };
    // txtReference indexes: the diet's reference on tab 0, the same on the items tab.
    enum ReferenceBox { TxtDietReference = 1, TxtItemReference = 2 };
    // cboDataSource indexes: the diet's source and the current item's source.
    enum DataSourceCombo { CboDietSource = 2, CboItemSource = 3 };
    // cboCollection indexes.
    enum CollectionCombo { CboLifestage = 0, CboGender = 1, CboHabitat = 2 };

    static constexpr int32_t HelpContextID = 1006;
    static constexpr int32_t HelpTrophicLevel = 522;
    static constexpr int32_t HelpItemGrid = 1071;

    frmSelect_Diet();

    // Stores the diet key (0: the diets of gScenario's species; a key: that one diet) and the
    // mode (kept, not read). An open picker is closed, so that the next showing reads afresh.
    void Filter(int32_t DietID, const QString& Mode);

    // Closes the picker when it is open (the scenario editor's closing and scenario change).
    static void CloseIfOpen();

    int32_t DietID = 0;
    QString Mode;
    int32_t MeasureTermID = 0;
    int32_t FormHelpContextID() const override { return HelpContextID; }

    // Handlers (design names).
    void dcDiet_Reposition();
    void SelectDiet();            // toolbar "Select"
    void ShowHelp();
    void ssGrdDietItems_HeadClick(int ColIndex);
    void ssGrdDietItems_BtnClick(int ColIndex);
    void txtRegion_DblClick(int Index);

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    QWidget* buildDietPage(QWidget* page);
    QWidget* buildItemsPage(QWidget* page);
    void LoadLookups();
    void BindDiets();

    int32_t scenarioID_ = 0;     // the scenario the picker was opened for

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::TabControl> SSTab1;
    QPointer<forms::DataControl> dcDiet;
    QPointer<forms::DataControl> dcDietItem;
    QPointer<forms::DataControl> dcDataSource;
    QPointer<forms::DataControl> dcDietType;
    QPointer<forms::DataControl> dcDataType;
    QPointer<forms::DataControl> dcStateProvince;
    QPointer<forms::DataControl> dcSeason;
    QPointer<forms::DataControl> dcLifestage;
    QPointer<forms::DataControl> dcGender;
    QPointer<forms::DataControl> dcHabitatType;
    QPointer<forms::DataControl> dcMeasureTerm;
    QPointer<forms::DataControl> dcMaterialAnalyzed;
    QPointer<forms::DataCombo> cboDietType;
    QPointer<forms::DataCombo> cboDataType;
    QPointer<forms::DataCombo> cboStateProvince;
    QPointer<forms::DataCombo> cboFrom;
    QPointer<forms::DataCombo> cboTo;
    QPointer<forms::GridCombo> sscboMeasureTerm;
    QPointer<forms::GridCombo> sscboMaterialAnalyzed;
    forms::ControlArray<forms::DataCombo> cboDataSource;
    forms::ControlArray<forms::DataCombo> cboCollection;
    QPointer<QLineEdit> txtAnalysisNotes;
    QPointer<QLineEdit> txtTL;
    QPointer<QLineEdit> txtLocation;
    forms::ControlArray<QWidget> txtRegion;
    forms::ControlArray<QLineEdit> txtFields;
    forms::ControlArray<QWidget> txtReference;
    QPointer<forms::Grid> ssGrdDietItems;
};
