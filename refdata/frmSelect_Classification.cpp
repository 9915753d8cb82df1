/*
 * Lets the user pick a kingdom-to-family chain, and optionally a life stage and component, for one
 * caller row named by Table, KeyField and RecordID, and then writes those keys into that row. Each
 * of the eight combo boxes reads its list from its own hidden data control, and refill() resets
 * that control's query. Filter must store the caller row before Form_Load, which uses it to preset
 * and narrow the lists. Three pieces of state tie the steps together: filled_ marks lists already
 * read, changed_ marks taxon levels the user set or cleared, and loaded_ keeps the preset values.
 * cmdSelect_Click compares the boxes against changed_ and loaded_ and writes only the levels that
 * differ. The search button hands the same caller row to frmFind_Classification.
 */
#include "refdata/frmSelect_Classification.h"

#include "app/ErrorBoxes.h"
#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/SelectKey.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "refdata/CallerRow.h"
#include "refdata/frmFind_Classification.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One entry per combo box. The other tables and loops in this file look entries up by the level
// constant.
struct LevelInfo {
    const char* combo;
    // Shown before the box; cmdSelect_Click drops its last character, the colon, when it names the
    // level in a message.
    const char* label;
    const char* levelName;   // FilterList's name of the level
    // Taxon levels read their lists from this table; the life stage and component lists come from
    // kLifeStages and kComponents.
    const char* table;
    const char* key;         // the key column of the level and of the caller's row
    const char* parentKey;   // the level's parent column
};

// Indexed by level, so the order must match LvKingdom..LvComponent, the members array in
// buildWidgets and kHierarchyCondition. parentKey is null for Kingdom and the two collection
// levels; FilterList never reads it for them.
const LevelInfo kLevels[] = {
    {"ssCmbKingdom", "Kingdom:", "Kingdom", "tblKingdom", "KingdomID", nullptr},
    {"ssCmbSubKingdom", "Subkingdom:", "Subkingdom", "tblSubkingdom", "SubkingdomID", "KingdomID"},
    {"ssCmbPhylum", "Phylum:", "Phylum", "tblPhylum", "PhylumID", "SubkingdomID"},
    {"ssCmbClass", "Class:", "Class", "tblClass", "ClassID", "PhylumID"},
    {"ssCmbOrder", "Order:", "Order", "tblOrder", "OrderID", "ClassID"},
    {"ssCmbFamily", "Family:", "Family", "tblFamily", "FamilyID", "OrderID"},
    {"ssCmbLifeStage", "Life Stage:", "Lifestage", "tblLifeStage", "LifestageID", nullptr},
    {"ssCmbComponent", "Component:", "Component", "tblComponent", "ComponentID", nullptr},
};

// FilterList adds a Where on the junction's KingdomID, or none, before the ORDER BY.
const QString kLifeStages = QStringLiteral(
    "SELECT tblLifeStage.LifestageID, tblLifeStage.Description FROM jKingdomLifestage INNER JOIN tblLifeStage ON "
    "jKingdomLifestage.LifeStageID = tblLifeStage.LifeStageID");
const QString kComponents = QStringLiteral(
    "SELECT tblComponent.ComponentID, tblComponent.Description FROM jtblKingdomComponent INNER JOIN tblComponent ON "
    "jtblKingdomComponent.ComponentID = tblComponent.ComponentID");

// Every complete chain through one taxon: kingdom to family, inner joins throughout.
const QString kHierarchy = QStringLiteral(
    "SELECT tblKingdom.KingdomID, tblKingdom.Name, tblSubkingdom.SubKingdomID, tblSubkingdom.Name, tblPhylum.PhylumID, "
    "tblPhylum.Name, tblClass.ClassID, tblClass.Name, tblOrder.OrderID, tblOrder.Name, tblFamily.FamilyID, "
    "tblFamily.Name FROM tblKingdom INNER JOIN (tblSubkingdom INNER JOIN (((tblOrder INNER JOIN tblFamily ON "
    "tblOrder.OrderID = tblFamily.OrderID) INNER JOIN tblClass ON tblOrder.ClassID = tblClass.ClassID) INNER JOIN "
    "tblPhylum ON tblClass.PhylumID = tblPhylum.PhylumID) ON tblSubkingdom.SubKingdomID = tblPhylum.SubkingdomID) ON "
    "tblKingdom.KingdomID = tblSubkingdom.KingdomID");
