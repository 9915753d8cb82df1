#pragma once
// Collection information of one row of a weight or diet table: habitat, location, latitude,
// longitude, life stage, gender and season. The kind given to Filter decides what Select
// stores: "WT" the habitat and location, "H2O" the habitat, "Write" the habitat, location and
// season, any other kind nothing. Built on the data-entry base.
//
// Usage:
//   auto& w = forms::Default<frmSelect_Collection>();
//   w.Filter(WeightID, "WT", "tblWeight", "WeightID");
//   w.Show(forms::vbModal);
#include "app/DataEntryBase.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
namespace forms {
class GridCombo;
} // namespace forms

class frmSelect_Collection : public DataEntryBase {
public:
    // txtFields: latitude and longitude.
    enum FieldIndex { FldLatitude = 0, FldLongitude = 1 };
    // cboCollection: life stage and gender; dcCollection: their lists, states, months.
    enum CollectionIndex { ColLifestage = 0, ColGender = 1, ColStates = 2, ColMonths = 3 };

    frmSelect_Collection();

    // Stores the row (its key, 0 for none), the kind and the table and key column, which must
    // name a table that carries collection information.
    void Filter(int32_t RecordID, const QString& Kind, const QString& Table, const QString& KeyField);

    int32_t& RecordID = ID;
    QString& Kind = Mode;

    // Writes the columns of the kind into the row; an error shows the shared box. True when
    // stored.
    bool SaveCollection();

protected:
    QString RowSource() const override;
    void OnNew() override;
    void OnSelect() override;
    bool StoreRow() override;
    void buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout) override;
    void Form_Load() override;

public:
    QPointer<forms::DataControl> dcHabitat;
    forms::ControlArray<forms::DataControl> dcCollection;
    QPointer<forms::GridCombo> cboHabitat;
    QPointer<QLineEdit> txtLocation;
    forms::ControlArray<forms::DataCombo> cboCollection;
    QPointer<forms::DataCombo> cboFrom, cboTo;
    QPointer<QGroupBox> Frame1;
};
