/*
 * A picker for literature sources, built on PickerBase: a list of tblReferences rows with the
 * chosen source's citation shown read-only under it. The list can be narrowed by an author search,
 * by the sources linked to one species, or reset with View All, and each of these calls List with
 * its own SQL. Typing in the search box unchecks the species filter, and checking the filter
 * clears the search box. NewRow adds a source, edits it in frmDE_Reference, and brings it into
 * view only if the editor kept it.
 */
#include "shell/frmSelect_Reference.h"

#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmDE_Reference.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kReferenceHelpID = 2575;

// Every listing selects these four columns: the key, author and title from tblReferences, and the
// citation "Reference" from qryReference, which txtReference is bound to.
const QString kSelectReferences = QStringLiteral(
    "SELECT tblReferences.ReferenceID, tblReferences.fldRef_Author, tblReferences.fldRef_Title, qryReference.Reference");
const QString kFromReferences =
    QStringLiteral(" FROM tblReferences INNER JOIN qryReference ON tblReferences.ReferenceID = qryReference.ReferenceID");
const QString kByAuthor = QStringLiteral(" Order By fldRef_Author");

// The sources linked to one species.
QString SpeciesReferencesSQL(int32_t SpeciesID)
{
    // Starts from the species link table, so only sources linked to SpeciesID are listed, in
    // author order; the key is written into the SQL as decimal digits.
    return kSelectReferences
           + QStringLiteral(" FROM (jtblSpeciesReference INNER JOIN tblReferences ON jtblSpeciesReference.ReferenceID")
           + QStringLiteral(" = tblReferences.ReferenceID) INNER JOIN qryReference ON tblReferences.ReferenceID = "
                            "qryReference.ReferenceID")
           + QStringLiteral(" Where jtblSpeciesReference.SpeciesID = ") + QString::number(SpeciesID)
           + QStringLiteral(" ORDER BY tblReferences.fldRef_Author");
}

} // namespace

// The grid shows three tblReferences columns only; the citation column of the SQL reaches the user
// through txtReference instead.
frmSelect_Reference::frmSelect_Reference()
    : PickerBase({.formName = QStringLiteral("frmSelect_Reference"),
                  .caption = QStringLiteral("Reference"),
                  .dataName = QStringLiteral("dcReference"),
                  .gridName = QStringLiteral("ssCmbSearch"),
                  .listTable = QStringLiteral("tblReferences"),
                  .keyField = QStringLiteral("ReferenceID"),
                  .columns = {{"ReferenceID", "ReferenceID", 1350}, {"Author", "fldRef_Author", 3100},
                              {"Title", "fldRef_Title", 5500}},
                  .helpContextID = kReferenceHelpID,
                  .toolbarRoutine = QStringLiteral(" frmSelect_Reference.TB_MDI_ButtonClick")})
{
}

// OrderBy is appended as it stands, so it has to begin with a blank, as kByAuthor and
// HeadingOrder's result do.
QString frmSelect_Reference::AllSourcesSQL(const QString& OrderBy)
{
    return kSelectReferences + kFromReferences + OrderBy;
}

QString frmSelect_Reference::AuthorSearchSQL(const QString& SearchText)
{
    // The typed text is trimmed, escaped by LikeLiteral and wrapped in "*" wildcards, so "  Smi"
    // becomes "*Smi*" and matches an author containing "Smi" anywhere.
    const QString pattern = QStringLiteral("*") + dao::LikeLiteral(vb::Trim(SearchText)) + QStringLiteral("*");
    return kSelectReferences + kFromReferences + QStringLiteral(" WHERE ((fldRef_Author Like ") + dao::Quote(pattern)
           + QStringLiteral("))") + QStringLiteral(" order by fldRef_Author");
}

QString frmSelect_Reference::DefaultOrder() const { return kByAuthor; }

// The list's columns are all columns of tblReferences; naming the table keeps "ReferenceID",
// which the joined citation query has too, from being ambiguous.
QString frmSelect_Reference::HeadingOrder(int ColIndex) const
{
    // For a grid column whose data field is fldRef_Title this gives " Order By
    // tblReferences.fldRef_Title".
    return QStringLiteral(" Order By tblReferences.") + listGrid()->Columns(ColIndex).DataField();
}

// ---------------------------------------------------------------------------------------------
// Design: the citation, the author search and the species filter under the list

void frmSelect_Reference::buildBody(QWidget* top, QVBoxLayout* layout)
{
    // Kept empty until the species filter is first checked; it is the row source of cboSpecies.
    dcSpecies = forms::MakeHiddenDataControl(top, QStringLiteral("dcSpecies"));

    txtReference = forms::Make<forms::MultiLineTextBox>(top, QStringLiteral("txtReference"));
    txtReference->setFixedHeight(txtReference->fontMetrics().lineSpacing() * 3 + 12);
    forms::setLocked(txtReference, true);   // the citation is computed from the source's parts
    // Bound read-only to the list's data, so it follows whichever row of the list is current.
    forms::Bind(txtReference, listData(), QStringLiteral("Reference"), forms::BindMode::ReadOnly);

    lblPrompt = forms::Make<QLabel>(top, QStringLiteral("lblPrompt"),
                                    "Type last name of first author or select reference from list:");
    txtInput = forms::Make<QLineEdit>(top, QStringLiteral("txtInput"));
    // The search's own trap ends a failing search silently.
    QObject::connect(txtInput, &QLineEdit::textChanged, top, [this] { txtInput_Change(); });

    // "View All" empties the search box and lists every source again.
    cmdSearch = forms::Make<QPushButton>(top, QStringLiteral("cmdSearch"), "&View All");
    forms::Handle(cmdSearch.data(), &QPushButton::clicked, top, QStringLiteral("cmdSearch_Click"),
                  [this] { cmdSearch_Click(); });

    auto* search = new QHBoxLayout;
    search->addWidget(txtInput, 1);
    search->addWidget(cmdSearch);
    layout->addWidget(txtReference);
    layout->addWidget(lblPrompt);
    layout->addLayout(search);
    layout->addWidget(buildFilterFrame(top));
    layout->addWidget(dcSpecies);
}

