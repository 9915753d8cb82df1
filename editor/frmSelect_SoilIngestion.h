#pragma once
// The soil-ingestion picker: lists the soil-ingestion studies (species, taxon group, estimated
// percentage of soil in the diet and the ash-balance values it was estimated from). From the
// scenario editor's soil step it is opened modally in select mode and Select fills the current
// scenario's soil intake row; from the Data Entry menu it is a browse window without Select. In
// both, New and a double click open the study in soil-ingestion data entry. Built on the picker
// base (toolbar, list, heading sort).
//
// Usage:
//   auto& picker = forms::Default<frmSelect_SoilIngestion>();
//   picker.SelectMode = true;                                      // the editor's soil step
//   picker.Filter(4, "Write", "tblSoilIngestion", "SoilIngestionID", 0);
//   picker.Show(forms::vbModal);             // Select wrote the soil row and reloaded the tab
//
//   picker.SelectMode = false;                                     // the Data Entry menu
//   picker.Filter(0, "Write", "tblSoilIngestion", "SoilIngestionID", 0);
//   picker.Show();
//
// Filter on a picker that is open (the menu's browse window still shown when the editor asks for
// it modally) closes it first, so that every opening loads afresh with the values just stored.
#include "app/PickerBase.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QPlainTextEdit;

class frmSelect_SoilIngestion : public PickerBase {
public:
    // The intake type of the scenario's soil row: the only row Select fills.
    static constexpr int32_t SoilIntakeType = 4;
    static constexpr int32_t HelpID = 2575;

    frmSelect_SoilIngestion();

    // Set by the caller before Filter: True from the scenario editor (Select offered), False
    // from the menu.
    bool SelectMode = false;

    // RecordID: the intake type of the row Select fills (4 from the editor, 0 from the menu);
    // the mode is handed to data entry on a double click; Table and KeyField are not kept.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                int32_t AssignedID);

    // The list's statement ordered by the mapped sort name; the sort name of a heading field
    // ("Species" sorts by taxon, then species).
    static QString LoadDataSQL(const QString& SortField);
    static QString SortName(const QString& Field);

    // The toolbar's New (the study opens in data entry; the picker closes) and Select (empty list:
    // a message; else the scenario's soil row is written and the editor's Intake tab reloaded).
    void NewRow() override;
    void SelectIntoCaller() override;

protected:
    QString ListSQL(const QString& OrderBy) const override;
    QString DefaultOrder() const override;
    QString HeadingOrder(int ColIndex) const override;
    void OpenEditor(int32_t key, const QString& mode) override;
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void Form_Load() override;

private:
    void Save();
    void OpenDataEntry(int32_t key, const QString& mode, const QString& table, const QString& keyField);

    QPointer<QPlainTextEdit> txtReference;
};
