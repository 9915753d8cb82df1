#pragma once
// Species data entry: one species of the reference data with its names, taxon, data source,
// classification and general characteristics with their references (tab "Species"), its body
// weights (tab "Weight"), its reference diets and their items (tab "Diet") and its measured
// intakes (tab "Intake", which cannot be selected). A species, weight or diet may be changed only
// when its data source is 2 or 6; every other row opens locked with Save hidden.
//
// Files: frmDE_Species.cpp (entry, load, toolbar, tab states, Save, Select, zoom),
// frmDE_Species.Design.cpp (the window and its Species tab), frmDE_Species.SpeciesTab.cpp
// (references, classification), frmDE_Species.Weight.cpp (weights and measured intakes, their
// tabs' design), frmDE_Species.Diet.cpp (diets and diet items, the Diet tab's design),
// frmDE_Species.Layout.h (what the tab designs share).
//
// Usage:
//   auto& w = forms::Default<frmDE_Species>();
//   w.Filter(SpeciesID, "Write", "tblSpecies", "SpeciesID");   // "Read": from More Information
//   w.Show();                                                    // without waiting
#include "app/NewRows.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace forms {
class DataCombo;
class DataControl;
class Grid;
class GridCombo;
class MultiLineTextBox;
class TabControl;
class Toolbar;
} // namespace forms

class frmDE_Species : public forms::Form {
public:
    // Main tabs of ssTabSB and sub-tabs of ssTabDiet.
    enum MainTab { TabSpecies = 0, TabWeight = 1, TabDiet = 2, TabIntake = 3 };
    enum DietTab { DietTabDiet = 0, DietTabItems = 1 };
    // Tab states: one per main tab, and 4 for the "Diet Items" sub-tab.
    enum TabState { StateSpecies = 0, StateWeight = 1, StateDiet = 2, StateIntake = 3, StateDietItems = 4 };
    // cboDataSource: the data source of each kind of row.
    enum DataSourceIndex { DsSpecies = 0, DsWeight = 1, DsDiet = 2, DsDietItem = 3 };
    // cmdRef and txtRef: the four general characteristics, all references, weight and diet.
    enum RefIndex {
        RefDistribution = 0, RefHabitat = 1, RefGenDiet = 2, RefRelated = 3,
        RefAll = 4, RefWeight = 5, RefDiet = 6
    };
    // txtFields: weight measurement (0-4), diet latitude/longitude (5, 6), weight longitude/latitude (7, 8).
    enum FieldIndex {
        FldMean = 0, FldMin = 1, FldMax = 2, FldSample = 3, FldVarValue = 4,
        FldDietLatitude = 5, FldDietLongitude = 6, FldWeightLongitude = 7, FldWeightLatitude = 8
    };
    // cboCollection: diet life stage, gender, habitat (0-2); weight habitat, gender, life stage (3-5).
    enum CollectionIndex {
        ColDietLifestage = 0, ColDietGender = 1, ColDietHabitat = 2,
        ColWeightHabitat = 3, ColWeightGender = 4, ColWeightLifestage = 5
    };
    // cmdEdit: modify a measured intake, add and modify a diet item.
    enum EditIndex { EditIntake = 0, EditAddDietItem = 1, EditModifyDietItem = 2 };
    // Arrays shared by the Diet (0) and Weight (1) tabs: txtRegion, txtLocation, txtNotes,
    // cboFrom, cboTo.
    enum PairIndex { OnDiet = 0, OnWeight = 1 };
    // lblNoRecords: the weight tab's and the diet tab's "no records" label.
    enum NoRecordsIndex { NoWeights = 0, NoDiets = 1 };
    // txtReference: the weight's, the diet's and the current diet item's reference.
    enum ReferenceBoxIndex { RefBoxWeight = 0, RefBoxDiet = 1, RefBoxDietItem = 2 };
    // fraReferences: weight (1), diet item (2), diet (3); fraCollection: weight (0), diet (1).
    enum FrameIndex { FraRefWeight = 1, FraRefDietItem = 2, FraRefDiet = 3, FraColWeight = 0, FraColDiet = 1 };

    frmDE_Species();

    // Stores the species key (below 1: a new species is made when the window loads), the
    // caller's mode ("Write" for data entry, "Read" from the scenario editor) and the caller's
    // table and key column. Touches no control; the caller then shows the window.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField);

    int32_t RecordID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    int32_t HelpContextID = 0;
    int32_t FormHelpContextID() const override { return HelpContextID; }

    // The species shown (0 before load); after a new species was made, its key.
    int32_t SpeciesKey() const { return speciesKey_; }
    // The diet shown on the Diet tab (0 when the species has none).
    int32_t CurrentDietID() const { return currentDietID_; }

    // The references of the shown species: 0-3 those flagged for distribution, habitat,
    // general diet or related species, any other index all of them, ordered by reference.
    void LoadReference(int32_t Index);
    // Writes the Species tab into the species row (and the shown weight's and diet's pending
    // edits). Typed values are converted first; a value the column cannot hold writes nothing.
    void SaveSpecies();
    // The diets of the species, and the items of the shown diet.
    void LoadDiet();
    void LoadDietItems();