QWidget* frmSelect_Reference::buildFilterFrame(QWidget* top)
{
    fraFilter = forms::Make<QGroupBox>(top, QStringLiteral("fraFilter"), "Filter");
    chkSpeciesFilter = forms::Make<QCheckBox>(fraFilter, QStringLiteral("chkSpeciesFilter"), "Filter by species");
    // Click also fires when code changes the check, as the search box does.
    forms::Handle(chkSpeciesFilter.data(), &QCheckBox::toggled, top, QStringLiteral("chkSpeciesFilter_Click"),
                  [this] { chkSpeciesFilter_Click(); });

    cboSpecies = forms::Make<forms::GridCombo>(fraFilter, QStringLiteral("cboSpecies"));
    cboSpecies->AddColumn(QStringLiteral("SpeciesID"), QStringLiteral("SpeciesID"), 900);
    cboSpecies->AddColumn(QStringLiteral("Common Name"), QStringLiteral("Common"), 3000);
    cboSpecies->setDataSourceList(dcSpecies);
    cboSpecies->setDataFieldList(QStringLiteral("SpeciesID"));
    cboSpecies->setDataFieldToDisplay(QStringLiteral("Common"));
    // Hidden until the species filter is checked.
    cboSpecies->setVisible(false);
    forms::Handle(cboSpecies.data(), &forms::GridCombo::Click, top, QStringLiteral("cboSpecies_Click"),
                  [this] { cboSpecies_Click(); });

    auto* layout = new QHBoxLayout(fraFilter);
    layout->addWidget(chkSpeciesFilter);
    layout->addWidget(cboSpecies, 1);
    return fraFilter;
}

// ---------------------------------------------------------------------------------------------
// Handlers

// The typed text is a literal part of the author's name: quotes and wildcard characters in it
// match themselves. A failing search ends silently.
void frmSelect_Reference::txtInput_Change()
{
    try {
        const QString text = txtInput->text();
        // Empty text lists nothing, so the clear() calls in cmdSearch_Click and
        // chkSpeciesFilter_Click start no search of their own.
        if (text.isEmpty())
            return;
        // Through the toggled handler this also hides the species list, so only one filter is in
        // force at a time.
        chkSpeciesFilter->setChecked(false);
        List(AuthorSearchSQL(text));
    } catch (...) {
    }
}

void frmSelect_Reference::cmdSearch_Click()
{
    // Clearing fires txtInput_Change with empty text, which returns at once; only the full listing
    // below runs.
    txtInput->clear();
    List(AllSourcesSQL(kByAuthor));
}

void frmSelect_Reference::chkSpeciesFilter_Click()
{
    // Unchecking hides the species list but leaves the list as it was last filtered.
    if (!chkSpeciesFilter->isChecked()) {
        cboSpecies->setVisible(false);
        return;
    }
    txtInput->clear();
    // The species list is read again from gDBPath at each check.
    dcSpecies->setDatabaseName(gDBPath);
    dcSpecies->setRecordSource(QStringLiteral("Select SpeciesID, Common From tblSpecies Order By Common"));
    dcSpecies->Refresh();
    cboSpecies->setVisible(true);
}

void frmSelect_Reference::cboSpecies_Click()
{
    // Value() is the SpeciesID of the picked row, the combo's DataFieldList.
    List(SpeciesReferencesSQL(vb::CLng(vb::Variant(cboSpecies->Value()))));
}

void frmSelect_Reference::ShowStored(int32_t ReferenceID)
{
    if (!isLoaded())
        return;
    // The current listing is refreshed first; when the source is not in it (filtered out by author
    // or species), the filters are dropped, everything is listed and the source is selected again.
    RefreshList();
    if (Preselect(ReferenceID))
        return;
    chkSpeciesFilter->setChecked(false);
    cmdSearch_Click();
    Preselect(ReferenceID);
}

namespace {
bool ReferenceChosen(const forms::DataControl* list)
{
    // Both selecting into the caller and a double-click pass through this check, which stops them
    // with a message when the list has no current row.
    if (list && list->hasCurrentRow())
        return true;
    forms::MsgBox(QStringLiteral("Please select a reference."), forms::vbExclamation);
    return false;
}
} // namespace

void frmSelect_Reference::SelectIntoCaller()
{
    if (ReferenceChosen(listData()))
        PickerBase::SelectIntoCaller();
}

void frmSelect_Reference::List_DblClick()
{
    if (ReferenceChosen(listData()))
        PickerBase::List_DblClick();
}

void frmSelect_Reference::NewRow()
{
    // AddNewRow gives the key of the new source, which the editor then opens.
    const int32_t key = AddNewRow();
    OpenEditor(key, QStringLiteral("DE"));
    // The editor removed the source again when nothing was stored into it.
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT ReferenceID FROM tblReferences WHERE ReferenceID = ?"),
                                 {vb::Variant(key)}, dao::RecordsetType::Snapshot);
    // Only a source that still exists is brought into view; otherwise the list stays as it was.
    if (!rs->EOF_())
        ShowStored(key);
}

void frmSelect_Reference::OpenEditor(int32_t key, const QString& mode)
{
    auto& editor = forms::Default<frmDE_Reference>();
    editor.Filter(key, mode, QString(), QString());
    // Modal, so this returns only after the editor has closed, which the existence check in NewRow
    // relies on.
    editor.Show(forms::vbModal);
}
