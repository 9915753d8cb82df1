#pragma once
// Body-weight data entry: the measured body weights of a species (mean, minimum, maximum,
// sample size, variance, status, collection information, data source and reference). In mode
// "Read" it shows the one weight whose key it was given; in any other mode every weight of the
// species whose key it was given, with New. Weights of vetted data (data source 4 or 7) open
// locked, without Save, Select or the reference button. Built on the data-entry base.
//
// Usage:
//   auto& w = forms::Default<frmDE_Weight>();
//   w.Filter(WeightID, "Read", "tblWeight", "WeightID");      // or (SpeciesID, "Write", ...)
//   w.Show();                                                   // modal from the weight picker
#include "app/DataEntryBase.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QPushButton;
namespace forms {
class MultiLineTextBox;
} // namespace forms

class frmDE_Weight : public DataEntryBase {
public:
    // txtFields: the measurement (0-4, from the base's field table) and longitude/latitude.
    enum FieldIndex {
        FldMean = 0, FldMin = 1, FldMax = 2, FldSample = 3, FldVarValue = 4,
        FldLongitude = 7, FldLatitude = 8
    };
    // cboCollection: life stage and gender.
    enum CollectionIndex { ColLifestage = 2, ColGender = 3 };
    // Indexes the design gives the single members of its arrays.
    enum { IdxStatus = 0, IdxVarianceType = 0, IdxHabitat = 1, IdxSeason = 1, IdxLocation = 1,
           IdxNotes = 1, IdxReference = 0, IdxRefButton = 5 };

    frmDE_Weight();

    // Stores the weight key ("Read") or the species key (any other mode), the mode and the
    // caller's table and key column. Touches no control.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField);

    int32_t& RecordID = ID;

    // The species whose weights are listed (modes other than "Read").
    int32_t SpeciesKey() const { return speciesKey_; }

    // Writes the ten measured columns of the shown weight (status, variance type, data source,
    // region, notes, variance, sample, maximum, minimum, mean). Every value is converted first; a
    // value its column cannot hold shows the box naming the field and nothing is written. True
    // when the row was stored.
    bool SaveWeight();

    // Handlers of the design.
    void cmdRef_Click(int Index);
    void dcWeight_Reposition();

protected:
    QString RowSource() const override;
    void OnNew() override;
    void OnSelect() override;
    bool StoreRow() override;
    void buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout) override;
    void Form_Load() override;

private:
    void LoadLookups();
    void ApplyModeAndLock();

    int32_t speciesKey_ = 0;
    bool keepSpeciesKey_ = false;

public:
    // ---- Controls beyond the base's txtFields (0-4) and data-source combo ----
    forms::ControlArray<QLabel> LblSpeciesInfo;
    QPointer<forms::DataControl> dcMonth, dcGender, dcLifestage, dcHabitatType;
    forms::ControlArray<forms::DataControl> dcStatus, dcVarianceType;
    forms::ControlArray<forms::DataCombo> cboStatus, cboVarianceType, cboHabitatType, cboCollection, cboFrom, cboTo;
    QPointer<QLineEdit> txtRegion;
    forms::ControlArray<QLineEdit> txtLocation, txtReference;
    forms::ControlArray<forms::MultiLineTextBox> txtNotes;
    forms::ControlArray<QPushButton> cmdRef;
    QPointer<QGroupBox> fraMain, fraMeasurement, Frame2, Frame4, fraReferences;
};
