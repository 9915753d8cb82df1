// The Species tab: the species' references, classification and the reference window.
#include "species/frmDE_Species.h"

#include "app/Globals.h"
#include "model/Wildlife.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "refdata/frmSelect_Classification.h"
#include "species/frmReferenceSpecies.h"

#include <QLineEdit>

// Builds the reference list's query for the shown species. It lists every reference linked to
// speciesKey_ and narrows the list to one flag column when Index is Distribution, Habitat, GenDiet
// or Related. Any other index, such as the RefAll that dcSpecies_Reposition passes, keeps every
// linked reference.
void frmDE_Species::LoadReference(int32_t Index)
{
    QString sql = QStringLiteral("SELECT jtblSpeciesReference.SpeciesID, qryReference.ReferenceID, qryReference.Reference")
                  + QStringLiteral(" FROM qryReference INNER JOIN jtblSpeciesReference ON qryReference.ReferenceID")
                  + QStringLiteral(" = jtblSpeciesReference.ReferenceID")
                  + QStringLiteral(" WHERE jtblSpeciesReference.SpeciesID = ") + QString::number(speciesKey_);
    // A flag is set when it is not 0, whichever true value it was stored with.
    switch (Index) {
    case RefDistribution:
        sql += QStringLiteral(" AND jtblSpeciesReference.IsDistribution <> 0");
        break;
    case RefHabitat:
        sql += QStringLiteral(" AND jtblSpeciesReference.IsHabitat <> 0");
        break;
    case RefGenDiet:
        sql += QStringLiteral(" AND jtblSpeciesReference.IsDiet <> 0");
        break;
    case RefRelated:
        sql += QStringLiteral(" AND jtblSpeciesReference.IsRelated <> 0");
        break;
    default:
        break;
    }
    // The sort goes last, after any flag condition, so the WHERE clause stays whole.
    sql += QStringLiteral(" Order By Reference");
    // The path and the source are set on every call, so Refresh runs the query just built for the
    // current key and index.
    dcReference->setDatabaseName(gDBPath);
    dcReference->setRecordSource(sql);
    dcReference->Refresh();
}

void frmDE_Species::cmdRef_Click(int Index)
{
    // The weight and diet buttons open a picker for the row shown on their tab instead of
    // filtering the reference list.
    if (Index == RefWeight)
        WeightReference();
    else if (Index == RefDiet)
        DietReference();
    else
        LoadReference(Index);
}

void frmDE_Species::cmdAdd_Click()
{
    auto& references = forms::Default<frmReferenceSpecies>();
    references.SpeciesID = speciesKey_;
    // The modal show returns only when the references window closes, so the refresh then lists any
    // links it added for this species.
    references.Show(forms::vbModal);
    dcReference->Refresh();
}

void frmDE_Species::cmdClassification_Click()
{
    auto& picker = forms::Default<frmSelect_Classification>();
    picker.Filter(speciesKey_, QStringLiteral("Write"), QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"), false);
    picker.Show(forms::vbModal);
    // The focus returning to the button shows the new classification; shown at once as well.
    cmdClassification_GotFocus();
}

void frmDE_Species::cmdClassification_GotFocus()
{
    // The classification is read again from the stored species row by its key, so the box shows
    // what the picker wrote.
    txtClassification->setText(
        Wildlife::GetClassificationText(speciesKey_, QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID")).text());
    // The cursor goes back to the start so a long classification shows its beginning, and the
    // tooltip carries the whole text.
    txtClassification->setCursorPosition(0);
    txtClassification->setToolTip(txtClassification->text());
}
