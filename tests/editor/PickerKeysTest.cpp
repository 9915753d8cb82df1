// Every picker by keyboard alone: shown to choose for a caller, the list has the keyboard and a
// current row as the picker opens, Down moves at once, and Enter or Select's underlined letter
// (Alt+S) picks the row moved to, opening no data-entry window. A list shown only to browse
// takes Enter as its double click: the row opens in its data-entry window.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "app/PickerBase.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "refdata/frmSelect_AE.h"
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

// Reference rows of every list below; the scenario's diet item 1 holds the first row of each.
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
    " (53, 'Seeds', 1.0);";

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
                               " WaterConversionID, TrophicLevelID) VALUES (%1, 1, 'Fish', 21, 31, 41, 51)")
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

// A picker shown by its caller, and what the caller holds after a Select.
struct ChoosingPicker {
    const char* name;
    std::function<PickerBase&()> window;
    std::function<void(PickerKeysTest&, PickerBase&)> show;   // opens the scenario, shows the picker modally
    std::function<QString(PickerKeysTest&)> picked;
};

// Select by Enter or by the letter.
struct SelectKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

template <class W>
std::function<PickerBase&()> Window()
{
    return []() -> PickerBase& { return forms::Default<W>(); };
}

// An exposure-factor list picking for the scenario's diet item 1, as the diet-item editor opens it.
void ShowForItem(PickerKeysTest& t, PickerBase& picker, int32_t assigned)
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
     [](PickerKeysTest& t, PickerBase& p) {
         t.OpenScenario(0);
         auto& picker = static_cast<frmSelect_Species&>(p);
         picker.Caller = QStringLiteral("TOV");
         picker.Filter(gScenario->ScenarioID, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlife"),
                       QStringLiteral("ScenarioID"));
         picker.Show(forms::vbModal);
     },
     [](PickerKeysTest&) { return QString::number(gScenario->SpeciesID); }},
    {"Weight", Window<frmSelect_Weight>(),
     [](PickerKeysTest& t, PickerBase& p) {
         t.OpenScenario(12);
         static_cast<frmSelect_Weight&>(p).Filter(QStringLiteral("Read"));
         p.Show(forms::vbModal);
     },
     [](PickerKeysTest&) { return QString::number(gScenario->WeightID); }},
    {"SoilFromTheIntakeTab", Window<frmSelect_SoilIngestion>(),
     [](PickerKeysTest& t, PickerBase& p) {
         t.OpenScenario(12);
         auto& picker = static_cast<frmSelect_SoilIngestion&>(p);
         picker.SelectMode = true;
         picker.Filter(frmSelect_SoilIngestion::SoilIntakeType, QStringLiteral("Write"),
                       QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
         picker.Show(forms::vbModal);
     },
     [](PickerKeysTest& t) { return t.SoilStudy(); }},
    {"AssimilationEfficiency", Window<frmSelect_AE>(), [](PickerKeysTest& t, PickerBase& p) { ShowForItem(t, p, 21); },
     [](PickerKeysTest& t) { return t.Item("AEID"); }},
    {"GrossEnergy", Window<frmSelect_GE>(), [](PickerKeysTest& t, PickerBase& p) { ShowForItem(t, p, 31); },
     [](PickerKeysTest& t) { return t.Item("GrossEnergyID"); }},
    {"Moisture", Window<frmSelect_WaterConversion>(), [](PickerKeysTest& t, PickerBase& p) { ShowForItem(t, p, 41); },
     [](PickerKeysTest& t) { return t.Item("WaterConversionID"); }},
    {"TrophicLevel", Window<frmSelect_TrophicLevel>(), [](PickerKeysTest& t, PickerBase& p) { ShowForItem(t, p, 51); },
     [](PickerKeysTest& t) { return t.Item("TrophicLevelID"); }},
    {"Reference", Window<frmSelect_Reference>(),
     [](PickerKeysTest& t, PickerBase& p) {
         t.OpenScenario(12);
         p.Filter(21, QStringLiteral("Read"), QStringLiteral("tblAE"), QStringLiteral("AEID"), 1);
         p.Show(forms::vbModal);
     },
     [](PickerKeysTest& t) { return t.Query(QStringLiteral("SELECT ReferenceID FROM tblAE WHERE AEID = 21")); }},
};

const SelectKey kSelectKeys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier}, {"AltS", Qt::Key_S, Qt::AltModifier}};

TEST_P(PickerKeysByCase, TheKeyboardMovesInTheListAndPicksTheRowMovedTo)
{
    const auto& [c, select] = GetParam();
    PickerBase& picker = c.window();
    QString expected;
    ui->onModal(QString(picker.design().formName), [&](forms::Form&) {
        ui->processEvents();
        EXPECT_TRUE(ListHasKeyboard(picker)) << "the list has the keyboard as the picker opens";
        forms::Grid* list = picker.listGrid();
        const int first = list->CurrentRow();
        ASSERT_GE(first, 0) << "a current row as the picker opens";
        ASSERT_LT(first + 1, list->Rows());
        ASSERT_TRUE(Press(Qt::Key_Down));
        EXPECT_EQ(list->CurrentRow(), first + 1) << "Down moved at once";
        expected = picker.listData()->Recordset().Fields(picker.design().keyField).Value().text();
        ASSERT_TRUE(Press(select.key, select.modifiers));
        if (picker.isVisible()) {
            ADD_FAILURE() << select.name << " left the picker open";
            picker.Unload();
        }
    });
    c.show(*this, picker);
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(ui->modalShows(), std::vector<QString>{picker.design().formName}) << "no data-entry window opened";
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
