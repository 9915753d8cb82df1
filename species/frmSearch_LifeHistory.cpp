/*
 * Builds the life-history search window, fills it on load, and answers its toolbar, list and topic
 * links. buildWidgets lays out the toolbar, the criteria frame, the topic links and a grid bound
 * to dcSearch, and Form_Load lists every species and fills the taxon and habitat lists. Search
 * turns the boxes into a Criteria, SearchStatement turns that into one statement with bound
 * values, and showRows puts the result behind the grid. SelectSpecies and OpenBrowser both work on
 * the current row of dcSearch, so they assume a search result is there, and SelectSpecies uses the
 * row that Filter stored before the window was shown.
 */
#include "species/frmSearch_LifeHistory.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "shell/frmShowHelp.h"
#include "species/frmLifeHistory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// The routine name handed to the toolbar builder together with the buttons.
const QString kToolbarRoutine = QStringLiteral("frmSearch_LifeHistory.TB_MDI_ButtonClick");

// SpeciesID and DataSourceID are not grid columns; SelectSpecies reads them from the row. The
// inner join lists no species whose TaxonID has no row in tblTaxon.
const QString kSelectSpecies = QStringLiteral(
    "SELECT tblSpecies.SpeciesID, tblTaxon.Description AS Taxon, tblSpecies.Common, tblSpecies.Latin,"
    " tblSpecies.DataSourceID FROM tblSpecies INNER JOIN tblTaxon ON tblSpecies.TaxonID = tblTaxon.TaxonID");
// Taxa of one description stay together (by key), so that the rows come in index order: the
// first rows of a long list are there without sorting the whole list.
const QString kSpeciesOrder = QStringLiteral(" ORDER BY tblTaxon.Description, tblTaxon.TaxonID, tblSpecies.Common");

// A typed text found anywhere in a column; its own wildcards keep their meaning.
vb::Variant Anywhere(const QString& text)
{
    // For example, "owl" becomes "*owl*", and a typed "b?t" becomes "*b?t*", whose ? still matches
    // any one character.
    return vb::Variant(QStringLiteral("*") + text + QStringLiteral("*"));
}

// The scenario editor takes the species first, while the scenario still holds the previous one
// (so that a change of species is recognised and offered its reset); then the scenario's members.
void HandSpeciesToScenario(int32_t SpeciesID, int32_t DataSourceID)
{
    forms::Default<frmTOV>().PrS_LoadSpeciesControls(SpeciesID, DataSourceID);
    // The scenario's members are set only after the editor call returns, so an error thrown there
    // leaves the scenario unchanged.
    gScenario->SpeciesID = SpeciesID;
    gScenario->SpeciesDataSourceID = DataSourceID;
}

} // namespace

frmSearch_LifeHistory::frmSearch_LifeHistory() : Form(QStringLiteral("frmSearch_LifeHistory")) {}

// Table and KeyField become the table and column names of the statement SelectSpecies writes
// through; RecordID is its bound key value.
void frmSearch_LifeHistory::Filter(int32_t RecordID_, const QString& Table_, const QString& KeyField_)
{
    RecordID = RecordID_;
    Table = Table_;
    KeyField = KeyField_;
}

// ---------------------------------------------------------------------------------------------
// The statement