// The condition for a level narrows the chains to the one chosen key, which is passed as the
// single parameter. The IDs sit at even field positions: KingdomID 0, SubKingdomID 2, up to
// FamilyID 10, so LevelChosen reads Fields(lv * 2). Kingdom has no condition because
// ssCmbKingdom_Click handles a kingdom choice without a chain lookup.
const char* const kHierarchyCondition[] = {nullptr, " WHERE tblSubkingdom.SubKingdomID = ?", " WHERE tblPhylum.PhylumID = ?",
                                           " WHERE tblClass.ClassID = ?", " WHERE tblOrder.OrderID = ?",
                                           " WHERE tblFamily.FamilyID = ?"};

// A stored key as the combo's value: "" for Null, empty or 0 (no such row).
QString KeyText(const vb::Variant& v)
{
    // Negative keys also give "": 17 gives "17", while 0 and -3 give "".
    if (v.isNull() || v.isEmpty())
        return QString();
    const int32_t key = vb::CLng(v);
    return key > 0 ? QString::number(key) : QString();
}

} // namespace

frmSelect_Classification::frmSelect_Classification() : Form(QStringLiteral("frmSelect_Classification")) {}

// Form_Load reads RecordID and ShowCollection, so this must run before the form is shown.
void frmSelect_Classification::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_,
                                      const QString& KeyField_, bool ShowCollection_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
    ShowCollection = ShowCollection_;
}

// Returns null for a number outside the eight levels; every caller in this file passes
// LvKingdom..LvComponent.
forms::GridCombo* frmSelect_Classification::combo(int level) const
{
    switch (level) {
    case LvKingdom: return ssCmbKingdom;
    case LvSubkingdom: return ssCmbSubKingdom;
    case LvPhylum: return ssCmbPhylum;
    case LvClass: return ssCmbClass;
    case LvOrder: return ssCmbOrder;
    case LvFamily: return ssCmbFamily;
    case LvLifeStage: return ssCmbLifeStage;
    case LvComponent: return ssCmbComponent;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Design

void frmSelect_Classification::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Select Classification Assignment"));
    // The positions 2, 4, 6 and 8 given here are the cases TB_MDI_ButtonClick switches on.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmSelect_Classification.TB_MDI_ButtonClick"),
                                        {{"New", "New", [this] { TB_MDI_ButtonClick(2); }},
                                         {"Select", nullptr, [this] { TB_MDI_ButtonClick(4); }},
                                         {"Close", nullptr, [this] { TB_MDI_ButtonClick(6); }},
                                         {"Help", nullptr, [this] { TB_MDI_ButtonClick(8); }}});

    fraClassification = forms::Make<QGroupBox>(top, QStringLiteral("fraClassification"), "Classification");
    fraCollection = forms::Make<QGroupBox>(top, QStringLiteral("fraCollection"), "Collection");
    auto* levels = new QGridLayout(fraClassification);
    auto* collection = new QGridLayout(fraCollection);
    QPointer<forms::GridCombo>* members[] = {&ssCmbKingdom, &ssCmbSubKingdom, &ssCmbPhylum, &ssCmbClass,
                                             &ssCmbOrder,   &ssCmbFamily,     &ssCmbLifeStage, &ssCmbComponent};
    // Each level gets its own hidden data control, keyed by level, and a combo box bound to it.
    // The taxon boxes go into the Classification frame at row = level. Life stage and component go
    // into the Collection frame at rows 0 and 1.
    for (int level = LvKingdom; level <= LvComponent; ++level) {
        const LevelInfo& info = kLevels[level];
        QWidget* frame = level <= LvFamily ? static_cast<QWidget*>(fraClassification) : fraCollection;
        auto* dc = dcClassification.add(level, forms::MakeHiddenDataControl(top, QString()),
                                        QStringLiteral("dcClassification"));
        auto* box = forms::Make<forms::GridCombo>(frame, QString::fromLatin1(info.combo));
        if (level <= LvFamily) {
            box->AddColumn(QStringLiteral("Scientific Name"), QStringLiteral("Name"), 2200);
            box->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 2600);
            box->setDataFieldToDisplay(QStringLiteral("Name"));
        } else {
            box->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 2600);
            box->setDataFieldToDisplay(QStringLiteral("Description"));
        }
        // The key column has width 0 and is the DataFieldList, so Value() returns the key as text
        // while the box shows Name or Description.
        box->AddColumn(QString::fromLatin1(info.key), QString::fromLatin1(info.key), 0, false);
        box->setDataFieldList(QString::fromLatin1(info.key));
        box->setDataSourceList(dc);
        *members[level] = box;
        auto* label = forms::Make<QLabel>(frame, QStringLiteral("lblLevel_%1").arg(level), info.label);
        auto* grid = level <= LvFamily ? levels : collection;
        const int row = level <= LvFamily ? level : level - LvLifeStage;
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);

    }
    levels->setColumnStretch(1, 1);
    collection->setColumnStretch(1, 1);
    // Only the six taxon boxes get click handlers; a life stage or component choice is only read
    // when Select runs.
    forms::Handle(ssCmbKingdom, &forms::GridCombo::Click, top, QStringLiteral("ssCmbKingdom_Click"),
                  [this] { ssCmbKingdom_Click(); });
    forms::Handle(ssCmbSubKingdom, &forms::GridCombo::Click, top, QStringLiteral("ssCmbSubKingdom_Click"),
                  [this] { ssCmbSubKingdom_Click(); });
    forms::Handle(ssCmbPhylum, &forms::GridCombo::Click, top, QStringLiteral("ssCmbPhylum_Click"),
                  [this] { ssCmbPhylum_Click(); });
    forms::Handle(ssCmbClass, &forms::GridCombo::Click, top, QStringLiteral("ssCmbClass_Click"),
                  [this] { ssCmbClass_Click(); });
    forms::Handle(ssCmbOrder, &forms::GridCombo::Click, top, QStringLiteral("ssCmbOrder_Click"),
                  [this] { ssCmbOrder_Click(); });
    forms::Handle(ssCmbFamily, &forms::GridCombo::Click, top, QStringLiteral("ssCmbFamily_Click"),
                  [this] { ssCmbFamily_Click(); });

    cmdSrchClassification =
        forms::Make<QPushButton>(top, QStringLiteral("cmdSrchClassification"), "Search Classification");
    forms::Handle(cmdSrchClassification.data(), &QPushButton::clicked, top,
                  QStringLiteral("cmdSrchClassification_Click"), [this] { cmdSrchClassification_Click(); });

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(fraClassification);
    layout->addWidget(fraCollection);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSrchClassification);
    layout->addLayout(buttons);
    layout->addStretch(1);
    for (const auto& [level, dc] : dcClassification)
        layout->addWidget(dc);
    top->resize(560, 420);
    // Enter and Select's underlined letter write the levels chosen.
    forms::SelectOnEnter(top);
}

