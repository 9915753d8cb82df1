#include "species/frmSelect_Collection.h"

#include "app/Globals.h"
#include "app/UnsavedEdits.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/dao/DaoErrors.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/Toolbar.h"
#include "species/TypedValue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int32_t kCollectionHelpID = 2575;

// The columns a kind's save writes: the habitat for "WT", "H2O" and "Write", the location for
// "WT" and "Write", the season for "Write"; any other kind writes none.
bool StoresHabitat(const QString& kind)
{
    return kind == QLatin1String("WT") || kind == QLatin1String("H2O") || kind == QLatin1String("Write");
}
bool StoresLocation(const QString& kind)
{
    return kind == QLatin1String("WT") || kind == QLatin1String("Write");
}
bool StoresSeason(const QString& kind)
{
    return kind == QLatin1String("Write");
}

// A box whose column the save writes takes typing; any other only shows its column (locked,
// flat), so that no way out asks about, or drops, a value the save would never store.
void TakesTyping(QWidget* control, bool stored)
{
    forms::setLocked(control, !stored);
    forms::setAppearance(control, stored ? 1 : 0);
    if (forms::BoundField* b = forms::BindingOf(control))
        b->setMode(stored ? forms::BindMode::WriteBack : forms::BindMode::ReadOnly);
}

// The tables whose rows carry collection information, with their key columns. The names come
// from the caller and go into the statement text, so only these are taken.
bool KnownRow(const QString& table, const QString& keyField)
{
    return (table == QLatin1String("tblWeight") && keyField == QLatin1String("WeightID"))
           || (table == QLatin1String("tblDiet") && keyField == QLatin1String("DietID"));
}
} // namespace

frmSelect_Collection::frmSelect_Collection()
    : DataEntryBase({.formName = QStringLiteral("frmSelect_Collection"),
                     .caption = QStringLiteral(" Collection Information"),
                     .dataName = QStringLiteral("dcCurrentRecord"),
                     .table = QStringLiteral("tblWeight"),
                     .keyField = QStringLiteral("WeightID"),
                     .fields = {{"Latitude:", "Latitude"}, {"Longitude:", "Longitude"}},
                     .helpContextID = kCollectionHelpID,
                     .toolbarRoutine = QStringLiteral("frmSelect_Collection.TB_MDI_ButtonClick"),
                     .loadRoutine = QStringLiteral("Form_Load"),
                     .dataSourceCombo = false,
                     .writeBackOnClose = false,
                     // The row it is handed is its caller's, new or not: the caller's close decides.
                     .adoptsNewRow = false,
                     .size = QSize(560, 340)})
{
}

void frmSelect_Collection::Filter(int32_t RecordID_, const QString& Kind_, const QString& Table_, const QString& KeyField_)
{
    DataEntryBase::Filter(RecordID_, Kind_, Table_, KeyField_);
}

QString frmSelect_Collection::RowSource() const
{
    if (ID <= 0 || !KnownRow(Table, KeyField))
        return QStringLiteral("SELECT * FROM tblWeight WHERE 1 = 0");
    return QStringLiteral("Select * From ") + Table + QStringLiteral(" WHERE ") + Table + QStringLiteral(".") + KeyField
           + QStringLiteral(" = ") + QString::number(ID);
}

void frmSelect_Collection::buildBody(QWidget* top, QGridLayout* fields, QVBoxLayout* layout)
{
    forms::DataControl* row = data();
    dcHabitat = forms::MakeHiddenDataControl(top, QStringLiteral("dcHabitat"));
    for (int i = ColLifestage; i <= ColMonths; ++i)
        dcCollection.add(i, forms::MakeHiddenDataControl(top, QStringLiteral("dcCollection")), QStringLiteral("dcCollection"));

    cboHabitat = forms::Make<forms::GridCombo>(top, QStringLiteral("cboHabitat"));
    cboHabitat->AddColumn(QStringLiteral("Habitat Type ID"), QStringLiteral("HabitatTypeID"), 900, false);
    cboHabitat->AddColumn(QStringLiteral("Type"), QStringLiteral("Type"), 1800);
    cboHabitat->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 3000);
    cboHabitat->setDataSourceList(dcHabitat);
    cboHabitat->setDataFieldList(QStringLiteral("HabitatTypeID"));
    cboHabitat->setDataFieldToDisplay(QStringLiteral("Type"));
    forms::Bind(cboHabitat, row, QStringLiteral("HabitatTypeID"));
    txtLocation = forms::Make<QLineEdit>(top, QStringLiteral("txtLocation"));
    forms::Bind(txtLocation, row, QStringLiteral("Location"));
    auto combo = [&](QWidget* parent, forms::DataControl* source, const char* boundColumn, const char* column) {
        return forms::MakeLookupCombo(parent, source, QStringLiteral("Description"), QString::fromUtf8(boundColumn), row,
                                      QString::fromUtf8(column));
    };
    cboCollection.add(ColLifestage, combo(top, dcCollection(ColLifestage), "LifestageID", "LifestageID"),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColGender, combo(top, dcCollection(ColGender), "GenderID", "GenderID"), QStringLiteral("cboCollection"));
    Frame1 = forms::Make<QGroupBox>(top, QStringLiteral("Frame1"), "Season");
    cboFrom = forms::Named(combo(Frame1, dcCollection(ColMonths), "MonthID", "BegMonthID"), QStringLiteral("cboFrom"));
    cboTo = forms::Named(combo(Frame1, dcCollection(ColMonths), "MonthID", "EndMonthID"), QStringLiteral("cboTo"));
    auto* season = new QHBoxLayout(Frame1);
    season->addWidget(new QLabel(QStringLiteral("From:"), Frame1));
    season->addWidget(cboFrom, 1);
    season->addWidget(new QLabel(QStringLiteral("To:"), Frame1));
    season->addWidget(cboTo, 1);

    const int r = fields->rowCount();
    fields->addWidget(new QLabel(QStringLiteral("Habitat:"), top), r, 0);
    fields->addWidget(cboHabitat, r, 1);
    fields->addWidget(new QLabel(QStringLiteral("Location:"), top), r + 1, 0);
    fields->addWidget(txtLocation, r + 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Lifestage:"), top), r + 2, 0);
    fields->addWidget(cboCollection(ColLifestage), r + 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("Sex:"), top), r + 3, 0);
    fields->addWidget(cboCollection(ColGender), r + 3, 1);
    layout->addWidget(Frame1);
}

