#pragma once
// The intake-rate picker: fills the air, drinking-water or food row of the current scenario's
// tblIntakeTOV from reference data, either from an allometric model of the species' taxon and a
// chosen species group, evaluated for the scenario's body weight (Intake::CalculateIntake), or
// from a measured intake of the species with an estimator. Select writes the row, closes the
// picker and shows the row on the editor's Intake tab. The picker never writes reference rows:
// its model boxes and combos only show the model.
//
// Usage (the scenario editor's intake step, tab 0 air, 1 water, 2 food):
//   auto& picker = forms::Default<frmSelect_Intake>();
//   picker.Filter(tab, TaxonID, "Read");     // stores only; the load reads these values
//   picker.Show(forms::vbModal);             // Select wrote the row and reloaded the Intake tab
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace dao { class Recordset; }
namespace forms {
class DataCombo;
class DataControl;
class Grid;
class TabControl;
class Toolbar;
} // namespace forms

class frmSelect_Intake : public forms::Form {
public:
    // The intake-type tabs of tbIntakeType (index = IntakeTypeID - 1).
    enum IntakeTab { TabAir = 0, TabWater = 1, TabFood = 2 };
    // DataOption: where the rate comes from.
    enum DataOptionIndex { OptModel = 0, OptMeasured = 1 };
    // optMeanMaxMin: the estimator of a measured intake; the index is the stored EstimatorID.
    enum EstimatorIndex {
        EstDetectionLimit = 0, EstMean = 1, EstMax = 2, EstMin = 3, EstMeanPlusVariance = 4, EstMeanMinusVariance = 5,
    };
    // The single members of the window's control arrays, by their fixed indexes.
    enum ArrayIndex {
        TaxonCombo = 0,          // cboAllometricEqn(0)
        CategoryCombo = 1,       // cboCategory(1)
        ExponentBox = 2,         // txt_b(2)
        ReferenceBox = 1,        // txtReference(1)
        R2Box = 5,               // txtAllEq(5)
        SampleBox = 33,          // txtFields(33)
        CBox = 0,                // txtC(0)
        DBox = 1,                // txtD(1)
        MeasureFactorBox = 0,    // txtMeasuredCorrectionFactor(0)
        MeasuredGrid = 0,        // ssGrdMeasuredAir(0)
        MeasuredFrame = 0,       // fraMeasuredIntake(0)
    };

    // Help topics: the species group combo, the equation box, and the window's topic by taxon.
    static constexpr int32_t HelpCategory = 2569;
    static constexpr int32_t HelpEquation = 2507;

    frmSelect_Intake();

    // Stores IntakeTypeID = tabIndex + 1, the taxon and the mode; touches no control.
    void Filter(int32_t tabIndex, int32_t TaxonID, const QString& Mode);

    // Window fields.
    bool Loading = false;
    int32_t TaxonID = 0;
    int32_t IntakeTypeID = 0;
    int32_t CategoryID = 0;
    QString Mode;
    int32_t HelpContextID = 0;   // set from the taxon (at load and by a taxon click)
    int32_t FormHelpContextID() const override { return HelpContextID; }   // F1

    // The category list's statement for an intake type and a taxon (one entry per model).
    static QString CategorySQL(int32_t IntakeTypeID, int32_t TaxonID);
    // The model list's statement: the models of a type, taxon and species group that have a
    // citation.
    static QString GetIntakeModelSQL(int32_t IntakeTypeID, int32_t TaxonID, int32_t CategoryID);
    // The measured intakes of a species for an intake type.
    static QString MeasuredSQL(int32_t IntakeTypeID, int32_t SpeciesID);

    // Handlers (design names).
    void DataOption_Click(int Index);
    void cboCategory_Change();
    void cboAllometricEqn_Click();
    void txtMMF_LostFocus();

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    QWidget* buildModelFrame(QWidget* top);
    QWidget* buildMeasuredFrame(QWidget* top);
    void LoadIntakeModels();
    void ShowModel();
    void ShowWtUnitsFactor(const QString& UnitsID);
    void InitHelpIDs();
    void Save(int optIndex);
    void SaveModel(dao::Recordset& row);
    void SaveMeasured(dao::Recordset& row);
    void SelectAndClose();   // toolbar Select

    // Controls (design names).
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::TabControl> tbIntakeType;
    QPointer<forms::DataControl> dcTaxon;
    QPointer<forms::DataControl> dcDataSource;
    QPointer<forms::DataControl> dcUnits;
    QPointer<forms::DataControl> dcCategory;
    QPointer<forms::DataControl> dcIntakeModel;
    QPointer<forms::DataControl> dcIntakeMeasured;
    forms::ControlArray<QRadioButton> DataOption;
    forms::ControlArray<QRadioButton> optMeanMaxMin;
    QPointer<QGroupBox> fraAllEq;
    forms::ControlArray<QGroupBox> fraMeasuredIntake;
    forms::ControlArray<forms::DataCombo> cboAllometricEqn;
    forms::ControlArray<forms::DataCombo> cboCategory;
    QPointer<forms::DataCombo> cboDataSource;
    QPointer<forms::DataCombo> cboWtUnits;
    QPointer<forms::DataCombo> cboEquationUnits;
    QPointer<forms::DataCombo> cboFinalUnits;
    QPointer<QLineEdit> txt_a;
    forms::ControlArray<QLineEdit> txt_b;
    QPointer<QLineEdit> txtUCF;
    QPointer<QLineEdit> txtMMF;
    QPointer<QLineEdit> txtEquation;
    QPointer<QLineEdit> txtWtUnitsFactor;
    forms::ControlArray<QWidget> txtReference;
    forms::ControlArray<QLineEdit> txtAllEq;
    forms::ControlArray<QLineEdit> txtFields;
    QPointer<QLineEdit> txtMean;
    forms::ControlArray<QLineEdit> txtC;
    forms::ControlArray<QLineEdit> txtD;
    QPointer<QLineEdit> txtE;
    forms::ControlArray<forms::Grid> ssGrdMeasuredAir;
    forms::ControlArray<QLineEdit> txtMeasuredCorrectionFactor;
};
