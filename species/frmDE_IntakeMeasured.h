#pragma once
// Measured-intake data entry: one measured intake rate of a species (intake type, units,
// gender, status, mean, minimum, maximum, sample size, variance, notes, data source and
// reference). Rows of vetted data (data source 4 or 7) open locked, without Save and without the
// reference button. Empty boxes and lists are stored as 0 (the note as empty text). Built on the
// data-entry base.
//
// Usage:
//   auto& w = forms::Default<frmDE_IntakeMeasured>();
//   w.AddRecord(SpeciesID, "Data Entry", "tblIntakeMeasured");     // or w.Filter(key, "Read", ...)
//   w.Show(forms::vbModal);
#include "app/DataEntryBase.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QPushButton;
namespace forms {
class MultiLineTextBox;
} // namespace forms

class frmDE_IntakeMeasured : public DataEntryBase {
public:
    // txtFields: mean, minimum, maximum, sample size, variance.
    enum FieldIndex { FldMean = 30, FldMin = 31, FldMax = 32, FldSample = 33, FldVarValue = 34 };
    // Indexes the design gives the single members of its arrays.
    enum { IdxStatus = 1, IdxVarianceType = 1, IdxNotes = 8, IdxReference = 2, IdxRefButton = 12 };

    frmDE_IntakeMeasured();

    int32_t& RecordID = ID;

    // Adds a row for species SpeciesKey to Table and stores it as the row to show.
    void AddRecord(int32_t SpeciesKey, const QString& Mode, const QString& Table);

    // Writes the shown row: the six keys, the note and the five values, empty ones as 0. A text
    // that is no number shows the box naming its field and writes nothing. True when stored.
    bool SaveIntake();

    void cmdRef_Click(int Index);
    void dcIntake_Reposition();

protected:
    QString RowSource() const override;
    void OnNew() override;
    bool StoreRow() override;
    void buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout) override;
    void Form_Load() override;

public:
    forms::ControlArray<QLabel> LblSpeciesInfo;
    QPointer<forms::DataControl> dcIntakeType, dcUnits, dcGender, dcVarianceTypeList, dcStatusList;
    QPointer<forms::DataCombo> cboIntakeType, cboUnits, cboGender;
    forms::ControlArray<forms::DataCombo> cboStatus, cboVarianceType;
    forms::ControlArray<forms::MultiLineTextBox> txtNotes;
    forms::ControlArray<QLineEdit> txtReference;
    forms::ControlArray<QPushButton> cmdRef;
    QPointer<QGroupBox> fraMain, fraReferences;
};
