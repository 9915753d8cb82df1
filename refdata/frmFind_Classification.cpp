/*
 * Shows every complete kingdom-to-family classification chain in a grid, lets the user sort,
 * search and pick one, and writes the picked chain's level keys into a caller row. Filter stores
 * the caller's table, key column and row key, so it must run before Select. LoadData sets the
 * hidden data control's query, the join plus an ORDER BY, and the grid shows that recordset. Find
 * builds an OR expression over ten columns and moves the grid to the first or next match. Select
 * writes up to six keys into the caller row, reports the write, and closes the classification
 * picker.
 */
#include "refdata/frmFind_Classification.h"

#include "app/ErrorBoxes.h"
#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/SelectKey.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "refdata/CallerRow.h"
#include "refdata/frmSelect_Classification.h"
#include "shell/frmShowHelp.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every complete chain, one row per family.
const QString kChains = QStringLiteral(
    "SELECT tblKingdom.KingdomID, tblKingdom.Name As Kingdom, tblSubkingdom.SubkingdomID, tblSubkingdom.Name As "
    "Subkingdom, tblPhylum.PhylumID, tblPhylum.Description As PhylumDesc, tblPhylum.Name As Phylum, tblClass.ClassID, "
    "tblClass.Description As ClassDesc, tblClass.Name As Class, tblOrder.OrderID, tblOrder.Description As OrderDesc, "
    "tblOrder.Name As OrderName, tblFamily.FamilyID, tblFamily.Name As Family, tblFamily.Description As FamilyDesc "
    "FROM (tblKingdom INNER JOIN tblSubkingdom ON tblKingdom.KingdomID = tblSubkingdom.KingdomID) INNER JOIN "
    "(tblPhylum INNER JOIN ((tblClass INNER JOIN tblOrder ON tblClass.ClassID = tblOrder.ClassID) INNER JOIN tblFamily "
    "ON tblOrder.OrderID = tblFamily.OrderID) ON tblPhylum.PhylumID = tblClass.PhylumID) ON tblSubkingdom.SubkingdomID "
    "= tblPhylum.SubkingdomID");

// These are aliases from kChains. FindExpression tests each one, and a row matches when any of the
// ten does.
const char* const kFindColumns[] = {"Kingdom", "SubKingdom", "Phylum",    "PhylumDesc", "Class",
                                    "ClassDesc", "OrderName", "OrderDesc", "Family",    "FamilyDesc"};

// The level key columns run in order from kingdom to family. cmdSelect_Click reads each from the
// chain row and writes them under the same names in the caller row.
const char* const kLevelKeys[] = {"KingdomID", "SubkingdomID", "PhylumID", "ClassID", "OrderID", "FamilyID"};

} // namespace

frmFind_Classification::frmFind_Classification() : Form(QStringLiteral("frmFind_Classification")) {}

// Filter only stores the caller context and loads nothing. cmdSelect_Click later opens Table's row
// where KeyField equals RecordID.
void frmFind_Classification::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_,
                                    const QString& KeyField_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
}

// ---------------------------------------------------------------------------------------------
// Design

