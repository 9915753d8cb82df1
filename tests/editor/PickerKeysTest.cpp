// Every picker by keyboard alone: shown to choose for a caller, the picker has the keyboard and
// a current choice as it opens, Down moves at once, and Enter or Select's underlined letter
// (Alt+S) picks the choice moved to, closing the picker and opening no data-entry window. A list
// shown only to browse takes Enter as its double click: the row opens in its data-entry window.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "app/PickerBase.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmFind_Classification.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"
#include "shell/frmSelect_Reference.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <functional>
#include <tuple>

namespace editortest {
namespace {

// Reference rows of every list below; the scenario's diet item 1 holds the first row of each and
// the first kingdom.
const char* const kRows =
    "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
    " (1, 'Aldana, R.', '1990', 'Weights'), (2, 'Beyer, W.', '1994', 'Soil'), (3, 'Cole, D.', '2001', 'Diets');"
    "INSERT INTO tblStatus (StatusID, Description) VALUES (2, 'Wild');"
    "INSERT INTO tblGender (GenderID, Description) VALUES (4, 'Male');"
    "INSERT INTO tblWeight (WeightID, SpeciesID, StatusID, GenderID, Mean, DataSourceID, ReferenceID) VALUES"
    " (101, 12, 2, 4, 10.0, 3, 1), (102, 12, 2, 4, 12.0, 3, 1), (103, 12, 2, 4, 14.0, 3, 1);"
    "INSERT INTO tblSoilIngestion (SoilIngestionID, Species, TaxonID, IntakeMean, DataSourceID, ReferenceID) VALUES"
    " (1, 'Meadow vole', 2, 2.5, 3, 2), (2, 'Muskrat', 2, 3.5, 3, 2), (3, 'Raccoon', 2, 9.4, 3, 2);"
    "INSERT INTO tblAE (AEID, ConsumerName, Mean, ReferenceID) VALUES (21, 'Heron', 80, 1), (22, 'Mink', 70, 3),"
    " (23, 'Otter', 75, 3);"
    "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG) VALUES (31, 'Ants', 1.1), (32, 'Fish', 1.2),"
    " (33, 'Seeds', 4.0);"
    "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES (41, 'Ants', 70.0, 3),"
    " (42, 'Fish', 75.0, 3), (43, 'Seeds', 10.0, 3);"
    "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel) VALUES (51, 'Ants', 2.0), (52, 'Fish', 3.0),"
    " (53, 'Seeds', 1.0);"
    // Two reference diets of the Mink, two species groups with a food model each, two complete
    // taxonomic chains.
    "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID) VALUES (61, 12, 3), (62, 12, 3);"
    "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion) VALUES"
    " (611, 61, 'Frog', 1.0, 1.0), (621, 62, 'Crayfish', 1.0, 1.0);"
    "INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (1, 'g', 1.0), (3, 'kcal/day', NULL);"
    "INSERT INTO tblCategory (CategoryID, Description) VALUES (7, 'Carnivores'), (8, 'Rodents');"
    "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, TaxonID, CategoryID, WtUnitsID, FinalUnitsID, EqnUnitsID,"
    " DataSourceID, ReferenceID, a, b) VALUES (71, 3, 2, 7, 1, 3, 3, 3, 1, 0.5, 0.7), (72, 3, 2, 8, 1, 3, 3, 3, 1, 0.1, 0.7);"
    "INSERT INTO tblKingdom (KingdomID, Name) VALUES (81, 'Animalia'), (82, 'Plantae');"
    "INSERT INTO tblSubkingdom (SubkingdomID, KingdomID, Name) VALUES (83, 81, 'Bilateria'), (84, 82, 'Viridiplantae');"
    "INSERT INTO tblPhylum (PhylumID, SubkingdomID, Name) VALUES (85, 83, 'Chordata'), (86, 84, 'Tracheophyta');"
    "INSERT INTO tblClass (ClassID, PhylumID, Name) VALUES (87, 85, 'Mammalia'), (88, 86, 'Magnoliopsida');"
    "INSERT INTO tblOrder (OrderID, ClassID, Name) VALUES (89, 87, 'Rodentia'), (90, 88, 'Rosales');"
    "INSERT INTO tblFamily (FamilyID, OrderID, Name) VALUES (91, 89, 'Muridae'), (92, 90, 'Rosaceae');";

class PickerKeysTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        db.exec(QString::fromLatin1(kRows));
    }