    // What the species references window reads of the species shown.
    QString TaxonText() const;
    QString CommonText() const;
    QString LatinText() const;

    // Handlers of the design (public so that tests drive them as the user does).
    void TB_MDI_ButtonClick(const QString& Key);
    void ssTabSB_Click(int PreviousTab);
    void ssTabDiet_Click(int PreviousTab);
    void cmdRef_Click(int Index);
    void cmdAdd_Click();
    void cmdClassification_Click();
    void cmdClassification_GotFocus();
    void cmdEdit_Click(int Index);
    void txtRef_DblClick(int Index);
    void txtNotes_DblClick(int Index);
    void ssGrdDietItems_DblClick();
    void ssGrdDietItems_KeyDown(int& KeyCode, int Shift);
    void ssGridMeasurement_DblClick();
    void dcSpecies_Reposition();
    void dcWeight_Reposition();
    void dcDiet_Reposition();

    // The tab-state rule: shows New, then Save, locks and frames by the governed row's source.
    void ApplyTabState(int State);
    // True when the data source shown in cboDataSource(Index) lets its row be changed ("2", "6").
    bool Editable(int Index) const;
    static bool IsEditableSource(const QString& code);

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    // frmDE_Species.Design.cpp
    QWidget* buildSpeciesTab(QWidget* page);
    QWidget* buildWeightTab(QWidget* page);
    QWidget* buildDietTab(QWidget* page);
    QWidget* buildIntakeTab(QWidget* page);
    void connectHandlers(QWidget* top);

    // frmDE_Species.cpp
    void LoadForm();
    void NewSpecies();
    void BindLookups();
    void ShowSpeciesHeader();
    void ShowSpeciesLabels(const QString& blanks);
    void SelectSpecies();
    void NewRecord();
    void SetSaveSelectBySource(int Index);
    void ApplySpeciesState(bool editable);
    void ZoomBox(QWidget* box, const QString& routine);
    // The weight and diet controls whose pending edits were stored (none refused).
    std::vector<forms::DataControl*> StorePendingRowEdits();
    void KeepShownRows(const std::vector<forms::DataControl*>& stored);

    // frmDE_Species.Weight.cpp
    void LoadWeights();
    void BindMeasuredIntakes();
    void ApplyWeightState(bool editable);
    void NewWeight();
    void NewMeasuredIntake();
    void ModifyMeasuredIntake();
    void WeightReference();

    // frmDE_Species.Diet.cpp
    void ApplyDietState(bool editable);
    void NewDiet();
    void DietReference();
    void AddDietItem();
    void ModifyDietItem();
    void DeleteDietItem();

    int32_t speciesKey_ = 0;
    int32_t currentDietID_ = 0;
    // The weights and diets New added while the window was open.
    NewRows newRows_;

public:
    // ---- Controls (named as in the design) ----
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::TabControl> ssTabSB;
    QPointer<forms::TabControl> ssTabDiet;
    QPointer<QGroupBox> fraMain;
    forms::ControlArray<QLabel> LblSpeciesInfo;

    // Data controls.
    QPointer<forms::DataControl> dcSpecies, dcReference, dcWeight, dcDiet, dcDietItem, dcMeasured;
    QPointer<forms::DataControl> dcTaxon, dcDataSource, dcDietType, dcDataType, dcStateProvince, dcSeason,
        dcLifestage, dcGender, dcHabitatType, dcMeasureTerm, dcMaterialAnalyzed;
    forms::ControlArray<forms::DataControl> dcStatus, dcVarianceType;

    // Species tab.
    QPointer<QLineEdit> txtCommon, txtLatin, txtClassification;
    QPointer<forms::DataCombo> cboTaxon;
    forms::ControlArray<forms::DataCombo> cboDataSource;
    forms::ControlArray<forms::MultiLineTextBox> txtRef;
    forms::ControlArray<QPushButton> cmdRef;
    QPointer<QPushButton> cmdAdd, cmdClassification;
    QPointer<forms::Grid> grdReferences;

    // Weight tab.
    forms::ControlArray<QLineEdit> txtFields;
    forms::ControlArray<forms::DataCombo> cboVarianceType, cboStatus, cboCollection, cboFrom, cboTo;
    forms::ControlArray<QLineEdit> txtRegion, txtLocation;
    forms::ControlArray<forms::MultiLineTextBox> txtNotes;
    forms::ControlArray<QLineEdit> txtReference;
    forms::ControlArray<QGroupBox> fraMeasurement, fraCollection, fraReferences;
    forms::ControlArray<QLabel> lblNoRecords;

    // Diet tab.
    QPointer<QGroupBox> fraDiet, fraDietItems;
    QPointer<forms::DataCombo> cboDataType, cboDietType, cboStateProvince;
    QPointer<forms::GridCombo> sscboMeasureTerm, sscboMaterialAnalyzed;
    QPointer<QLineEdit> txtAnalysisNotes;
    QPointer<forms::Grid> ssGrdDietItems;
    forms::ControlArray<QPushButton> cmdEdit;

    // Intake tab.
    QPointer<forms::Grid> ssGridMeasurement;
};