void frmSelect_Collection::Form_Load()
{
    forms::Guard(design().loadRoutine, [this] {
        dcHabitat->setDatabaseName(gDBPath);
        dcHabitat->setRecordSource(QStringLiteral("Select tblHabitatType.* From tblHabitatType Order by Type"));
        dcHabitat->Refresh();
        const char* lists[] = {"Select tblLifeStage.LifestageID, tblLifeStage.Description From tblLifeStage Order by Description",
                               "Select * From tblGender Order by Description",
                               "Select * From tblStateProvince Order by Description",
                               "Select * From tblMonth Order by Description"};
        for (int i = ColLifestage; i <= ColMonths; ++i) {
            dcCollection(i)->setConnectionString(gConnect);
            dcCollection(i)->setRecordSource(QString::fromUtf8(lists[i]));
            dcCollection(i)->Refresh();
        }
    });
    DataEntryBase::Form_Load();
    TakesTyping(cboHabitat, StoresHabitat(Kind));
    TakesTyping(txtLocation, StoresLocation(Kind));
    for (QWidget* season : {static_cast<QWidget*>(cboFrom.data()), static_cast<QWidget*>(cboTo.data())})
        TakesTyping(season, StoresSeason(Kind));
    for (QWidget* shown : {static_cast<QWidget*>(field(FldLatitude)), static_cast<QWidget*>(field(FldLongitude)),
                           static_cast<QWidget*>(cboCollection(ColLifestage)), static_cast<QWidget*>(cboCollection(ColGender))})
        TakesTyping(shown, false);
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Save"), false);
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Select"), true);
}

// New empties the boxes; nothing is added to the table.
void frmSelect_Collection::OnNew()
{
    Utilities::SetControlInfo(widget(), QStringLiteral("clear"), false);
}

// Select closes after the save, stored or not (the error was shown): nothing is asked.
void frmSelect_Collection::OnSelect()
{
    // A combo text naming no item (or a box the row cannot take) is told first and keeps the
    // window with what was typed, as Save does: the save would store it as an empty choice.
    if (!forms::CheckBoundNumbers(widget()) || !forms::CheckBoundChoices(widget()))
        return;
    SaveCollection();
    UnsavedEdits::AcceptShown(widget());
    Unload();
}

bool frmSelect_Collection::StoreRow()
{
    return SaveCollection();
}

bool frmSelect_Collection::SaveCollection()
{
    try {
        if (!KnownRow(Table, KeyField))
            dao::RaiseDao(dao::errNoCurrentRecord);
        auto rs = gDB->OpenRecordset(QStringLiteral("Select * From ") + Table + QStringLiteral(" WHERE ") + Table
                                         + QStringLiteral(".") + KeyField + QStringLiteral(" = ?"),
                                     {vb::Variant(ID)});
        rs->Edit();
        auto key = [](const QString& bound, const char* field) {
            return TypedValue::NumberOrNull(bound, QString::fromUtf8(field));
        };
        // Only a value the user changed: a column left as shown keeps what another program
        // stored into it since.
        const auto put = [&rs](const char* column, const QWidget* control, const vb::Variant& value) {
            const forms::BoundField* b = forms::BindingOf(control);
            if (!b || b->DataChanged())
                rs->Fields(QString::fromLatin1(column)).setValue(value);
        };
        if (StoresHabitat(Kind))
            put("HabitatTypeID", cboHabitat, key(cboHabitat->Value(), "Habitat"));
        if (StoresLocation(Kind))
            put("Location", txtLocation, vb::Variant(txtLocation->text()));
        if (StoresSeason(Kind)) {
            put("BegMonthID", cboFrom, key(cboFrom->BoundText(), "From"));
            put("EndMonthID", cboTo, key(cboTo->BoundText(), "To"));
        }
        rs->Update();
        rs->Close();
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmSelect_Collection.SaveCollection"));
        return false;
    }
}
