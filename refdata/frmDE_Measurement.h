#pragma once
// The statistics editor: a small modal dialog over one row of an exposure-factor table (mean,
// minimum, maximum, sample size, variance, variance type, data source). The kind decides the
// columns: "AE" and "H2O" (and "All", which adds gender, units and status) Mean/Min/Max/Sample/
// VarValue; "WW" and "DW" the wet or dry gross-energy columns (Sample shared). Save writes 0 for
// an empty value box, variance type 1 and data source 6 when their combos are empty; Select saves
// and closes once the row is stored (a refused save keeps the window open with what was typed);
// Close writes nothing. Without a row Save and Select are disabled. The load's and the toolbar's
// errors show the "System Developer Message" box of the routine. Built on the exposure-factor
// data-entry frame.
//
// Usage (the caller always hands the row; 0 when it has none):
//   auto& w = forms::Default<frmDE_Measurement>();
//   w.Filter(AEID, "AE", "tblAE", "AEID");
//   w.Show(forms::vbModal);       // then read the statistics text again
#include "platform/forms/Controls.h"
#include "refdata/DataEntryFrame.h"

#include <QString>
#include <vector>

class QLabel;
class QLineEdit;

class frmDE_Measurement : public DataEntryFrame {
public:
    // txtFields and lblLabels.
    enum FieldIndex { TxtMean = 30, TxtMin = 31, TxtMax = 32, TxtSample = 33, TxtVariance = 34 };

    frmDE_Measurement();

    // Stores the row (table, key column, key) and the kind. Touches no control.
    void Filter(int32_t RecordID, const QString& MeasureType, const QString& Table, const QString& KeyField);
    QString MeasureType;

    // The columns of txtFields(30..34) for a kind.
    static std::vector<QString> KindColumns(const QString& kind);

    // Writes the row from the boxes. True when stored.
    bool SaveMeasurement();

    forms::ControlArray<QLineEdit> txtFields;
    forms::ControlArray<QLabel> lblLabels;
    QPointer<forms::DataCombo> cboVarianceType;
    QPointer<forms::DataCombo> cboGender;
    QPointer<forms::DataCombo> cboUnits;
    QPointer<forms::DataCombo> cboStatus;

protected:
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    QString RowTable() const override { return Table; }
    QString RowKeyField() const override { return KeyField; }
    QString RowSource() const override;
    void WriteColumns(forms::DataRecordset& rs) override;
    void AfterLoad() override;
    void OnSelect() override;
    void OnHelp() override {}   // the statistics editor has no help topic of its own

private:
    QPointer<QLabel> lblGender, lblUnits, lblStatus;
    QPointer<QWidget> dcGender, dcUnits, dcStatus;
};
