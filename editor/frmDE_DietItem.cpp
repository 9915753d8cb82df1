#include "editor/frmDE_DietItem.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "model/Diet.h"
#include "model/ModelSupport.h"
#include "model/Wildlife.h"
#include "model/clsDietItem.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/LoadedRow.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"
#include "shell/frmShowHelp.h"
#include "shell/frmZoom.h"

#include <algorithm>
#include <iterator>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kScenarioItems = QStringLiteral("tblWildlifeDietItems");
const QString kShownPattern = QStringLiteral("#.000");
const QString kStoredPattern = QStringLiteral("0.000");

QString TextOf(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.text();
}

// A proportion box's text as the row stores it: empty is Null, a typed number from 0 to 1 is kept
// to three decimals; anything else is refused (nullopt).
std::optional<vb::Variant> StoredProportion(const QString& text)
{
    const std::optional<vb::Variant> typed = forms::TypedNumberValue(text);
    if (!typed || typed->isNull())
        return typed;
    const double value = typed->rawDouble();
    if (value < 0.0 || value > 1.0)
        return std::nullopt;
    return vb::Variant(ModelSupport::DoubleThrough(vb::Variant(vb::ToSingle(value)), kStoredPattern));
}

// A value text (a classification, a moisture content ...): a line that is only read, so the window
// asks for the width of the whole text as it opens, where the screen has room; narrowed by the
// user, it shows the text's start as any one-line box does.
class ValueLine : public QLineEdit {
public:
    explicit ValueLine(QWidget* parent) : QLineEdit(parent)
    {
        connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
    }
    QSize sizeHint() const override
    {
        // The box's own hint is room for 17 average letters; the text takes their place.
        QSize hint = QLineEdit::sizeHint();
        const int longer = fontMetrics().horizontalAdvance(text()) - 17 * fontMetrics().horizontalAdvance(QLatin1Char('x'));
        hint.rwidth() += std::max(0, longer + 1);
        return hint;
    }
};

} // namespace

frmDE_DietItem::frmDE_DietItem() : Form(QStringLiteral("frmDE_DietItem")) {}

void frmDE_DietItem::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Add/Modify Diet Item"));
    // Save and Close both store the item; the hidden Select acts as Save, the hidden Delete not at all.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral(" frmDE_DietItem.LoadForm"),
                                        {{"New", "New record"},
                                         {"Save", nullptr, [this] { Save(); }},
                                         {"Close", nullptr, [this] { Save(); }},
                                         {"Select", nullptr, [this] { Save(); }, false},
                                         {"Delete", nullptr, {}, false},
                                         {"Help", nullptr, [this] { ShowHelp(); }}});
    dcDietItems = forms::MakeHiddenDataControl(top, QStringLiteral("dcDietItems"));
    dcDietItems->setConnect(QStringLiteral("Access 2000;"));
    forms::Handle(dcDietItems, &forms::DataControl::Reposition, top, QStringLiteral("dcDietItems_Reposition"),
                  [this] { dcDietItems_Reposition(); });

    auto* name = txtDI.add(TxtName, forms::Make<QLineEdit>(top), QStringLiteral("txtDI"));
    auto* notes = txtDI.add(TxtNotes, new forms::MultiLineTextBox(top), QStringLiteral("txtDI"));
    notes->setMinimumHeight(60);

    fraDI = forms::Make<QGroupBox>(top, QStringLiteral("fraDI"), "Assign Values");
    auto* proportions = new QGridLayout(fraDI);
    proportions->addWidget(new QLabel(QStringLiteral("Proportion (0 to 1.0) of this diet item:"), fraDI), 0, 0, 1, 4);
    proportions->addWidget(new QLabel(QStringLiteral("In wet weight"), fraDI), 1, 0);
    proportions->addWidget(txtDI.add(TxtWet, forms::Make<QLineEdit>(fraDI), QStringLiteral("txtDI")), 1, 1);
    proportions->addWidget(new QLabel(QStringLiteral("In dry weight"), fraDI), 1, 2);
    proportions->addWidget(txtDI.add(TxtDry, forms::Make<QLineEdit>(fraDI), QStringLiteral("txtDI")), 1, 3);

    Frame1 = forms::Make<QGroupBox>(top, QStringLiteral("Frame1"), "Assignment");
    auto* values = new QGridLayout(Frame1);
    const std::pair<int, int> pickers[] = {{CmdClassification, TxtClassification}, {CmdMoisture, TxtWater},
                                           {CmdTrophicLevel, TxtTrophicLevel}, {CmdGrossEnergy, TxtGrossEnergy},
                                           {CmdAE, TxtAE}};
    const char* const captions[] = {"&Classification", "&Moisture Content", "&Trophic Level", "&Gross Energy",
                                    "&Assimilation Efficiency"};
    int row = 0;
    for (const auto& [button, box] : pickers) {
        values->addWidget(cmdSelectDD.add(button, new QPushButton(QString::fromLatin1(captions[button]), Frame1),
                                          QStringLiteral("cmdSelectDD")),
                          row, 0);
        auto* text = txtDI.add(box, new ValueLine(Frame1), QStringLiteral("txtDI"));
        forms::setLocked(text, true);
        values->addWidget(text, row, 1);
        ++row;
    }
    values->setColumnStretch(1, 1);
    forms::HandleArrayClicks(cmdSelectDD, top, QStringLiteral("cmdSelectDD_Click"),
                             [this](int Index) { cmdSelectDD_Click(Index); });
    for (const auto& [index, box] : txtDI) {
        const int i = index;
        forms::onDblClick(box, QStringLiteral("txtDI_DblClick"), [this, i] { txtDI_DblClick(i); });
    }

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Diet Item Common Name:"), top), 0, 0);
    form->addWidget(name, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Diet Item Notes:"), top), 1, 0, Qt::AlignTop);
    form->addWidget(notes, 1, 1);
    form->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addLayout(form);
    layout->addWidget(fraDI);
    layout->addWidget(Frame1);
    layout->addWidget(dcDietItems);
    top->resize(720, 420);
}