// ---------------------------------------------------------------------------------------------
// Load and preset

void frmSelect_Classification::Form_Load()
{

    widget()->setProperty("HelpContextID", 46);
    // A new load starts with no list marked as read and no level marked as changed, so the
    // unnarrowed fills below and the Select comparison depend only on this load.
    filled_ = 0;
    changed_ = 0;
    // The kingdom list is never narrowed, so it is always read with every row.
    refill(LvKingdom, QStringLiteral("Select * from tblKingdom order by Name"));
    fraCollection->setVisible(ShowCollection);
    // Life stage and component stay disabled until a kingdom is known; LoadData or a kingdom click
    // enables them.
    if (ShowCollection)
        collectionEnabled(false);
    // Only a positive RecordID names a caller row to preset from.
    if (RecordID >= 1)
        LoadData();
    // Every list the preset did not narrow lists all its rows (a preset row's lists are read
    // once, narrowed). The short collection lists come first: each is read to its end at once and
    // gives its connection back for the next list, where a level's long list keeps its
    // connection while the picker shows it (so fewer connections are opened for the picker).
    if (ShowCollection) {
        if (!(filled_ & (1u << LvLifeStage)))
            refill(LvLifeStage, kLifeStages + QStringLiteral(" ORDER BY tblLifeStage.Description"));
        if (!(filled_ & (1u << LvComponent)))
            refill(LvComponent, kComponents + QStringLiteral(" ORDER BY tblComponent.Description"));
    }
    for (int level = LvSubkingdom; level <= LvFamily; ++level)
        if (!(filled_ & (1u << level)))
            refill(level, QStringLiteral("Select * from ") + QString::fromLatin1(kLevels[level].table)
                              + QStringLiteral(" order by Name"));
    // A snapshot taken after the preset: Select skips a taxon level that is not marked in changed_
    // and still holds this value.
    for (int level = LvKingdom; level <= LvFamily; ++level)
        loaded_[level] = combo(level)->Value();
}