void frmFind_Classification::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Classification Search"));
    // The four buttons pass positions 2, 4, 6 and 8 to TB_MDI_ButtonClick, which switches on those
    // numbers.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmFind_Classification.TB_MDI_ButtonClick"),
                                        {{"New", "Add New record", [this] { TB_MDI_ButtonClick(2); }},
                                         {"Select", nullptr, [this] { TB_MDI_ButtonClick(4); }},
                                         {"Close", nullptr, [this] { TB_MDI_ButtonClick(6); }},
                                         {"Help", nullptr, [this] { TB_MDI_ButtonClick(8); }}});
    // The hidden data control is the grid's row source, and LoadData replaces its query.
    dcClassification = forms::MakeHiddenDataControl(top, QStringLiteral("dcClassification"));
    ssCmbSearch = forms::MakeGrid(top, QStringLiteral("ssCmbSearch"), dcClassification,
                                  {{"Kingdom", "Kingdom", 1300},
                                   {"Subkingdom", "Subkingdom", 1300},
                                   {"Phylum", "Phylum", 1300},
                                   {"Phylum Desc", "PhylumDesc", 1500},
                                   {"Class", "Class", 1300},
                                   {"Class Desc", "ClassDesc", 1500},
                                   {"Order", "OrderName", 1300},
                                   {"Order Desc", "OrderDesc", 1500},
                                   {"Family", "Family", 1300},
                                   {"Family Desc", "FamilyDesc", 1500}});
    // A column-head click reloads the data sorted by that column's field.
    forms::Handle(ssCmbSearch.data(), &forms::Grid::HeadClick, top, QStringLiteral("ssCmbSearch_HeadClick"),
                  [this](int col) { ssCmbSearch_HeadClick(col); });

    fraFilter = forms::Make<QGroupBox>(top, QStringLiteral("fraFilter"), "Filter");
    Label1 = forms::Make<QLabel>(fraFilter, QStringLiteral("Label1"), "Search for:");
    txtSearch = forms::Make<QLineEdit>(fraFilter, QStringLiteral("txtSearch"));
    LstFindCrit = forms::Make<QComboBox>(fraFilter, QStringLiteral("LstFindCrit"));
    // FindExpression reads the selected item's index as the find kind, so this item order decides
    // which pattern each choice builds.
    LstFindCrit->addItems({QStringLiteral("Find Anywhere"), QStringLiteral("Find Exact match"),
                           QStringLiteral("Find Starting with!")});
    // Both buttons share one control array. CmdFind searches from the first row, and CmdFindNext
    // continues from the current match.
    cmdFind.add(CmdFind, forms::Make<QPushButton>(fraFilter, QString(), "&Find"), QStringLiteral("cmdFind"));
    cmdFind.add(CmdFindNext, forms::Make<QPushButton>(top, QString(), "Find &Next >"), QStringLiteral("cmdFind"));
    forms::HandleArrayClicks(cmdFind, top, QStringLiteral("cmdFind_Click"), [this](int Index) { cmdFind_Click(Index); });
    forms::runOnEnter(txtSearch, cmdFind(CmdFind));

    auto* filter = new QHBoxLayout(fraFilter);
    filter->addWidget(Label1);
    filter->addWidget(txtSearch, 1);
    filter->addWidget(LstFindCrit);
    filter->addWidget(cmdFind(CmdFind));
    auto* row = new QHBoxLayout;
    row->addWidget(fraFilter, 1);
    row->addWidget(cmdFind(CmdFindNext), 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(ssCmbSearch, 1);
    layout->addLayout(row);
    layout->addWidget(dcClassification);
    top->resize(980, 520);
    // Enter in the list and Select's underlined letter write the chain shown (Enter in the
    // search box runs the search).
    forms::SelectOnEnter(top);
}

// The list's failure shows the shared error box; the window then opens empty.
void frmFind_Classification::Form_Load()
{
    // This is the same help context the Help button opens.
    widget()->setProperty("HelpContextID", 2523);
    LstFindCrit->setCurrentIndex(FindAnywhere);
    forms::Guard(QStringLiteral("frmFind_Classification.LoadData"), [this] { LoadData(QString()); });
}

void frmFind_Classification::LoadData(const QString& SortField)
{
    // These keys match the grid's DataField names for the six name columns. Description columns
    // have no entry.
    static const std::pair<const char*, const char*> kOrders[] = {
        {"Kingdom", " ORDER BY tblKingdom.Name"}, {"Subkingdom", " ORDER BY tblSubkingdom.Name"},
        {"Phylum", " ORDER BY tblPhylum.Name"},   {"Class", " ORDER BY tblClass.Name"},
        {"OrderName", " ORDER BY tblOrder.Name"}, {"Family", " ORDER BY tblFamily.Name"}};
    QString order;
    // With no sort field the query orders by the whole hierarchy, kingdom through family.
    if (SortField.isEmpty())
        order = QStringLiteral(" ORDER BY tblKingdom.Name, tblSubkingdom.Name, tblPhylum.Name, tblClass.Name, "
                               "tblOrder.Name, tblFamily.Name");
    // A known field replaces the order. For example, "Class" gives " ORDER BY tblClass.Name". A
    // description field such as "PhylumDesc" matches nothing, so order stays empty and the chains
    // load unsorted.
    for (const auto& [field, clause] : kOrders)
        if (SortField == QString::fromLatin1(field))
            order = QString::fromLatin1(clause);
    // The database path is set again before every refresh, together with the new record source.
    dcClassification->setDatabaseName(gDBPath);
    dcClassification->setRecordSource(kChains + order);
    dcClassification->Refresh();
}

void frmFind_Classification::ssCmbSearch_HeadClick(int ColIndex)
{
    LoadData(ssCmbSearch->Columns(ColIndex).DataField());
}

// ---------------------------------------------------------------------------------------------
// Find

