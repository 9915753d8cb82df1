#pragma once
// The species picker ("Select Existing Species"): every species of the reference species table
// with its taxon group, narrowed to one group by the taxon options and sorted by a column
// heading. It serves two callers:
//   - the scenario editor's Species step (Caller "TOV", shown modally): Select puts the chosen
//     species into the current scenario through the editor's species loader;
//   - the Data Entry menu (any other Caller, shown modeless): Select opens the species in the
//     species data-entry window.
// A double click opens the species' data in the data-entry window for both callers; New adds
// an empty species and opens it there; "Browse Species Information" hands over to the
// life-history search. Every command that leaves the picker unloads it.
//
// Usage:
//   auto& picker = forms::Default<frmSelect_Species>();
//   if (picker.isLoaded()) picker.Unload();   // a copy open from the menu starts afresh
//   picker.Caller = "TOV";
//   picker.Filter(gScenario->ScenarioID, "ReadOnly", "tblWildlife", "ScenarioID");
//   picker.Show(forms::vbModal);
#include "app/PickerBase.h"
#include "platform/forms/Controls.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QPushButton;
class QRadioButton;

class frmSelect_Species : public PickerBase {
public:
    // The taxon options optSpec: the taxon key is the index + 1 (the screen shows Reptiles
    // before Amphibians).
    enum TaxonOption { OptBirds = 0, OptMammals = 1, OptAmphibians = 2, OptReptiles = 3 };
    // The list's columns.
    enum Column { ColSpeciesID = 0, ColTaxonID = 1, ColTaxon = 2, ColCommon = 3, ColLatin = 4 };

    static constexpr int32_t HelpID = 2575;

    frmSelect_Species();

    // "TOV" when the scenario editor opens the picker; only that value matters.
    QString Caller;

    // Stores the caller's context (the current scenario's key, the mode handed on to the species
    // data-entry window, the caller's table and key column). Touches no control.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField);

    // The list statements: every species with a taxon row ordered by `OrderColumn` ("Common",
    // "Latin", "Taxon"), and the species of one taxon group ordered by common name.
    static QString LoadSpeciesSQL(const QString& OrderColumn);
    static QString FilterSpeciesSQL(int32_t TaxonID);

    // Handlers (design names).
    void optSpec_Click(int Index);
    void cmdBrowseSpecies_Click();

    // The picker's commands.
    void NewRow() override;
    void SelectIntoCaller() override;
    void List_DblClick() override;

protected:
    QString ListSQL(const QString& OrderBy) const override;
    QString DefaultOrder() const override;
    QString HeadingOrder(int ColIndex) const override;
    void OpenEditor(int32_t key, const QString& mode) override;
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void Form_Load() override;

private:
    void LoadSpecies(const QString& OrderColumn);
    void FilterSpecies(int32_t TaxonID);

    QPointer<QGroupBox> fraTaxon;
    forms::ControlArray<QRadioButton> optSpec;
    QPointer<QPushButton> cmdBrowseSpecies;
};