// Sets bits fromLevel..toLevel inclusive; markChanged(2, 5) sets bits 2 to 5, which is 60. An
// empty range such as (0, -1) sets nothing.
void frmSelect_Classification::markChanged(int fromLevel, int toLevel)
{
    for (int level = fromLevel; level <= toLevel; ++level)
        changed_ |= 1u << level;
}

void frmSelect_Classification::refill(int level, const QString& sql)
{
    // The list is marked as read before its query runs, so Form_Load will not fill it again
    // unnarrowed.
    filled_ |= 1u << level;
    forms::DataControl* dc = dcClassification(level);
    // The database path is set again on each call, then the record source, and Refresh runs the
    // new query.
    dc->setDatabaseName(gDBPath);
    dc->setRecordSource(sql);
    dc->Refresh();
}

void frmSelect_Classification::collectionEnabled(bool enabled)
{
    ssCmbLifeStage->setEnabled(enabled);
    ssCmbComponent->setEnabled(enabled);
}

// Each level shows its stored key and lists the children of the stored parent; a level whose
// parent is not stored lists all its rows. The keys are not checked to form a chain.
void frmSelect_Classification::LoadData()
{
    try {
        // When the row cannot be opened, nothing is preset and Form_Load fills every list
        // unnarrowed.
        auto rs = refdata::OpenCallerRow(Table, KeyField, RecordID);
        if (!rs)
            return;
        const QString kingdom = KeyText(rs->Fields(QStringLiteral("KingdomID")).Value());
        // A row without a kingdom presets nothing: every level, including a stored family, is left
        // for Form_Load's full lists.
        if (kingdom.isEmpty()) {
            rs->Close();
            return;
        }
        QString keys[LvFamily + 1];
        for (int level = LvKingdom; level <= LvFamily; ++level)
            keys[level] = KeyText(rs->Fields(QString::fromLatin1(kLevels[level].key)).Value());
        // Each level lists the children of the stored parent key. For example, a stored ClassID of
        // 12 gives "Select * from tblOrder where ClassID = 12 Order by Name", and an empty parent
        // lists every order.
        for (int level = LvSubkingdom; level <= LvFamily; ++level)
            FilterList(QString::fromLatin1(kLevels[level].levelName), keys[level - 1]);
        // Values are set only after the lists are refilled, so each box looks its key up in its
        // narrowed list.
        for (int level = LvKingdom; level <= LvFamily; ++level)
            combo(level)->setValue(keys[level]);
        if (ShowCollection) {
            FilterList(QStringLiteral("Lifestage"), kingdom);
            FilterList(QStringLiteral("Component"), kingdom);
            // A caller table without a LifestageID or ComponentID column leaves that box empty.
            for (int level : {LvLifeStage, LvComponent})
                if (refdata::HasColumn(*rs, QString::fromLatin1(kLevels[level].key)))
                    combo(level)->setValue(KeyText(rs->Fields(QString::fromLatin1(kLevels[level].key)).Value()));
        }
        rs->Close();
        // The collection boxes are enabled only when the stored kingdom was found in the list,
        // which is what makes the box show text.
        if (!ssCmbKingdom->Text().trimmed().isEmpty() && ShowCollection)
            collectionEnabled(true);
    } catch (const vb::Error& e) {
        // A read error is reported with its number and this routine's name, and the form stays
        // open with whatever was preset so far.
        Utilities::ShowDeveloperMessage(QString::number(e.Number()) + QStringLiteral("\r\n") + e.Description()
                                        + QStringLiteral("\r\nError found in routine ")
                                        + QStringLiteral("frmSelect_Classification.LoadData"));
    }
}

// Refills one level's list with the children of ParentID ("" lists every row).
void frmSelect_Classification::FilterList(const QString& LevelName, const QString& ParentID)
{
    // The level is found by its levelName. "Kingdom" or an unknown name matches nothing, so the
    // call does nothing.
    for (int level = LvSubkingdom; level <= LvComponent; ++level) {
        const LevelInfo& info = kLevels[level];
        if (LevelName != QString::fromLatin1(info.levelName))
            continue;
        const bool all = ParentID.isEmpty();
        // The parent goes through CLng before it is put into the SQL text, so the clause gets a
        // plain number: "0012" becomes 12.
        const QString parent = all ? QString() : QString::number(vb::CLng(vb::Variant(ParentID)));
        if (level == LvLifeStage)
            refill(level, kLifeStages + (all ? QString() : QStringLiteral(" Where jKingdomLifestage.KingdomID = ") + parent)
                              + QStringLiteral(" ORDER BY tblLifeStage.Description"));
        else if (level == LvComponent)
            refill(level, kComponents
                              + (all ? QString() : QStringLiteral(" Where jtblKingdomComponent.KingdomID = ") + parent)
                              + QStringLiteral(" ORDER BY tblComponent.Description"));
        else
            refill(level, QStringLiteral("Select * from ") + QString::fromLatin1(info.table)
                              + (all ? QString()
                                     : QStringLiteral(" where ") + QString::fromLatin1(info.parentKey)
                                           + QStringLiteral(" = ") + parent)
                              + QStringLiteral(" Order by Name"));
        // Stops at the first level whose name matches.
        return;
    }
}

