/*
 * Lets the user link sources from tblReferences to one species (SpeciesID) and tick the four topic
 * flags of each link in jtblSpeciesReference. Two hidden data controls, indexed Available and
 * Linked, feed two grids. The upper grid lists sources not yet linked, or an author search; the
 * lower lists the species' links with their flags. Select or a double-click on the upper grid
 * inserts a link row, and Unselect or a double-click on the lower grid deletes one; both then
 * re-query both lists. New adds a source and opens its editor modally. Filter stores the opener's
 * values in members.
 */
#include "species/frmReferenceSpecies.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmShowHelp.h"
#include "species/frmDE_Species.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The help topic opened by the toolbar's Help command.
constexpr int32_t kReferenceSpeciesHelpID = 2575;
} // namespace

frmReferenceSpecies::frmReferenceSpecies() : Form(QStringLiteral("frmReferenceSpecies")) {}

void frmReferenceSpecies::Filter(int32_t ID, const QString& Mode, const QString& Table, const QString& KeyField,
                                 int32_t AssignedID)
{
    FilterID_ = ID;
    FilterMode_ = Mode;
    FilterTable_ = Table;
    FilterKeyField_ = KeyField;
    FilterAssignedID_ = AssignedID;
}

QString frmReferenceSpecies::AvailableSQL(int32_t speciesID)
{
    // The NOT IN subquery collects the reference keys already linked to the species. Species 42
    // therefore lists every qryReference row outside its links, sorted by the Reference text.
    return QStringLiteral("SELECT ReferenceID, Reference FROM qryReference WHERE qryReference.ReferenceID NOT IN"
                          " (SELECT jtblSpeciesReference.ReferenceID FROM jtblSpeciesReference LEFT JOIN tblSpecies"
                          " ON jtblSpeciesReference.SpeciesID = tblSpecies.SpeciesID WHERE tblSpecies.SpeciesID = ")
           + QString::number(speciesID) + QStringLiteral(") Order By Reference");
}

// The link row comes first, so that its topic flags are written back when ticked in the list.
QString frmReferenceSpecies::LinkedSQL(int32_t speciesID)
{
    // The flag columns keep the link table's names, so the linked grid's columns bind to
    // IsDistribution .. IsRelated.
    return QStringLiteral("SELECT jtblSpeciesReference.ReferenceID, qryReference.Reference, jtblSpeciesReference.IsDistribution,"
                          " jtblSpeciesReference.IsHabitat, jtblSpeciesReference.IsDiet, jtblSpeciesReference.IsRelated"
                          " FROM jtblSpeciesReference INNER JOIN qryReference ON qryReference.ReferenceID = jtblSpeciesReference.ReferenceID"
                          " Where jtblSpeciesReference.SpeciesID = ")
           + QString::number(speciesID) + QStringLiteral(" ORDER BY qryReference.Reference;");
}

QString frmReferenceSpecies::AuthorSearchSQL(const QString& text)
{
    // The trimmed text goes through dao::LikeLiteral, is wrapped in * wildcards and then quoted,
    // so typing "  Smith " matches any author containing Smith. Unlike AvailableSQL, it does not
    // leave out sources already linked.
    return QStringLiteral("SELECT tblReferences.ReferenceID, tblReferences.fldRef_Author, tblReferences.fldRef_Title, qryReference.Reference"
                          " FROM tblReferences INNER JOIN qryReference ON tblReferences.ReferenceID = qryReference.ReferenceID"
                          " WHERE ((fldRef_Author Like ")
           + dao::Quote(QStringLiteral("*") + dao::LikeLiteral(text.trimmed()) + QStringLiteral("*"))
           + QStringLiteral(")) order by fldRef_Author");
}