void frmDE_DietItem::Form_Load()
{
    ItemChanged = false;
}

bool frmDE_DietItem::IsScenarioTable() const
{
    return Table.compare(kScenarioItems, Qt::CaseInsensitive) == 0;
}

QString frmDE_DietItem::ItemRowCriteria(const QString& table, const QString& keyField, int32_t DietItemID)
{
    QString criteria = QStringLiteral(" WHERE ") + table + QLatin1Char('.') + keyField + QStringLiteral(" = ")
                       + QString::number(DietItemID);
    if (table.compare(kScenarioItems, Qt::CaseInsensitive) == 0)
        criteria += QStringLiteral(" AND ") + table + QStringLiteral(".ScenarioID = ")
                    + QString::number(ModelSupport::CurrentScenarioID());
    return criteria;
}

void frmDE_DietItem::Filter(int32_t DietItemID_, const QString& Caller_, const QString& Table_, const QString& KeyField_)
{
    try {
        Load();
        DietItemID = DietItemID_;
        Caller = Caller_;
        Table = Table_;
        KeyField = KeyField_;
        dcDietItems->setDatabaseName(gDBPath);
        dcDietItems->setRecordSource(QStringLiteral("Select * From ") + Table
                                     + ItemRowCriteria(Table, KeyField, DietItemID));
        dcDietItems->Refresh();
        forms::setControlText(txtDI(TxtWet), vb::FormatText(RowValue(QStringLiteral("Wet_Proportion")), kShownPattern));
        forms::setControlText(txtDI(TxtDry), vb::FormatText(RowValue(QStringLiteral("Dry_Proportion")), kShownPattern));
        forms::ShowStoredText(NotesBox(), TextOf(RowValue(QStringLiteral("Comments"))));
        forms::setControlText(txtDI(TxtName), TextOf(RowValue(QStringLiteral("Name"))));
        keptWet_ = forms::ControlText(txtDI(TxtWet));
        keptDry_ = forms::ControlText(txtDI(TxtDry));
        keptNotes_ = forms::StoredText(NotesBox());
        keptName_ = forms::ControlText(txtDI(TxtName));
        // An item its caller has just added (Add Diet Item): removed at the close when nothing
        // is stored into it.
        newRows_.Adopt(Table, DietItemID);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmDE_DietItem.LoadRecordData"));
    }
}

void frmDE_DietItem::NewDietItem(int32_t DietID, const QString& Caller_, const QString& Table_)
{
    const int32_t key = gDietItem->AddNew(Table_, DietID);
    Utilities::RememberNewRecord(Table_, QStringLiteral("DietItemID"), key);
    Filter(key, Caller_, Table_, QStringLiteral("DietItemID"));
}

// By now Save stored what was typed; a new item nothing was stored into (no value picked
// either) goes again. The Diet tab then shows the items as they are, however the editor closed.
void frmDE_DietItem::Form_Unload(int& Cancel)
{
    (void)Cancel;
    forms::Guard(QStringLiteral("frmDE_DietItem.Form_Unload"), [this] {
        newRows_.DiscardUnstored();
        if (Caller == QLatin1String("TOV")) {
            auto& editor = forms::Default<frmTOV>();
            if (editor.isLoaded())
                editor.UpdateDietItems();
        }
    });
}