// A cleared combo reports an empty value.
void frmSelect_Classification::ClearCombos(int FromLevel)
{
    // Level 0 clears all eight boxes but marks only the six taxon levels. Select never writes an
    // empty life stage or component, so clearing those boxes leaves their stored values in place.
    if (FromLevel == 0) {
        markChanged(LvKingdom, LvFamily);
        for (int level = LvKingdom; level <= LvComponent; ++level)
            combo(level)->setValue(QString());
        return;
    }
    // Other values outside 1..LvFamily do nothing. Only values are cleared; the lists keep their
    // rows.
    if (FromLevel < 1 || FromLevel > LvFamily)
        return;
    markChanged(FromLevel, LvFamily);
    for (int level = FromLevel; level <= LvFamily; ++level)
        combo(level)->setValue(QString());
}

// ---------------------------------------------------------------------------------------------
// Choices

void frmSelect_Classification::ssCmbKingdom_Click()
{
    const QString value = ssCmbKingdom->Value();
    // Tag holds the last value handled, so a repeated click on the same kingdom is ignored.
    if (value == ssCmbKingdom->Tag())
        return;
    ssCmbKingdom->setTag(value);
    markChanged(LvKingdom, LvKingdom);
    collectionEnabled(true);
    // Every lower level is cleared, but only the subkingdom list is narrowed; the phylum to family
    // lists keep their earlier rows until a lower choice narrows them.
    ClearCombos(LvSubkingdom);
    FilterList(QStringLiteral("Subkingdom"), value);
    // A life stage or component chosen before stays chosen.
    const QString lifeStage = ssCmbLifeStage->Value();
    const QString component = ssCmbComponent->Value();
    FilterList(QStringLiteral("Lifestage"), value);
    FilterList(QStringLiteral("Component"), value);
    // Each earlier choice is put back only when the refill left its box empty.
    if (!lifeStage.isEmpty() && ssCmbLifeStage->Value().isEmpty())
        ssCmbLifeStage->setValue(lifeStage);
    if (!component.isEmpty() && ssCmbComponent->Value().isEmpty())
        ssCmbComponent->setValue(component);
}

// The levels above the chosen one come from the first complete chain through it; each list
// below a set level is narrowed to that level's children.
void frmSelect_Classification::LevelChosen(int level)
{
    forms::GridCombo* chosen = combo(level);
    const QString value = chosen->Value();
    // Same guard as for the kingdom: a click that repeats the handled value does nothing.
    if (value == chosen->Tag())
        return;
    chosen->setTag(value);
    markChanged(level, level);
    // Lower levels are cleared before the lookup, so choosing an empty value leaves them empty and
    // stops here.
    if (level < LvFamily)
        ClearCombos(level + 1);
    if (value.isEmpty())
        return;
    auto rs = gDB->OpenRecordset(kHierarchy + QString::fromLatin1(kHierarchyCondition[level]),
                                 {vb::Variant(vb::CLng(vb::Variant(value)))}, dao::RecordsetType::Snapshot);
    // With no complete chain through the key, a message is shown. The levels above keep their
    // values, while this level and those below are already cleared and marked.
    if (rs->RecordCount() < 1) {
        rs->Close();
        forms::MsgBox(QStringLiteral("Error in Classification Heirarchy."), forms::vbExclamation);
        return;
    }
    QString chain[LvFamily + 1];
    // Fields(lv * 2) is the ID of level lv; for Order (4) that is field 8, tblOrder.OrderID.
    for (int lv = LvKingdom; lv <= LvFamily; ++lv)
        chain[lv] = KeyText(rs->Fields(lv * 2).Value());
    rs->Close();
    // Every list down to the chosen one is narrowed to the chain's parent. For Class (3):
    // subkingdoms under the chain's kingdom, phyla under its subkingdom, and classes under its
    // phylum.
    for (int lv = LvSubkingdom; lv <= level; ++lv)
        FilterList(QString::fromLatin1(kLevels[lv].levelName), chain[lv - 1]);
    // The levels above are overwritten from the chain, so they are marked for writing.
    markChanged(LvKingdom, level - 1);
    for (int lv = LvKingdom; lv < level; ++lv)
        combo(lv)->setValue(chain[lv]);
    // Set again because the chosen level's own list was refilled just above.
    chosen->setValue(value);
    // Only the next level down is narrowed to the chosen key's children; the levels further down
    // keep their lists.
    if (level < LvFamily)
        FilterList(QString::fromLatin1(kLevels[level + 1].levelName), value);
}