    // The scenario open in the editor: species `species` (0: none yet), its diet item 1 holding
    // the first row of each exposure-factor list.
    int OpenScenario(int species)
    {
        scenario = StoredScenario(QStringLiteral("Mink"), species, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Mink.TOV"));
        db.exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, Name, AEID, GrossEnergyID,"
                               " WaterConversionID, TrophicLevelID, KingdomID) VALUES (%1, 1, 'Fish', 21, 31, 41, 51, 81)")
                    .arg(scenario));
        ui->activate(Open(scenario, QStringLiteral("Mink.TOV")));
        return scenario;
    }
    QString Item(const char* column) const
    {
        return Scalar(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE ScenarioID = %2 AND DietItemID = 1")
                          .arg(QString::fromLatin1(column))
                          .arg(scenario));
    }
    QString Query(const QString& sql) const { return Scalar(sql); }
    QString SoilStudy() const { return Intake(scenario, 4, "SoilIngestionID"); }
    QString FoodModel() const { return Intake(scenario, 3, "IntakeModelID"); }
    // The diet picker's Select over the scenario's own item: the copy replaces it.
    void ReplaceDiet() { ui->expectBox(QStringLiteral("Do you want to overwrite existing Diet ?"), forms::vbQuestion, forms::vbYes); }

    // The key pressed where the keyboard is; false when no control has it.
    static bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, key, modifiers);
        // A button's letter clicks it as a mouse does: pressed, then released a moment later.
        QTest::qWait(250);
        return true;
    }
    static bool ListHasKeyboard(PickerBase& picker)
    {
        return QApplication::focusWidget() == picker.listGrid()->view();
    }

    int scenario = 0;
};

// A picker shown by its caller, the choice it shows, and what the caller holds after a Select.
struct ChoosingPicker {
    const char* name;
    std::function<forms::Form&()> window;
    std::function<void(PickerKeysTest&, forms::Form&)> show;   // opens the scenario, shows the picker
    bool modal;                                                // as its caller shows it
    std::function<QString(forms::Form&)> current;              // the key of the choice shown
    std::function<QString(PickerKeysTest&)> picked;
};

// Select by Enter or by the letter.
struct SelectKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

template <class W>
std::function<forms::Form&()> Window()
{
    return []() -> forms::Form& { return forms::Default<W>(); };
}

// The key of a list's current row.
QString ListKey(forms::Form& f)
{
    auto& picker = static_cast<PickerBase&>(f);
    return picker.listData()->Recordset().Fields(picker.design().keyField).Value().text();
}
// The key of the current row of a window's data control.
QString RowKey(forms::Form& f, const char* data, const char* key)
{
    auto* dc = qobject_cast<forms::DataControl*>(forms::FindControl(f.widget(), QString::fromLatin1(data)));
    return dc ? dc->Recordset().Fields(QString::fromLatin1(key)).Value().text() : QString();
}

// An exposure-factor list picking for the scenario's diet item 1, as the diet-item editor opens it.
void ShowForItem(PickerKeysTest& t, forms::Form& picker, int32_t assigned)
{
    t.OpenScenario(12);
    auto& list = static_cast<RefListBase&>(picker);
    list.SelectMode = true;
    list.Filter(1, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID"),
                assigned);
    list.Show(forms::vbModal);
}

class PickerKeysByCase : public PickerKeysTest,
                         public ::testing::WithParamInterface<std::tuple<ChoosingPicker, SelectKey>> {};