void frmReferenceSpecies::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Reference"));
    // The toolbar runs the same actions as the buttons: New adds a source, Select links the chosen
    // one and Close unloads.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmReferenceSpecies.TB_MDI_ButtonClick"),
                                        {{"New", nullptr, [this] { NewReference(); }},
                                         {"Select", nullptr, [this] { Assign(); }},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [] { ShowHelpTopic(kReferenceSpeciesHelpID); }}});
    fraMain = forms::Make<QGroupBox>(top, QStringLiteral("fraMain"), "Currently Viewing Data for the following Species");
    auto* header = new QHBoxLayout(fraMain);
    // Three labels, indices 0 .. 2, which Form_Load fills with the taxon, common and scientific
    // names.
    for (int i = 0; i < 3; ++i)
        header->addWidget(LblSpeciesInfo.add(i, forms::Make<QLabel>(fraMain), QStringLiteral("LblSpeciesInfo")), 1);

    fraFilter = forms::Make<QGroupBox>(top, QStringLiteral("fraFilter"), "Filter");
    auto* fl = new QHBoxLayout(fraFilter);
    fl->addWidget(forms::Make<QLabel>(fraFilter, QStringLiteral("lblPrompt"),
                                      "Type last name of first author or select reference from list:"));
    txtInput = forms::Make<QLineEdit>(fraFilter, QStringLiteral("txtInput"));
    cmdSearch = forms::Make<QPushButton>(fraFilter, QStringLiteral("cmdSearch"), "&View All");
    fl->addWidget(txtInput, 1);
    fl->addWidget(cmdSearch);

    // Both data controls share the control-array name dcReference and are told apart by the
    // Available and Linked indices used throughout.
    for (int i : {Available, Linked})
        dcReference.add(i, forms::MakeHiddenDataControl(top, QStringLiteral("dcReference")), QStringLiteral("dcReference"));
    grdReferences.add(Available,
                      forms::MakeGrid(top, QString(), dcReference(Available),
                                      {{"ReferenceID", "ReferenceID", 900, nullptr, false}, {"Reference", "Reference", 3000}}),
                      QStringLiteral("grdReferences"));
    auto* linked = forms::MakeGrid(top, QString(), dcReference(Linked),
                                   {{"ReferenceID", "ReferenceID", 900, nullptr, false},
                                    {"Reference", "Reference", 2300},
                                    {"Distribution", "IsDistribution", 1150},
                                    {"Habitat", "IsHabitat", 850},
                                    {"Diet", "IsDiet", 650},
                                    {"Related", "IsRelated", 850}},
                                   forms::GridEditing::Editable);
    grdReferences.add(Linked, linked, QStringLiteral("grdReferences"));
    // Only the four topic flags are ticked in the linked list.
    for (int c = 0; c < 2; ++c)
        linked->Columns(c).setLocked(true);
    // Columns 2 .. 5 are the four flag columns in the order listed above (Distribution, Habitat,
    // Diet, Related). Adding or moving a column shifts these indices.
    for (int c = 2; c < 6; ++c)
        linked->Columns(c).setStyle(forms::ssStyleCheckBox);

    cmdAssign = forms::Make<QPushButton>(top, QStringLiteral("cmdAssign"), "Select");
    cmdRemove = forms::Make<QPushButton>(top, QStringLiteral("cmdRemove"), "Unselect");
    cmdClose = forms::Make<QPushButton>(top, QStringLiteral("cmdClose"), "&Close");

    // The sources above the species' own, each list as wide as the window: a citation is a long
    // line, read whole where the screen has room.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAssign);
    buttons->addWidget(cmdRemove);
    buttons->addStretch(1);
    auto* lists = new QVBoxLayout;
    lists->addWidget(grdReferences(Available), 1);
    lists->addLayout(buttons);
    lists->addWidget(linked, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(fraMain);
    layout->addWidget(fraFilter);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    layout->addWidget(dcReference(Available));
    layout->addWidget(dcReference(Linked));
    top->resize(1120, 700);

    forms::Handle(cmdAssign, &QPushButton::clicked, top, QStringLiteral("cmdAssign_Click"), [this] { Assign(); });
    forms::Handle(cmdRemove, &QPushButton::clicked, top, QStringLiteral("cmdRemove_Click"), [this] { Remove(); });
    forms::Handle(cmdClose, &QPushButton::clicked, top, QStringLiteral("cmdClose_Click"), [this] { Unload(); });
    forms::Handle(cmdSearch, &QPushButton::clicked, top, QStringLiteral("cmdSearch_Click"), [this] { cmdSearch_Click(); });
    forms::Handle(txtInput, &QLineEdit::textEdited, top, QStringLiteral("txtInput_Change"), [this] { txtInput_Change(); });
    // Both grids' double-clicks register under one handler name; the lambdas tell them apart,
    // linking from the upper list and unlinking from the lower.
    forms::Handle(grdReferences(Available), &forms::Grid::DblClick, top, QStringLiteral("grdReferences_DblClick"),
                  [this] { Assign(); });
    forms::Handle(linked, &forms::Grid::DblClick, top, QStringLiteral("grdReferences_DblClick"), [this] { Remove(); });
}

void frmReferenceSpecies::Form_Load()
{
    try {
        auto& species = forms::Default<frmDE_Species>();
        const bool shown = species.isLoaded();
        // Each label uses the species editor's text when that editor is loaded and falls back to
        // gTaxon, gCommonName and gLatinName otherwise.
        LblSpeciesInfo(0)->setText(QStringLiteral("Taxon: ") + (shown ? species.TaxonText() : gTaxon));
        LblSpeciesInfo(1)->setText(QStringLiteral("Common Name: ") + (shown ? species.CommonText() : gCommonName));
        LblSpeciesInfo(2)->setText(QStringLiteral("Scientific Name: ") + (shown ? species.LatinText() : gLatinName));
        LoadAvailable();
        LoadLinked();
        // Topics ticked in the linked list reach their links when the window closes.
        dcReference(Linked)->writeBackOnUnload(*this);
    } catch (const vb::Error& e) {
        // A failure is shown as its description followed by its error number; whatever loaded
        // before it stays as it is.
        forms::MsgBox(e.Description() + QStringLiteral(" ") + QString::number(e.Number()), forms::vbOKOnly);
    }
}