// ---------------------------------------------------------------------------------------------
// Select, search and toolbar

// Writes the levels chosen or cleared since the load (Null for an empty one), and the life stage
// and component where the collection lists show and the row has those columns. A level nothing
// changed keeps what the row holds, also a stored key its list cannot show (a family that is no
// child of the stored order shows an empty box, and must not be erased by a Select).
void frmSelect_Classification::cmdSelect_Click()
{
    const QString kingdom = ssCmbKingdom->Value();
    // A kingdom of "0" counts as blank too.
    if (kingdom.isEmpty() || vb::CLng(vb::Variant(kingdom)) == 0) {
        forms::MsgBox(QStringLiteral("Kingdom cannot be blank. Please select Kingdom and then continue."),
                      forms::vbExclamation);
        return;
    }
    // A name typed into a level's box that no listed row has is no choice: told, nothing written.
    for (int level = LvKingdom; level <= (ShowCollection ? LvComponent : LvFamily); ++level) {
        forms::GridCombo* box = combo(level);
        const QString typed = box->Text().trimmed();
        // Text with no matching value means the typed name matched no listed row; empty text or a
        // matched row passes.
        if (typed.isEmpty() || !box->Value().isEmpty())
            continue;
        QString label = QString::fromLatin1(kLevels[level].label);
        label.chop(1);   // without its colon
        forms::MsgBox(QStringLiteral("\"") + typed + QStringLiteral("\" is not in the ") + label
                          + QStringLiteral(" list. Please select a name from the list."),
                      forms::vbExclamation);
        box->setFocus();
        return;
    }
    // A missing caller row raises error 3021 instead of returning quietly.
    auto rs = refdata::OpenCallerRow(Table, KeyField, RecordID);
    if (!rs)
        vb::Raise(3021, QStringLiteral("No current record."));
    rs->Edit();
    for (int level = LvKingdom; level <= LvFamily; ++level) {
        const QString value = combo(level)->Value();
        // For example, a stored family 40 that is not a child of the stored order shows an empty
        // box, so both loaded_ and the current value are "". With its bit unset the level is
        // skipped and 40 stays.
        if (!(changed_ & (1u << level)) && value == loaded_[level])
            continue;
        rs->Fields(QString::fromLatin1(kLevels[level].key))
            .setValue(value.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(vb::CLng(vb::Variant(value))));
    }
    if (ShowCollection)
        for (int level : {LvLifeStage, LvComponent}) {
            const QString value = combo(level)->Value();
            const QString column = QString::fromLatin1(kLevels[level].key);
            // An empty life stage or component is never written, so these two columns are never
            // cleared to Null here.
            if (!value.isEmpty() && refdata::HasColumn(*rs, column))
                rs->Fields(column).setValue(vb::Variant(vb::CLng(vb::Variant(value))));
        }
    rs->Update();
    rs->Close();
    // The caller row's table and ID are reported before the form unloads.
    refdata::CallerRowWritten(Table, RecordID);
    Unload();
}

void frmSelect_Classification::cmdSrchClassification_Click()
{
    // The shared default instance gets the same caller row and runs modally; its own Select writes
    // the six keys into that row.
    auto& search = forms::Default<frmFind_Classification>();
    search.Filter(RecordID, Mode, Table, KeyField);
    search.Show(forms::vbModal);
}

void frmSelect_Classification::TB_MDI_ButtonClick(int Position)
{
    switch (Position) {
    case 2:
        // New only clears the boxes and disables the collection; nothing is written until Select.
        ClearCombos(0);
        collectionEnabled(false);
        break;
    case 4:
        cmdSelect_Click();
        break;
    case 6:
        // Close writes nothing; it refreshes the diet item editor and then unloads.
        refdata::RefreshDietItemEditor();
        Unload();
        break;
    case 8:
        ShowHelpTopic(46);
        break;
    default:
        break;
    }
}
