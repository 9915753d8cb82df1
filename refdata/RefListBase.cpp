#include "refdata/RefListBase.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Wildlife.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "refdata/CallerRow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The caller row's taxonomy key of each filter level.
const char* const kLevelKeys[] = {nullptr, "KingdomID", "SubkingdomID", "PhylumID", "ClassID", "OrderID", "FamilyID"};
const char* const kLevelCaptions[] = {"No filter", "Kingdom", "Subkingdom", "Phylum", "Class", "Order", "Family"};

bool AnyModalWindow()
{
    for (forms::Form* form : forms::LoadedForms())
        if (form->isModal())
            return true;
    return false;
}

// Every procedure of a list reports its errors under the window's name
// ("frmSelect_AE.ssCmbSearch_DblClick").
PickerBase::Design NamedHandlers(PickerBase::Design design)
{
    design.handlerPrefix = design.formName + QStringLiteral(".");
    return design;
}

} // namespace

RefListBase::RefListBase(PickerBase::Design design, ListDesign list)
    : PickerBase(NamedHandlers(std::move(design))), list_(std::move(list))
{
}

// ---------------------------------------------------------------------------------------------
// Design: the list inside "Database Values" with the classification and reference of its
// current row; below it the filter frame and the window's own frame.

void RefListBase::buildBody(QWidget* top, QVBoxLayout* layout)
{
    forms::Grid* grid = listGrid();
    int first = 0;
    for (const auto& [caption, count] : list_.groups) {
        grid->AddGroup(caption, count);
        first += count;
    }
    (void)first;
    layout->removeWidget(grid);

    fraDatabase = forms::Make<QGroupBox>(top, QStringLiteral("fraDatabase"), "Database Values");
    auto* database = new QVBoxLayout(fraDatabase);
    grid->setParent(fraDatabase);
    database->addWidget(grid, 1);
    if (!list_.filterTable.isEmpty()) {
        auto* lblClassification =
            forms::Make<QLabel>(fraDatabase, QStringLiteral("lblClassification"), "Classification Assignment:");
        txtClassification = forms::Make<forms::MultiLineTextBox>(fraDatabase, QStringLiteral("txtClassification"));
        txtClassification->setReadOnly(true);
        txtClassification->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        txtClassification->setFixedHeight(txtClassification->fontMetrics().lineSpacing() * 2 + 14);
        database->addWidget(lblClassification);
        database->addWidget(txtClassification);
    }
    auto* LblRef = forms::Make<QLabel>(fraDatabase, QStringLiteral("LblRef"), "Reference:");
    txtReferences = forms::Make<forms::MultiLineTextBox>(fraDatabase, QStringLiteral("txtReferences"));
    txtReferences->setReadOnly(true);
    txtReferences->setFixedHeight(txtReferences->fontMetrics().lineSpacing() * 2 + 14);
    forms::Bind(txtReferences, listData(), QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    database->addWidget(LblRef);
    database->addWidget(txtReferences);
    layout->insertWidget(1, fraDatabase, 1);

    auto* row = new QHBoxLayout;
    if (!list_.filterTable.isEmpty()) {
        fraFilter = forms::Make<QGroupBox>(top, QStringLiteral("fraFilter"), "Filter");
        auto* options = new QHBoxLayout(fraFilter);
        for (int i = OptNoFilter; i <= OptFamily; ++i) {
            auto* option = optFilter.add(i, forms::Make<QRadioButton>(fraFilter, QString(), kLevelCaptions[i]),
                                         QStringLiteral("optFilter"));
            options->addWidget(option);
            // A click on the chosen option changes nothing: only a newly chosen level rebuilds.
            forms::Handle(option, &QRadioButton::toggled, top, QStringLiteral("optFilter_Click"),
                          [this, i](bool on) {
                              if (on)
                                  optFilter_Click(i);
                          });
        }
        row->addWidget(fraFilter, 1);
    }
    buildAssignFrame(top, row);
    layout->insertLayout(2, row);

    forms::Handle(listData(), &forms::DataControl::Reposition, top,
                  design().formName + QStringLiteral(".") + design().dataName + QStringLiteral("_Reposition"),
                  [this] { RecordMoved(); });
}

void RefListBase::buildAssignFrame(QWidget* top, QHBoxLayout* row)
{
    (void)top;
    (void)row;
}

bool RefListBase::selectShown() const
{
    return list_.selectShownByMode ? Mode != QStringLiteral("Write") : SelectMode;
}

void RefListBase::SetSelectModeView(bool selecting)
{
    if (fraFilter)
        fraFilter->setVisible(selecting);
}

// ---------------------------------------------------------------------------------------------
// Load and list

// Select mode decides the filter frame and Select; the list opens in its default order with the
// caller's current row chosen and highlighted. A failing list leaves the grid empty.
void RefListBase::Form_Load()
{
    HelpContextID = design().helpContextID;
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Select"), selectShown());
    if (!list_.filterTable.isEmpty()) {
        SetSelectModeView(SelectMode);
        // The list is loaded once, below: the default option's own handler would load it first.
        const QSignalBlocker quiet(optFilter(OptNoFilter));
        optFilter(OptNoFilter)->setChecked(true);
        listedLevel_ = OptNoFilter;
    }
    forms::Guard(design().formName + QStringLiteral(".LoadData"), [this] {
        LoadData(list_.loadSortKey);
        if (!list_.selectShownByMode && AssignedID > 0 && !listData()->Recordset().EOF_())
            Preselect(AssignedID);
    });
}

QString RefListBase::MapSortKey(const QString& SortKey) const
{
    for (const auto& [key, column] : list_.sortMap)
        if (SortKey.compare(key, Qt::CaseInsensitive) == 0)
            return column;
    return SortKey;
}

int32_t RefListBase::CallerLevelKey(int level) const
{
    auto caller = refdata::OpenCallerRow(Table, KeyField, RecordID);
    if (!caller)
        vb::Raise(3021, QStringLiteral("No current record."));
    const vb::Variant key = caller->Fields(QString::fromLatin1(kLevelKeys[level])).Value();
    caller->Close();
    return key.isNull() || key.isEmpty() ? 0 : vb::CLng(key);
}

bool RefListBase::FilterNeedsCallerRow() const
{
    return !list_.filterTable.isEmpty() && optFilter.count() > 0
           && Utilities::GetSelectedOption(optFilter) >= OptKingdom && RecordID != 0;
}

QString RefListBase::ListSQL(const QString& OrderBy) const
{
    QString sql = list_.selectText;
    if (FilterNeedsCallerRow()) {
        const int level = Utilities::GetSelectedOption(optFilter);
        const int32_t key = CallerLevelKey(level);
        if (key > 0)
            sql += QStringLiteral(" WHERE ") + list_.filterTable + QStringLiteral(".")
                   + QString::fromLatin1(kLevelKeys[level]) + QStringLiteral("=") + QString::number(key);
    }
    return sql + OrderBy;
}

QString RefListBase::DefaultOrder() const
{
    return QStringLiteral(" ORDER BY ") + MapSortKey(list_.loadSortKey);
}

// Every build of the list (load, filter level, heading) finds the caller's row again: Select
// writes the current row, and a rebuilt list is current on its first row, which is another
// reference row than the one the caller holds.
//
// A list that cannot be built (the caller's row gone, a statement that fails) leaves the list
// shown before: the error is reported and the user goes on with it. A filter level reads the
// caller's row for its key, as it is now, while the list shown stays.
void RefListBase::LoadData(const QString& SortKey)
{
    // With the caller's row to find, the list's first row is current only until it is found:
    // the position is shown for the caller's row alone, whose count comes with the find (the
    // position of the first row would count the whole list once more).
    const bool findsCallerRow = !list_.selectShownByMode && AssignedID > 0;
    {
        const QScopedValueRollback<bool> quiet(listing_, findsCallerRow);
        List(ListSQL(QStringLiteral(" ORDER BY ") + MapSortKey(SortKey)));
    }
    sortKey_ = SortKey;
    PreselectAssigned();
    if (findsCallerRow)
        RecordMoved();
}

void RefListBase::PreselectAssigned()
{
    if (list_.selectShownByMode || AssignedID <= 0)
        return;
    const dao::Recordset* rs = listData()->currentRecordset();
    if (rs == nullptr || rs->IsEmpty())
        return;
    if (!Preselect(AssignedID))
        listGrid()->SelBookmarks().RemoveAll();   // not listed at this level: nothing highlighted
}

void RefListBase::List_HeadClick(int ColIndex)
{
    forms::Guard(design().formName + QStringLiteral(".LoadData"),
                 [this, ColIndex] { LoadData(listGrid()->Columns(ColIndex).DataField()); });
}

// A level whose list cannot be built leaves the list shown and its option chosen.
void RefListBase::optFilter_Click(int Index)
{
    if (forms::Guard(design().formName + QStringLiteral(".LoadData"), [this] { LoadData(FilterSortKey()); })) {
        listedLevel_ = Index;
        return;
    }
    if (QRadioButton* listed = optFilter(listedLevel_)) {
        const QSignalBlocker quiet(listed);
        listed->setChecked(true);
    }
}

// The frame caption shows the position; the classification box the current row's taxonomy.
void RefListBase::RecordMoved()
{
    if (!fraFilter || listing_)
        return;
    dao::Recordset* rs = listData()->currentRecordset();
    const bool hasRow = rs && !rs->EOF_() && !rs->BOF();
    // The position needs the count of the whole list; a hidden frame (browse mode) shows none,
    // so that a long list opens with its first rows read.
    if (fraFilter->isVisibleTo(widget())) {
        if (hasRow)
            fraFilter->setTitle(QStringLiteral("Filter  - Record: ") + QString::number(rs->AbsolutePosition() + 1)
                                + QStringLiteral(" / ") + QString::number(rs->RecordCount()));
        else
            fraFilter->setTitle(QStringLiteral("Filter - No records found"));
    }
    if (!hasRow)
        return;
    if (txtClassification) {
        const int32_t key = vb::CLng(rs->Fields(design().keyField).Value());
        txtClassification->setPlainText(
            vb::CStr(Wildlife::GetClassificationText(key, design().listTable, design().keyField)));
    }
}

// ---------------------------------------------------------------------------------------------
// Select and the hand-over to the data-entry window

void RefListBase::WriteChoice(dao::Recordset& caller)
{
    caller.Fields(design().callerColumn).setValue(listData()->Recordset().Fields(design().keyField).Value());
}

void RefListBase::SelectIntoCaller()
{
    auto caller = refdata::OpenCallerRow(Table, KeyField, RecordID);
    if (!caller) {
        if (MissingCallerRowIsSilent())
            return;
        vb::Raise(3021, QStringLiteral("No current record."));
    }
    // No current row in the list: the read raises before anything is written.
    (void)listData()->Recordset().Fields(design().keyField).Value();
    caller->Edit();
    WriteChoice(*caller);
    caller->Update();
    caller->Close();
    refdata::CallerRowWritten(Table, RecordID);
    AfterSelect();
}

void RefListBase::HandToEditor(const std::function<void()>& open)
{
    reopenModal_ = isModal() || AnyModalWindow();
    Unload();
    open();
}

// A list open from the menu (browse mode) that a caller now shows modally as its picker, or
// the other way round: the load's view and list for the caller's values, as if the list had
// been closed first. A modeless show keeps what the open list shows.
void RefListBase::Form_Activate()
{
    if (!isModal() || forms::toolbarKeyVisible(toolbar(), QStringLiteral("Select")) == selectShown())
        return;
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Select"), selectShown());
    if (!list_.filterTable.isEmpty()) {
        SetSelectModeView(SelectMode);
        const QSignalBlocker quiet(optFilter(OptNoFilter));
        optFilter(OptNoFilter)->setChecked(true);
        listedLevel_ = OptNoFilter;
    }
    forms::Guard(design().formName + QStringLiteral(".LoadData"), [this] { LoadData(list_.loadSortKey); });
}

void RefListBase::ShowForBrowsing()
{
    SelectMode = false;
    Filter(0, QStringLiteral("Write"), design().listTable, design().keyField, 0);
    Show(forms::vbModeless);
}

void RefListBase::ShowFromEditor(int32_t RecordID_, const QString& Mode_, const QString& Table_,
                                 const QString& KeyField_, int32_t AssignedID_)
{
    Filter(RecordID_, Mode_, Table_, KeyField_, AssignedID_);
    // The list's own table is no caller: a Select would rewrite a reference row's key. Key 0 names
    // no row; a negative key does (a diet item added in a scenario), and keeps the Select.
    if (Table_.isEmpty() || Table_.compare(design().listTable, Qt::CaseInsensitive) == 0 || RecordID_ == 0)
        SelectMode = false;
    const bool modal = reopenModal_ || AnyModalWindow();
    reopenModal_ = false;
    Show(modal ? forms::vbModal : forms::vbModeless);
}