QPlainTextEdit* frmDE_DietItem::NotesBox() const
{
    return qobject_cast<QPlainTextEdit*>(txtDI(TxtNotes));
}

// A column of the item's row; Null when there is no row.
vb::Variant frmDE_DietItem::RowValue(const QString& field) const
{
    forms::DataRecordset rs = dcDietItems->Recordset();
    if (!rs.isSet() || rs.EOF_() || rs.BOF())
        return vb::Variant(vb::Null);
    return rs[field];
}

// The value texts of the item. A value the item has no row for yet (a new item, a typed water
// content) shows empty: there is nothing to describe.
void frmDE_DietItem::dcDietItems_Reposition()
{
    forms::DataRecordset rs = dcDietItems->Recordset();
    const bool hasRow = rs.isSet() && !rs.EOF_() && !rs.BOF();
    const auto keyed = [this](const char* field) {
        const vb::Variant v = RowValue(QString::fromLatin1(field));
        return !v.isNull() && !v.isEmpty();
    };
    forms::setControlText(txtDI(TxtClassification),
                          hasRow ? TextOf(Wildlife::GetClassificationText(DietItemID, Table, QStringLiteral("DietItemID")))
                                 : QString());
    forms::setControlText(txtDI(TxtWater), keyed("WaterConversionID")
                                               ? TextOf(Diet::GetWaterConversionText(DietItemID, Table))
                                               : QString());
    forms::setControlText(txtDI(TxtTrophicLevel),
                          keyed("TrophicLevelID") ? Diet::GetTrophicLevelText(DietItemID, Table) : QString());
    forms::setControlText(txtDI(TxtGrossEnergy), Get_AEGE(true, RowValue(QStringLiteral("GrossEnergyID"))));
    forms::setControlText(txtDI(TxtAE), Get_AEGE(false, RowValue(QStringLiteral("AEID"))));
}

QString frmDE_DietItem::Get_AEGE(bool IsGE, const vb::Variant& key)
{
    try {
        if (key.isNull() || key.isEmpty())
            return QString();
        // The parts are joined here, each empty part as "" and each number as its own text.
        const QString sql = IsGE ? QStringLiteral("SELECT Item, WET_WT_KCALG, DRY_WT_KCALG FROM tblGrossEnergy"
                                                  " WHERE tblGrossEnergy.GrossEnergyID = ?")
                                 : QStringLiteral("SELECT ConsumerName, FoodName, Mean From tblAE WHERE tblAE.AEID = ?");
        auto rs = gDB->OpenRecordset(sql, {vb::Variant(vb::CLng(key))}, dao::RecordsetType::Snapshot);
        QString text;
        if (!rs->EOF_()) {
            const auto f = [&rs](int i) { return TextOf(rs->Fields(i).Value()); };
            text = IsGE ? QStringLiteral("Item: ") + f(0) + QStringLiteral(" Wet: ") + f(1) + QStringLiteral(" Dry:  ") + f(2)
                        : f(0) + QStringLiteral(" eating ") + f(1) + QStringLiteral(" - ") + f(2);
        }
        rs->Close();
        return text;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("Get_AEGE"));
        return QString();
    }
}

// The item's diet is marked as changed by the user; only an item of the current scenario has
// such a diet (a reference item belongs to no scenario).
void frmDE_DietItem::MarkDietChanged()
{
    ItemChanged = true;
    if (IsScenarioTable() && Diet::UpdateDS(vb::Variant(ItemChanged), Table, DietItemID))
        ItemChanged = false;
}

void frmDE_DietItem::ValueWritten(const QString& table, int32_t DietItemID_)
{
    if (!isLoaded() || DietItemID_ != DietItemID || table.compare(Table, Qt::CaseInsensitive) != 0)
        return;
    MarkDietChanged();
    dcDietItems->Refresh();
}