const ChoosingPicker kChoosing[] = {
    {"SpeciesForTheEditor", Window<frmSelect_Species>(),
     [](PickerKeysTest& t, forms::Form& p) {
         t.OpenScenario(0);
         auto& picker = static_cast<frmSelect_Species&>(p);
         picker.Caller = QStringLiteral("TOV");
         picker.Filter(gScenario->ScenarioID, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlife"),
                       QStringLiteral("ScenarioID"));
         picker.Show(forms::vbModal);
     },
     true, ListKey, [](PickerKeysTest&) { return QString::number(gScenario->SpeciesID); }},
    {"Weight", Window<frmSelect_Weight>(),
     [](PickerKeysTest& t, forms::Form& p) {
         t.OpenScenario(12);
         static_cast<frmSelect_Weight&>(p).Filter(QStringLiteral("Read"));
         p.Show(forms::vbModal);
     },
     true, ListKey, [](PickerKeysTest&) { return QString::number(gScenario->WeightID); }},
    {"SoilFromTheIntakeTab", Window<frmSelect_SoilIngestion>(),
     [](PickerKeysTest& t, forms::Form& p) {
         t.OpenScenario(12);
         auto& picker = static_cast<frmSelect_SoilIngestion&>(p);
         picker.SelectMode = true;
         picker.Filter(frmSelect_SoilIngestion::SoilIntakeType, QStringLiteral("Write"),
                       QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
         picker.Show(forms::vbModal);
     },
     true, ListKey, [](PickerKeysTest& t) { return t.SoilStudy(); }},
    {"AssimilationEfficiency", Window<frmSelect_AE>(), [](PickerKeysTest& t, forms::Form& p) { ShowForItem(t, p, 21); },
     true, ListKey, [](PickerKeysTest& t) { return t.Item("AEID"); }},
    {"GrossEnergy", Window<frmSelect_GE>(), [](PickerKeysTest& t, forms::Form& p) { ShowForItem(t, p, 31); },
     true, ListKey, [](PickerKeysTest& t) { return t.Item("GrossEnergyID"); }},
    {"Moisture", Window<frmSelect_WaterConversion>(), [](PickerKeysTest& t, forms::Form& p) { ShowForItem(t, p, 41); },
     true, ListKey, [](PickerKeysTest& t) { return t.Item("WaterConversionID"); }},
    {"TrophicLevel", Window<frmSelect_TrophicLevel>(), [](PickerKeysTest& t, forms::Form& p) { ShowForItem(t, p, 51); },
     true, ListKey, [](PickerKeysTest& t) { return t.Item("TrophicLevelID"); }},
    {"Reference", Window<frmSelect_Reference>(),
     [](PickerKeysTest& t, forms::Form& p) {
         t.OpenScenario(12);
         static_cast<PickerBase&>(p).Filter(21, QStringLiteral("Read"), QStringLiteral("tblAE"), QStringLiteral("AEID"), 1);
         p.Show(forms::vbModal);
     },
     true, ListKey,
     [](PickerKeysTest& t) { return t.Query(QStringLiteral("SELECT ReferenceID FROM tblAE WHERE AEID = 21")); }},
    // The diet step's "Select from Database": the picker shows without waiting, one diet at a time.
    {"Diet", Window<frmSelect_Diet>(),
     [](PickerKeysTest& t, forms::Form& p) {
         t.OpenScenario(12);
         t.ReplaceDiet();
         static_cast<frmSelect_Diet&>(p).Filter(0, QStringLiteral("Read"));
         p.Show(forms::vbModeless);
     },
     false, [](forms::Form& f) { return RowKey(f, "dcDiet", "DietID"); },
     [](PickerKeysTest& t) {
         return t.Query(QStringLiteral("SELECT DietID FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(t.scenario));
     }},
    // The Intake tab's "Select from Database" on the food tab: a model of the species group shown.
    {"IntakeRate", Window<frmSelect_Intake>(),
     [](PickerKeysTest& t, forms::Form& p) {
         t.OpenScenario(12);
         static_cast<frmSelect_Intake&>(p).Filter(frmSelect_Intake::TabFood, 2, QStringLiteral("Read"));
         p.Show(forms::vbModal);
     },
     true, [](forms::Form& f) { return RowKey(f, "dcIntakeModel", "IntakeModelID"); },
     [](PickerKeysTest& t) { return t.FoodModel(); }},
    // The diet-item editor's "Classification" for the scenario's item 1.
    {"Classification", Window<frmSelect_Classification>(),
     [](PickerKeysTest& t, forms::Form& p) {
         t.OpenScenario(12);
         static_cast<frmSelect_Classification&>(p).Filter(1, QStringLiteral("ReadOnly"),
                                                          QStringLiteral("tblWildlifeDietItems"),
                                                          QStringLiteral("DietItemID"), true);
         p.Show(forms::vbModal);
     },
     true, [](forms::Form& f) { return static_cast<frmSelect_Classification&>(f).ssCmbKingdom->Value(); },
     [](PickerKeysTest& t) { return t.Item("KingdomID"); }},
};

const SelectKey kSelectKeys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier}, {"AltS", Qt::Key_S, Qt::AltModifier}};

TEST_P(PickerKeysByCase, TheKeyboardMovesInTheListAndPicksTheRowMovedTo)
{
    const auto& [c, select] = GetParam();
    forms::Form& picker = c.window();
    QString expected;
    const auto keys = [&](forms::Form&) {
        ui->processEvents();
        QWidget* keyboard = QApplication::focusWidget();
        EXPECT_TRUE(keyboard && picker.widget()->isAncestorOf(keyboard)) << "the picker has the keyboard as it opens";
        const QString first = c.current(picker);
        ASSERT_FALSE(first.isEmpty()) << "a current choice as the picker opens";
        ASSERT_TRUE(Press(Qt::Key_Down));
        expected = c.current(picker);
        EXPECT_NE(expected, first) << "Down moved at once";
        ASSERT_TRUE(Press(select.key, select.modifiers));
        if (picker.isVisible()) {
            ADD_FAILURE() << select.name << " left the picker open";
            picker.Unload();
        }
    };
    if (c.modal) {
        ui->onModal(picker.name(), keys);
        c.show(*this, picker);
    } else {
        c.show(*this, picker);
        ui->activate(picker);
        keys(picker);
    }
    ui->processEvents();
    EXPECT_FALSE(picker.isLoaded());
    for (const QString& shown : ui->modalShows())
        EXPECT_EQ(shown, picker.name()) << "no data-entry window opened";
    for (forms::Form* f : forms::LoadedForms())
        EXPECT_FALSE(f->name().startsWith(QLatin1String("frmDE_")) && f->isVisible()) << f->name().toStdString();
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(c.picked(*this), expected);
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerKeysByCase, ::testing::Combine(::testing::ValuesIn(kChoosing),
                                                                       ::testing::ValuesIn(kSelectKeys)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// The classification search picks too: Enter in its list of chains writes the chain moved to,
// where Enter in its search box runs the search.
TEST_F(PickerKeysTest, TheClassificationSearchWritesTheChainEnterIsPressedOn)
{
    OpenScenario(12);
    auto& search = forms::Default<frmFind_Classification>();
    QString expected;
    ui->onModal(search.name(), [&](forms::Form&) {
        ui->processEvents();
        QTableView* list = search.ssCmbSearch->view();
        list->setFocus();
        const int first = search.ssCmbSearch->CurrentRow();
        ASSERT_TRUE(Press(Qt::Key_Down));
        ASSERT_EQ(search.ssCmbSearch->CurrentRow(), first + 1);
        expected = search.dcClassification->Recordset().Fields(QStringLiteral("FamilyID")).Value().text();
        ASSERT_TRUE(Press(Qt::Key_Return));
        if (search.isVisible()) {
            ADD_FAILURE() << "Enter left the search open";
            search.Unload();
        }
    });
    search.Filter(1, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID"));
    search.Show(forms::vbModal);
    EXPECT_FALSE(search.isLoaded());
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(Item("FamilyID"), expected);
}

// Lists shown only to browse: Enter opens the row in its data-entry window, as a double click does.
TEST_F(PickerKeysTest, ABrowseListOpensTheRowWithEnter)
{
    const struct {
        const char* name;
        std::function<PickerBase&()> show;
        const char* dataEntry;
        bool modal;
    } cases[] = {
        {"AssimilationEfficiency",
         []() -> PickerBase& {
             auto& list = forms::Default<frmSelect_AE>();
             list.ShowForBrowsing();
             return list;
         },
         "frmDE_AE", true},
        {"Soil",
         []() -> PickerBase& {
             auto& list = forms::Default<frmSelect_SoilIngestion>();
             list.SelectMode = false;
             list.Filter(0, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
             list.Show(forms::vbModeless);
             return list;
         },
         "frmDE_SoilIngestion", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool opened = false;
        if (c.modal)
            ui->onModal(QString::fromLatin1(c.dataEntry), [&](forms::Form& f) {
                opened = true;
                f.Unload();
            });
        PickerBase& list = c.show();
        ui->activate(list);
        ui->processEvents();
        EXPECT_TRUE(ListHasKeyboard(list));
        ASSERT_TRUE(Press(Qt::Key_Return));
        if (!c.modal) {
            forms::Form* entry = ui->window(QString::fromLatin1(c.dataEntry));
            opened = entry && entry->isVisible();
            if (entry)
                entry->Unload();
        }
        EXPECT_TRUE(opened) << "Enter opened the row";
        for (forms::Form* f : forms::LoadedForms())
            if (f->name() != QLatin1String("frmTOV"))
                f->Unload();
    }
}

} // namespace
} // namespace editortest
