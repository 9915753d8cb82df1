#pragma once
// Species references: the bibliographic sources not yet linked to one species and the sources
// linked to it (jtblSpeciesReference), with what each documents for the species (distribution,
// habitat, diet, related species: ticked in the linked list). A source is linked to a species
// once: assigning a linked source again says so and adds nothing. The species data-entry window
// opens it for its species and reads the taxon and names it shows.
//
// Usage:
//   auto& w = forms::Default<frmReferenceSpecies>();
//   w.SpeciesID = key;
//   w.Show(forms::vbModal);
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms {
class DataControl;
class Grid;
class Toolbar;
} // namespace forms

class frmReferenceSpecies : public forms::Form {
public:
    // grdReferences and dcReference: the available sources and the linked ones.
    enum ListIndex { Available = 0, Linked = 1 };

    frmReferenceSpecies();

    // The species whose sources are shown; set by the caller before each show.
    int32_t SpeciesID = 0;

    // Stores its values; nothing in the window reads them.
    void Filter(int32_t ID, const QString& Mode, const QString& Table, const QString& KeyField, int32_t AssignedID);

    // The statements of the two lists and of the author search (text matched literally).
    static QString AvailableSQL(int32_t speciesID);
    static QString LinkedSQL(int32_t speciesID);
    static QString AuthorSearchSQL(const QString& text);

    // Handlers of the design.
    void Assign();
    void Remove();
    void txtInput_Change();
    void cmdSearch_Click();
    void NewReference();

    QPointer<forms::Toolbar> TB_MDI;
    forms::ControlArray<QLabel> LblSpeciesInfo;
    QPointer<QGroupBox> fraMain, fraFilter;
    QPointer<QLineEdit> txtInput;
    QPointer<QPushButton> cmdSearch, cmdAssign, cmdRemove, cmdClose;
    forms::ControlArray<forms::DataControl> dcReference;
    forms::ControlArray<forms::Grid> grdReferences;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    void LoadAvailable();
    void LoadLinked();
    int32_t FilterID_ = 0;
    QString FilterMode_, FilterTable_, FilterKeyField_;
    int32_t FilterAssignedID_ = 0;
};