void frmDE_DietItem::cmdSelectDD_Click(int Index)
{
    const QString mode = QStringLiteral("ReadOnly");
    const auto key = [this](const char* field) {
        const vb::Variant v = RowValue(QString::fromLatin1(field));
        return v.isNull() || v.isEmpty() ? 0 : vb::CLng(v);
    };
    switch (Index) {
    case CmdClassification: {
        auto& picker = forms::Default<frmSelect_Classification>();
        picker.Filter(DietItemID, mode, Table, KeyField, true);
        picker.Show(forms::vbModal);
        break;
    }
    case CmdMoisture: {
        auto& picker = forms::Default<frmSelect_WaterConversion>();
        picker.SelectMode = true;
        picker.Filter(DietItemID, mode, Table, KeyField, key("WaterConversionID"));
        picker.Show(forms::vbModal);
        break;
    }
    case CmdTrophicLevel: {
        auto& picker = forms::Default<frmSelect_TrophicLevel>();
        picker.SelectMode = true;
        picker.Filter(DietItemID, mode, Table, KeyField, key("TrophicLevelID"));
        picker.Show(forms::vbModal);
        break;
    }
    case CmdGrossEnergy: {
        auto& picker = forms::Default<frmSelect_GE>();
        picker.SelectMode = true;
        picker.Filter(DietItemID, mode, Table, KeyField, key("GrossEnergyID"));
        picker.Show(forms::vbModal);
        break;
    }
    case CmdAE: {
        auto& picker = forms::Default<frmSelect_AE>();
        picker.SelectMode = true;
        picker.Filter(DietItemID, mode, Table, KeyField, key("AEID"));
        picker.Show(forms::vbModal);
        break;
    }
    default:
        break;
    }
    // The item's value texts as the picker left the row (a pick or none).
    if (isLoaded())
        dcDietItems->Refresh();
}

void frmDE_DietItem::txtDI_DblClick(int Index)
{
    QWidget* box = txtDI(Index);
    auto& zoom = forms::Default<frmZoom>();
    zoom.ZoomText(box, QStringLiteral("Modify Text"), forms::ControlText(box), Index != TxtNotes && Index != TxtName);
    zoom.Show(forms::vbModal);
}

void frmDE_DietItem::Save()
{
    if (StoreItem())
        Unload();
}

// The close box closes as the toolbar's Close does: what was typed is stored first, and a
// refused proportion keeps the window open.
void frmDE_DietItem::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Closed by its close box or by the program's end, it stores what was typed as Close does.
    if ((UnloadMode == forms::vbFormControlMenu || UnloadMode == forms::vbFormMDIForm) && !StoreItem())
        Cancel = 1;
}

bool frmDE_DietItem::StoreItem()
{
    // A proportion that is no number is refused before anything is written.
    const std::pair<int, const char*> boxes[] = {{TxtWet, "wet"}, {TxtDry, "dry"}};
    vb::Variant proportions[2];
    for (int i = 0; i < 2; ++i) {
        const auto stored = StoredProportion(forms::ControlText(txtDI(boxes[i].first)));
        if (!stored) {
            forms::MsgBox(QStringLiteral("The proportion in ") + QString::fromLatin1(boxes[i].second)
                              + QStringLiteral(" weight must be a number from 0 to 1.0."),
                          forms::vbExclamation);
            forms::FocusRefused(txtDI(boxes[i].first));
            return false;
        }
        proportions[i] = *stored;
    }
    const QString name = forms::ControlText(txtDI(TxtName));
    const QString notes = forms::StoredText(NotesBox());
    const bool changed[] = {name != keptName_, notes != keptNotes_, forms::ControlText(txtDI(TxtWet)) != keptWet_,
                            forms::ControlText(txtDI(TxtDry)) != keptDry_};
    const bool typed = std::find(std::begin(changed), std::end(changed), true) != std::end(changed);
    // A new item with nothing typed is not written: the close removes it unless a value was
    // picked into it.
    if (typed || !newRows_.Holds(Table, DietItemID)) {
        auto rs = gDB->OpenRecordset(QStringLiteral("Select * From ") + Table
                                         + ItemRowCriteria(Table, QStringLiteral("DietItemID"), DietItemID),
                                     dao::RecordsetType::Dynaset);
        rs->Edit();
        // Only what the user changed is written: a column left alone keeps what another
        // program stored into it since the editor showed the item.
        if (changed[0])
            rs->Fields(QStringLiteral("Name")) = name.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(name);
        if (changed[1])
            rs->Fields(QStringLiteral("Comments")) = notes.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(notes);
        if (changed[2])
            rs->Fields(QStringLiteral("Wet_Proportion")) = proportions[0];
        if (changed[3])
            rs->Fields(QStringLiteral("Dry_Proportion")) = proportions[1];
        // A value as the row holds it is not written again: a column left alone keeps what the
        // file holds to the character.
        dao::LoadedRow::LeaveUnchangedOutOfEdit(*rs);
        rs->Update();
        rs->Close();
        newRows_.Keep(Table, DietItemID);
    }
    if (typed)
        MarkDietChanged();
    return true;
}

void frmDE_DietItem::ShowHelp()
{
    ShowHelpTopic(HelpContextID);
}