// The typed text is a literal inside the expression (its quotes doubled); its wildcards take
// part in the pattern as typed.
QString frmFind_Classification::FindExpression(const QString& text, int kind)
{
    QString criterion;
    switch (kind) {
    // Text "ab" searches LIKE on the quoted pattern *ab*, and Starting With uses ab*.
    case FindAnywhere: criterion = QStringLiteral("LIKE ") + dao::Quote(QStringLiteral("*") + text + QStringLiteral("*")); break;
    case FindExact: criterion = QStringLiteral("  = ") + dao::Quote(text); break;
    case FindStartingWith: criterion = QStringLiteral("LIKE ") + dao::Quote(text + QStringLiteral("*")); break;
    // An index outside the three kinds falls back to an exact match.
    default: criterion = QStringLiteral("= ") + dao::Quote(text); break;
    }
    QStringList terms;
    // The result has the form (Kingdom LIKE ...) OR (SubKingdom LIKE ...), and so on through
    // FamilyDesc.
    for (const char* column : kFindColumns)
        terms << QStringLiteral("(") + QString::fromLatin1(column) + QStringLiteral(" ") + criterion + QStringLiteral(")");
    return terms.join(QStringLiteral(" OR "));
}

void frmFind_Classification::cmdFind_Click(int Index)
{
    try {
        const QString text = txtSearch->text().trimmed();
        // Blank or all-space text reloads the full list in hierarchy order instead of searching.
        if (text.isEmpty()) {
            LoadData(QString());
            return;
        }
        forms::SetHourglass();
        // The hourglass is set and events are processed first, so the cursor changes before a
        // possibly long search.
        QApplication::processEvents();
        const QString expression = FindExpression(text, LstFindCrit->currentIndex());
        forms::DataRecordset rs = dcClassification->Recordset();
        // FindFirst starts at the first row. FindNext continues after the row the recordset is on,
        // so repeated Find Next walks through the matches.
        if (Index == CmdFind)
            rs.FindFirst(expression);
        else
            rs.FindNext(expression);
        // The pointer is reset before the no-match message, so the message box does not appear
        // under an hourglass.
        forms::ResetPointer();
        if (rs.NoMatch()) {
            forms::MsgBox(QStringLiteral("No matching records found."), forms::vbExclamation);
            return;
        }
        // The old selection is cleared, then the grid moves to the found row and selects only that
        // row.
        ssCmbSearch->SelBookmarks().RemoveAll();
        ssCmbSearch->setBookmark(rs.bookmark());
        ssCmbSearch->SelBookmarks().Add(rs.bookmark());
    } catch (const vb::Error& e) {
        // The pointer is reset here too, so a failed search does not leave the hourglass showing.
        forms::ResetPointer();
        Utilities::ShowError(e, QStringLiteral("frmFind_Classification.cmdFind_Click"));
    }
}

// ---------------------------------------------------------------------------------------------
// Select and toolbar

// Writes the six keys of the current chain; the caller's life stage and component stay. Then
// the diet-item editor shows the change as after the picker's Select, and the picker closes.
bool frmFind_Classification::cmdSelect_Click()
{
    try {
        forms::DataRecordset chain = dcClassification->Recordset();
        // All six keys are read from the grid's current chain before the caller row is opened.
        vb::Variant keys[6];
        for (int level = 0; level < 6; ++level)
            keys[level] = chain.Fields(QString::fromLatin1(kLevelKeys[level])).Value();
        auto rs = refdata::OpenCallerRow(Table, KeyField, RecordID);
        // A missing caller row raises error 3021, which the catch shows before returning false.
        if (!rs)
            vb::Raise(3021, QStringLiteral("No current record."));
        rs->Edit();
        // KingdomID is always written. A lower level is written only when its key is non-null and
        // above 0, otherwise the caller's old value stays.
        rs->Fields(QStringLiteral("KingdomID")).setValue(keys[0]);
        for (int level = 1; level < 6; ++level)
            if (!keys[level].isNull() && vb::CLng(keys[level]) > 0)
                rs->Fields(QString::fromLatin1(kLevelKeys[level])).setValue(keys[level]);
        rs->Update();
        rs->Close();
        // The caller is told its row changed so it can show the new chain.
        refdata::CallerRowWritten(Table, RecordID);
        forms::Default<frmSelect_Classification>().Unload();
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmFind_Classification.cmdSelect_Click"));
        return false;
    }
}

void frmFind_Classification::TB_MDI_ButtonClick(int Position)
{
    switch (Position) {
    case 2:
        txtSearch->clear();
        LoadData(QString());
        break;
    // The window unloads whatever cmdSelect_Click returns, including after an error box.
    case 4:
        cmdSelect_Click();
        Unload();
        break;
    // Close unloads without writing anything to the caller row.
    case 6:
        Unload();
        break;
    case 8:
        ShowHelpTopic(2523);
        break;
    default:
        break;
    }
}
