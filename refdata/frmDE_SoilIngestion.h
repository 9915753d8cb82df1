#pragma once
// Soil-ingestion data entry: soil-ingestion studies, rows of tblSoilIngestion (species, taxon,
// the x-value with its units, sample size, the insoluble-ash figures with variance and variance
// type, the a-, b- and c-values, state or province, notes, data source, reference). Opened with
// a key it holds that study; with a key below 1 every study, ordered by taxon and species. New
// starts a study; Save stores it. Close shows the soil-ingestion list again: with the list's own
// record key handed back (AssignedID) when the list opened this window while selecting for a
// scenario, in browse mode otherwise. Built on the exposure-factor data-entry frame.
//
// Usage:
//   auto& w = forms::Default<frmDE_SoilIngestion>();
//   w.Filter(SoilIngestionID, "Read", "", "", pickerRecordID);   // 0 when not selecting
//   w.Show(forms::vbModeless);
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "refdata/DataEntryFrame.h"

class QLineEdit;
class QPlainTextEdit;

class frmDE_SoilIngestion : public DataEntryFrame {
public:
    // txtSoil indexes of the design.
    enum SoilIndex {
        TxtIntakeMean = 0, TxtSample = 1, TxtAshMean = 2, TxtAshVariance = 3, TxtAshMin = 5, TxtAshMax = 6,
        TxtDigest = 7, TxtAshFood = 8, TxtAshSoil = 9, TxtNotes = 11, TxtSpecies = 12,
    };

    frmDE_SoilIngestion();

    // True: the row is editable (Save shown, boxes unlocked, Reference enabled); False: read-only.
    void SetForm(bool bTo);
    // Writes the study from the boxes (a new study is stored with it). True when stored.
    bool SaveSoilIngestion(int32_t key);

    void cmdReference_Click();
    // Double-click of a txtSoil box: the zoom, read-only while the row is.
    void txtSoil_DblClick(int Index);

    forms::ControlArray<QLineEdit> txtSoil;
    QPointer<forms::DataCombo> cboTaxon, cboUnits, cboVarianceType, cboState;
    QPointer<QPlainTextEdit> txtReference;
    QPointer<QPushButton> cmdReference;

protected:
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void LockForm(bool locked) override;
    bool CheckBeforeSave() override;
    void WriteColumns(forms::DataRecordset& rs) override;
    void AfterLoad() override;
    void OnNew() override;
    void OnClose() override;
};