frmSearch_LifeHistory::Statement frmSearch_LifeHistory::SearchStatement(const Criteria& c)
{
    // Each clause pushes its values in the order of its ? marks, and clauses are added in the same
    // order, so params always line up with the placeholders.
    Statement s;
    QStringList where;
    if (!c.Name.isEmpty()) {
        where << QStringLiteral("(tblSpecies.Common Like ? OR tblSpecies.Latin Like ?)");
        s.params.push_back(Anywhere(c.Name));
        s.params.push_back(Anywhere(c.Name));
    }
    // This tests for presence, not for a non-zero value, so a TaxonID of 0 still adds a clause.
    if (c.TaxonID) {
        where << QStringLiteral("(tblSpecies.TaxonID = ?)");
        s.params.emplace_back(*c.TaxonID);
    }
    if (!c.Habitat.isEmpty()) {
        where << QStringLiteral("(tblSpecies.Habitat Like ?)");
        s.params.push_back(Anywhere(c.Habitat));
    }
    if (!c.DietItem.isEmpty()) {
        where << QStringLiteral("tblSpecies.SpeciesID In (SELECT tblDiet.SpeciesID FROM tblDietItem INNER JOIN tblDiet"
                                " ON tblDietItem.DietID = tblDiet.DietID WHERE tblDietItem.Name Like ?)");
        s.params.push_back(Anywhere(c.DietItem));
    }
    if (c.TrophicFrom || c.TrophicTo) {
        // The average over every item of every reference diet of the species, bounds included;
        // a missing bound leaves that side open.
        QStringList having;
        // With only TrophicFrom = 2.5 this gives "HAVING Avg(...) >= ?" with 2.5 bound; with both
        // bounds the two tests are joined by AND. A lower bound above the upper bound matches
        // nothing.
        if (c.TrophicFrom) {
            having << QStringLiteral("Avg(tblTrophicLevel.TrophicLevel) >= ?");
            s.params.emplace_back(*c.TrophicFrom);
        }
        if (c.TrophicTo) {
            having << QStringLiteral("Avg(tblTrophicLevel.TrophicLevel) <= ?");
            s.params.emplace_back(*c.TrophicTo);
        }
        where << QStringLiteral("tblSpecies.SpeciesID In (SELECT tblDiet.SpeciesID FROM (tblDiet INNER JOIN tblDietItem"
                                " ON tblDiet.DietID = tblDietItem.DietID) INNER JOIN tblTrophicLevel"
                                " ON tblDietItem.TrophicLevelID = tblTrophicLevel.TrophicLevelID"
                                " GROUP BY tblDiet.SpeciesID HAVING ")
                     + having.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    s.sql = kSelectSpecies;
    // With no criteria, as in Form_Load, there is no WHERE and every species with a taxon is
    // listed.
    if (!where.isEmpty())
        s.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The order always comes after the WHERE, whatever criteria were given.
    s.sql += kSpeciesOrder;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Design

void frmSearch_LifeHistory::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Life History Search"));
    // Each button passes its own key, and TB_MDI_ButtonClick compares that key to choose the
    // command.
    TB_MDI = forms::buildCommandToolbar(top, kToolbarRoutine, {
        {"Clear", nullptr, [this] { TB_MDI_ButtonClick(QStringLiteral("Clear")); }},
        {"Search", nullptr, [this] { TB_MDI_ButtonClick(QStringLiteral("Search")); }},
        {"Close", nullptr, [this] { TB_MDI_ButtonClick(QStringLiteral("Close")); }},
        {"Select", nullptr, [this] { TB_MDI_ButtonClick(QStringLiteral("Select")); }},
        {"Help", nullptr, [this] { TB_MDI_ButtonClick(QStringLiteral("Help")); }},
    });

    // The three data controls are hidden but still placed in the layout below the grid.
    dcSearch = forms::MakeHiddenDataControl(top, QStringLiteral("dcSearch"));
    dcTaxon = forms::MakeHiddenDataControl(top, QStringLiteral("dcTaxon"));
    dcHabitat = forms::MakeHiddenDataControl(top, QStringLiteral("dcHabitat"));

    // The grid's fields are columns of kSelectSpecies, so renaming a column there means changing
    // it here too.
    ssGrdSearch = forms::MakeGrid(top, QStringLiteral("ssGrdSearch"), dcSearch,
                                  {{"Common Name", "Common", 3000}, {"Scientific Name", "Latin", 3000},
                                   {"Taxon", "Taxon", 1800}});
    ssGrdSearch->setCaption(QStringLiteral("Selected Species"));
    ssGrdSearch->setProperty("HelpContextID", HelpList);
    // A double-click opens the browser at the General Information topic.
    forms::Handle(ssGrdSearch.data(), &forms::Grid::DblClick, top, QStringLiteral("ssGrdSearch_DblClick"),
                  [this] { ssGrdSearch_DblClick(); });

    auto* criteria = buildCriteria(top);
    auto* topics = buildTopics(top);
    auto* upper = new QHBoxLayout;
    // The criteria frame takes the spare width; the topic links keep their natural width.
    upper->addWidget(criteria, 1);
    upper->addWidget(topics);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addLayout(upper);
    // The grid takes the spare height.
    layout->addWidget(ssGrdSearch, 1);
    layout->addWidget(dcSearch);
    layout->addWidget(dcTaxon);
    layout->addWidget(dcHabitat);
    top->resize(760, 560);
}

QWidget* frmSearch_LifeHistory::buildCriteria(QWidget* top)
{
    Frame1 = forms::Make<QGroupBox>(top, QStringLiteral("Frame1"), "Search Criteria");
    auto* grid = new QGridLayout(Frame1);
    // The index chosen here is the one the handlers get, so it must match the SearchBox values
    // that readCriteria uses.
    for (int index : {SearchName, SearchTrophicFrom, SearchTrophicTo, SearchDietItem}) {
        auto* box = txtSearch.add(index, forms::Make<QLineEdit>(Frame1), QStringLiteral("txtSearch"));
        // A box losing the focus while the window is being taken down is no longer a box.
        forms::onGotFocus(box, QStringLiteral("txtSearch_GotFocus"), [this, index, box] {
            if (qobject_cast<QLineEdit*>(static_cast<QObject*>(box)))
                txtSearch_GotFocus(index);
        });
        forms::onLostFocus(box, QStringLiteral("txtSearch_LostFocus"), [this, index, box] {
            if (qobject_cast<QLineEdit*>(static_cast<QObject*>(box)))
                txtSearch_LostFocus(index);
        });
    }
    // Runs after every box exists: Enter in any box runs the toolbar's Search, so it goes through
    // TB_MDI_ButtonClick and its pointer reset.
    for (const auto& [index, box] : txtSearch)
        forms::runOnEnter(box, TB_MDI, QStringLiteral("Search"));
    txtSearch(SearchName)->setProperty("HelpContextID", HelpName);
    txtSearch(SearchDietItem)->setProperty("HelpContextID", HelpDietItem);
    // Both bounds of the range share one help topic.
    txtSearch(SearchTrophicFrom)->setProperty("HelpContextID", HelpTrophicLevel);
    txtSearch(SearchTrophicTo)->setProperty("HelpContextID", HelpTrophicLevel);

    // Shows Description and makes TaxonID the BoundText that readCriteria turns into the taxon
    // key.
    cboTaxon = forms::Make<forms::DataCombo>(Frame1, QStringLiteral("cboTaxon"));
    cboTaxon->setRowSource(dcTaxon);
    cboTaxon->setListField(QStringLiteral("Description"));
    cboTaxon->setBoundColumn(QStringLiteral("TaxonID"));
    cboTaxon->setProperty("HelpContextID", HelpTaxon);
    // HabitatTypeID is bound, but readCriteria uses only the shown List text, matched inside the
    // species' habitat text.
    cboHabitat = forms::Make<forms::DataCombo>(Frame1, QStringLiteral("cboHabitat"));
    cboHabitat->setRowSource(dcHabitat);
    cboHabitat->setListField(QStringLiteral("List"));
    cboHabitat->setBoundColumn(QStringLiteral("HabitatTypeID"));
    cboHabitat->setProperty("HelpContextID", HelpHabitat);
    // The combos get the same focus colours as the boxes, set directly because they have no
    // indexed handler.
    for (forms::DataCombo* combo : {cboTaxon.data(), cboHabitat.data()}) {
        forms::onGotFocus(combo, combo->objectName() + QStringLiteral("_GotFocus"), [combo] {
            if (qobject_cast<forms::DataCombo*>(static_cast<QObject*>(combo)))
                forms::setBackColor(combo, FocusColor);
        });
        forms::onLostFocus(combo, combo->objectName() + QStringLiteral("_LostFocus"), [combo] {
            if (qobject_cast<forms::DataCombo*>(static_cast<QObject*>(combo)))
                forms::setBackColor(combo, NormalColor);
        });
    }

    auto label = [this](const char* name, const char* caption) {
        return forms::Make<QLabel>(Frame1, QString::fromLatin1(name), caption);
    };
    // The from box, "to" and the to box share one cell of the grid.
    auto* range = new QHBoxLayout;
    range->addWidget(txtSearch(SearchTrophicFrom));
    range->addWidget(label("lblTo", "to"));
    range->addWidget(txtSearch(SearchTrophicTo));
    grid->addWidget(label("lblSpecies", "Species:"), 0, 0);
    grid->addWidget(txtSearch(SearchName), 0, 1);
    grid->addWidget(label("lblTaxon", "Taxon:"), 1, 0);
    grid->addWidget(cboTaxon, 1, 1);
    grid->addWidget(label("lblDietItem", "Diet Item:"), 2, 0);
    grid->addWidget(txtSearch(SearchDietItem), 2, 1);
    grid->addWidget(label("lblTrophicLevel", "Trophic Level:  from"), 3, 0);
    grid->addLayout(range, 3, 1);
    grid->addWidget(label("lblHabitat", "Habitat:"), 4, 0);
    grid->addWidget(cboHabitat, 4, 1);
    grid->setColumnStretch(1, 1);
    return Frame1;
}

QWidget* frmSearch_LifeHistory::buildTopics(QWidget* top)
{
    auto* frame = forms::Make<QWidget>(top, QStringLiteral("fraTopics"));
    auto* layout = new QVBoxLayout(frame);
    // Indexed by Topic, so the captions must stay in enum order.
    const char* captions[] = {"General Information", "Diet and Intake Rate Information",
                              "Population  and Habitat Dynamics", "Seasonal Activities", "Body Size and Growth Rate"};
    // Relies on the Topic values running from 0 to 4 without gaps.
    for (int index = TopicGeneral; index <= TopicBodySize; ++index) {
        auto* label = LblGenInfo.add(index, new QLabel(QString::fromLatin1(captions[index]), frame),
                                     QStringLiteral("LblGenInfo"));
        forms::setForeColor(label, 0xFF0000);   // blue
        label->setCursor(Qt::PointingHandCursor);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        // The clicked label's index becomes the browser's main tab.
        forms::onClick(label, QStringLiteral("LblGenInfo_Click"), [this, index] { LblGenInfo_Click(index); });
        layout->addWidget(label);
    }
    layout->addStretch(1);
    return frame;
}

// ---------------------------------------------------------------------------------------------
// Load

void frmSearch_LifeHistory::Form_Load()
{
    // Each load starts again at the window's own help topic.
    HelpContextID = HelpSearch;
    try {
        dcSearch->setDatabaseName(gDBPath);
        // An empty Criteria lists every species when the window opens.
        showRows(SearchStatement(Criteria{}));
        dcHabitat->setConnectionString(gConnect);
        // Only habitat types with a List value can be chosen.
        dcHabitat->setRecordSource(QStringLiteral("SELECT tblHabitatType.HabitatTypeID, tblHabitatType.List"
                                                  " From tblHabitatType Where ((Not (tblHabitatType.List) Is Null))"
                                                  " ORDER BY tblHabitatType.List"));
        dcHabitat->Refresh();
        dcTaxon->setConnectionString(gConnect);
        dcTaxon->setRecordSource(QStringLiteral("Select * from tblTaxon Order By Description"));
        dcTaxon->Refresh();
    } catch (const vb::Error& e) {
        // An error at any step skips the steps after it; for example, a failing species list
        // leaves both combos unfilled.
        Utilities::ShowError(e, QStringLiteral("frmSearch_LifeHistory.LoadForm"));
    }
}

// The rows shown before are let go first: opening a statement reads every list still being read
// to its end, and the rest of the last list is not wanted.
void frmSearch_LifeHistory::showRows(const Statement& statement)
{
    if (dcSearch->currentRecordset())
        dcSearch->setRecordset(std::shared_ptr<dao::Recordset>());
    // A Snapshot holds the rows as read, so the list does not follow later edits.
    std::shared_ptr<dao::Recordset> rows = gDB->OpenRecordset(statement.sql, statement.params,
                                                              dao::RecordsetType::Snapshot);
    dcSearch->setRecordset(std::move(rows));
}

// ---------------------------------------------------------------------------------------------
// Toolbar

void frmSearch_LifeHistory::TB_MDI_ButtonClick(const QString& Key)
{
    // The pointer goes back to the arrow after every command, also after a failing one (the
    // error box resets it).
    struct PointerReset {
        ~PointerReset() { forms::ResetPointer(); }
    } reset;
    // A key matching none of these does nothing, but the pointer is still reset.
    if (Key == QLatin1String("Clear"))
        ClearCriteria();
    else if (Key == QLatin1String("Search"))
        Search();
    else if (Key == QLatin1String("Close"))
        Unload();
    else if (Key == QLatin1String("Select"))
        SelectSpecies();
    else if (Key == QLatin1String("Help"))
        ShowHelpTopic(HelpContextID);
}

void frmSearch_LifeHistory::ClearCriteria()
{
    Utilities::SetControlInfo(widget(), QStringLiteral("clear"), false);
    // After the clear, the focus goes back to the name box.
    txtSearch(SearchName)->setFocus();
}

bool frmSearch_LifeHistory::readCriteria(Criteria& c)
{
    // Trimmed, so a box holding only spaces adds no clause.
    c.Name = txtSearch(SearchName)->text().trimmed();
    c.DietItem = txtSearch(SearchDietItem)->text().trimmed();
    c.Habitat = cboHabitat->Text().trimmed();
    // Typed text that names no entry of the list has no bound value: "Bird" typed when the list
    // holds only "Birds" gives an empty BoundText and the message.
    if (!cboTaxon->Text().trimmed().isEmpty()) {
        const QString taxon = cboTaxon->BoundText();
        if (taxon.isEmpty()) {
            forms::MsgBox(QStringLiteral("Please select a taxon from the list."), forms::vbExclamation);
            cboTaxon->setFocus();
            return false;
        }
        c.TaxonID = vb::CLng(vb::Variant(taxon));
    }
    for (int index : {SearchTrophicFrom, SearchTrophicTo}) {
        auto& bound = index == SearchTrophicFrom ? c.TrophicFrom : c.TrophicTo;
        // An empty result means the entry was refused and the search stops; a null value means an
        // empty box, which leaves that side of the range open.
        const auto typed = forms::ReadNumberBox(txtSearch(index), index == SearchTrophicFrom
                                                                      ? QStringLiteral("The lower trophic level")
                                                                      : QStringLiteral("The upper trophic level"));
        if (!typed)
            return false;
        // Cleared first so that an empty box always leaves the bound unset, whatever the Criteria
        // held before.
        bound.reset();
        if (!typed->isNull())
            bound = typed->rawDouble();
    }
    return true;
}

void frmSearch_LifeHistory::Search()
{
    Criteria criteria;
    if (!readCriteria(criteria))
        return;
    // TB_MDI_ButtonClick's PointerReset puts the arrow back on every return path.
    forms::SetHourglass();
    showRows(SearchStatement(criteria));
    forms::DataRecordset rows = dcSearch->Recordset();
    // BOF and EOF together mean the statement found no rows.
    if (rows.BOF() && rows.EOF_()) {
        // The caption stays until the window is opened again.
        ssGrdSearch->setCaption(QStringLiteral("No records found"));
        // Reset before the message so that the box is shown with the arrow.
        forms::ResetPointer();
        forms::MsgBox(QStringLiteral("No records found."), forms::vbInformation);
        return;
    }
    // The first row becomes current and the only selected row of the grid.
    rows.MoveFirst();
    ssGrdSearch->SelBookmarks().RemoveAll();
    ssGrdSearch->SelBookmarks().Add(ssGrdSearch->Bookmark());
}

// The species is read before anything changes (a species without a data source hands over 0).
// Without a current scenario (the editor closed, or the search opened from the menu before any
// scenario) Select only closes: there is no scenario to put the species into.
void frmSearch_LifeHistory::SelectSpecies()
{
    // The species is the recordset's current row; the grid's selected rows are not consulted.
    forms::DataRecordset rows = dcSearch->Recordset();
    // Also closes the window when there is no row; nothing is written.
    if (!rows.isSet() || rows.BOF() || rows.EOF_()) {
        forms::MsgBox(QStringLiteral("No records selected."), forms::vbExclamation);
        Unload();
        return;
    }
    const int32_t species = vb::CLng(rows[QStringLiteral("SpeciesID")]);
    const vb::Variant source = rows[QStringLiteral("DataSourceID")];
    const int32_t dataSource = source.isNull() || source.isEmpty() ? 0 : vb::CLng(source);

    // A ScenarioID of 0 is taken as no scenario.
    if (gScenario && gScenario->ScenarioID != 0) {
        if (Table != BrowseTable) {
            // A failing write abandons Select: the window stays open, the editor is not called.
            auto row = gDB->OpenRecordset(QStringLiteral("Select * From ") + Table + QStringLiteral(" Where ") + KeyField
                                              + QStringLiteral(" = ?"),
                                          {vb::Variant(RecordID)}, dao::RecordsetType::Dynaset);
            // Only the row the recordset is positioned on is edited.
            row->Edit();
            row->Fields(QStringLiteral("SpeciesID")).setValue(vb::Variant(species));
            row->Update();
            row->Close();
        }
        HandSpeciesToScenario(species, dataSource);
    }
    Unload();
}

// ---------------------------------------------------------------------------------------------
// The browser

void frmSearch_LifeHistory::OpenBrowser(int Index)
{
    forms::DataRecordset rows = dcSearch->Recordset();
    if (!rows.isSet() || (rows.BOF() && rows.EOF_())) {
        forms::MsgBox(QStringLiteral("No species record."), forms::vbExclamation);
        return;
    }
    auto& browser = forms::Default<frmLifeHistory>();
    // The browser gets the found set itself, positioned on its current row.
    browser.SetSpecies(rows);
    browser.PuS_SetTab(Index);
    // Modal, so this returns only after the browser is closed.
    browser.Show(forms::vbModal);
}

void frmSearch_LifeHistory::LblGenInfo_Click(int Index) { OpenBrowser(Index); }

void frmSearch_LifeHistory::ssGrdSearch_DblClick() { OpenBrowser(TopicGeneral); }

// The same colours that the combos use on focus.
void frmSearch_LifeHistory::txtSearch_GotFocus(int Index) { forms::setBackColor(txtSearch(Index), FocusColor); }

void frmSearch_LifeHistory::txtSearch_LostFocus(int Index) { forms::setBackColor(txtSearch(Index), NormalColor); }