void frmReferenceSpecies::LoadAvailable()
{
    // The database path and record source are set on every call, so this also replaces an author
    // search with the full not-linked list.
    dcReference(Available)->setDatabaseName(gDBPath);
    dcReference(Available)->setRecordSource(AvailableSQL(SpeciesID));
    dcReference(Available)->Refresh();
}

void frmReferenceSpecies::LoadLinked()
{
    dcReference(Linked)->setDatabaseName(gDBPath);
    dcReference(Linked)->setRecordSource(LinkedSQL(SpeciesID));
    dcReference(Linked)->Refresh();
}

// Links the chosen source to the species; a source already linked (the author search lists
// linked sources too) is said to be so, and nothing is added.
void frmReferenceSpecies::Assign()
{
    forms::DataControl* dc = dcReference(Available);
    // Nothing happens when the upper list has no current row, such as an empty result.
    if (!dc->hasCurrentRow())
        return;
    const int32_t ref = dc->Recordset()[QStringLiteral("ReferenceID")].toLong();
    // The keys fill the ? marks in order: SpeciesID, then ReferenceID.
    auto existing = gDB->OpenRecordset(
        QStringLiteral("SELECT ReferenceID FROM jtblSpeciesReference WHERE SpeciesID = ? AND ReferenceID = ?"),
        {vb::Variant(SpeciesID), vb::Variant(ref)}, dao::RecordsetType::Snapshot);
    const bool linked = !existing->EOF_();
    existing->Close();
    if (linked) {
        forms::MsgBox(QStringLiteral("This reference is already assigned to the species."), forms::vbExclamation);
        return;
    }
    // Saves any pending flag edit in the linked list before the insert, because LoadLinked below
    // re-queries that list.
    dcReference(Linked)->UpdateRecord();
    // dbFailOnError makes a failed insert raise an error, so neither list is reloaded after it.
    gDB->Execute(QStringLiteral("INSERT INTO jtblSpeciesReference (SpeciesID,ReferenceID) VALUES (?,?)"),
                 {vb::Variant(SpeciesID), vb::Variant(ref)}, dao::dbFailOnError);
    // With no search text, the not-linked list is rebuilt and the new link drops out of it. During
    // an author search, the same search is re-run instead, and the linked source stays listed.
    if (txtInput->text().trimmed().isEmpty())
        LoadAvailable();
    else
        dc->Refresh();
    LoadLinked();
}

// Unlinks the chosen linked source from the species (that one link only).
void frmReferenceSpecies::Remove()
{
    forms::DataControl* dc = dcReference(Linked);
    if (!dc->hasCurrentRow())
        return;
    const int32_t ref = dc->Recordset()[QStringLiteral("ReferenceID")].toLong();
    // As in Assign, pending flag edits are saved before the delete and the re-query.
    dc->UpdateRecord();
    gDB->Execute(QStringLiteral("DELETE FROM jtblSpeciesReference WHERE SpeciesID = ? AND ReferenceID = ?"),
                 {vb::Variant(SpeciesID), vb::Variant(ref)}, dao::dbFailOnError);
    // Rebuilding the not-linked list brings the unlinked source back into it.
    if (txtInput->text().trimmed().isEmpty())
        LoadAvailable();
    else
        dcReference(Available)->Refresh();
    LoadLinked();
}

void frmReferenceSpecies::txtInput_Change()
{
    try {
        // An emptied box leaves the last search's rows in place; View All restores the not-linked
        // list.
        if (txtInput->text().isEmpty())
            return;
        // Each edit re-runs the author search on the upper list.
        dcReference(Available)->setRecordSource(AuthorSearchSQL(txtInput->text()));
        dcReference(Available)->Refresh();
    } catch (const vb::Error&) {
        // The search ends quietly; the list keeps what it showed.
    }
}

void frmReferenceSpecies::cmdSearch_Click()
{
    // clear() is a programmatic change, which QLineEdit does not report through textEdited, so no
    // search runs before the reload.
    txtInput->clear();
    LoadAvailable();
}

void frmReferenceSpecies::NewReference()
{
    // AddNewRecord returns the key of the new tblReferences row, which the editor then opens.
    const int32_t key = Utilities::AddNewRecord(QStringLiteral("tblReferences"), QStringLiteral("ReferenceID"), QString(), 0, 0,
                                                Utilities::kUserDataSource);
    auto& editor = forms::Default<frmDE_Reference>();
    editor.Filter(key, QStringLiteral("DE"), QString(), QString());
    editor.Show(forms::vbModal);
    // Runs after the modal editor closes, so the new source appears in the not-linked list.
    LoadAvailable();
}
