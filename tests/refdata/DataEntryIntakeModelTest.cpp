// The allometric intake-model editor: the equation text, a new model evaluated as by hand, the
// intake type's measure and units, the weight unit's factor, new species groups, and the save
// of coefficients (required, double precision) and of empty statistics.
#include "DataEntryFixture.h"

#include "model/Intake.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmSelect_IntakeModel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

class DataEntryIntakeModelTest : public detest::DataEntryTest {
protected:
    frmDE_IntakeModel& shown(int32_t key, const QString& mode = QStringLiteral("Write"))
    {
        auto& w = forms::Default<frmDE_IntakeModel>();
        w.Filter(key, mode, "tblIntakeModel", "IntakeModelID", 0);
        w.Show(forms::vbModeless);
        return w;
    }
    QString model(int32_t key, const QString& columns)
    {
        return value(QStringLiteral("SELECT %1 FROM tblIntakeModel WHERE IntakeModelID = %2").arg(columns).arg(key));
    }
};

TEST_F(DataEntryIntakeModelTest, EquationTextOfTheRow)
{
    db.exec("INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, WtUnitsID, FinalUnitsID, EqnUnitsID, DataSourceID,"
            " a, b, MMF, UCF) VALUES (904, 3, 3, 3, 3, 2, 1, 0.5, 1, 1)");   // unit 3 has no factor
    const std::pair<int32_t, const char*> cases[] = {
        {901, "kcal/day = 0.0582 * Wt(g)^ 0.651"},
        {903, "kcal/day = 0.0582 * (Wt(g)*0.001)^ 0.651*1.5"},
        {904, "No data available."},
    };
    for (const auto& [key, text] : cases) {
        auto& w = shown(key);
        EXPECT_EQ(w.txtEquation->text(), QString::fromUtf8(text)) << key;
        EXPECT_TRUE(forms::isLocked(w.txtEquation));
        ui.clickToolbarKey(w, "Close");
    }
}

// A model made with New: its equation text and the rates the scenario computes from it match
// the figures worked by hand (1000 g: 0.0582 x 1000^0.651 = 5.2230, times MMF 1.5 = 7.8346).
TEST_F(DataEntryIntakeModelTest, ANewModelIsEvaluatedAsByHand)
{
    auto& w = shown(901);
    EXPECT_TRUE(ui.clickToolbarKey(w, "New"));
    const int32_t id = w.RecordID;
    ASSERT_GT(id, 903);
    EXPECT_EQ(w.CurrentKey(), id);
    EXPECT_TRUE(ui.choose(w.cboAllometricEqn(frmDE_IntakeModel::CboIntakeType), "Assimilated Food Requirement"));
    EXPECT_TRUE(ui.choose(w.cboWtUnits, "g"));
    ui.typeInto(w.txt_a, "0.0582");
    ui.typeInto(w.txt_b, "0.651");
    ui.typeInto(w.txtMMF, "1.5");
    ui.typeInto(w.txtUCF, "1");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(model(id, "IntakeTypeID || '|' || WtUnitsID || '|' || FinalUnitsID || '|' || EqnUnitsID || '|' || ModelDescriptionID"),
              "3|11|3|3|3");
    EXPECT_EQ(w.txtEquation->text(), "kcal/day = 0.0582 * Wt(g)^ 0.651*1.5");
    EXPECT_NEAR(Intake::CalculateIntake(vb::Variant(id), 1000.0f, "Base"), 5.2230, 5e-4);
    EXPECT_NEAR(Intake::CalculateIntake(vb::Variant(id), 1000.0f, "Adjusted"), 7.8346, 5e-4);
    // The kilogram model: 25000 g is 25 kg, 0.0582 x 25^0.651 = 0.4731.
    EXPECT_NEAR(Intake::CalculateIntake(vb::Variant(903), 25000.0f, "Base"), 0.4731, 5e-4);
}

// Choosing intake type 3 chooses its first measure and sets both units to key 3 "kcal/day",
// which the user cannot change; the weight units offer only g and kg, with their factor.
TEST_F(DataEntryIntakeModelTest, IntakeTypeSetsMeasureAndUnitsAndWeightUnitShowsItsFactor)
{
    db.exec("INSERT INTO tblIntakeModel (IntakeModelID, DataSourceID) VALUES (905, 2)");
    auto& w = shown(905);
    EXPECT_EQ(w.txtWtUnitsFactor->text(), "");   // no weight unit: no lookup, no box
    EXPECT_TRUE(ui.choose(w.cboAllometricEqn(frmDE_IntakeModel::CboIntakeType), "Assimilated Food Requirement"));
    EXPECT_EQ(w.cboMeasure->BoundText(), "3");
    EXPECT_EQ(w.cboMeasure->Text(), "Field metabolic rate");
    for (forms::DataCombo* units : {w.cboFinalUnits.data(), w.cboEquationUnits.data()}) {
        EXPECT_EQ(units->BoundText(), "3");
        EXPECT_EQ(units->Text(), "kcal/day");
        EXPECT_TRUE(units->Locked());
    }
    QStringList offered;
    for (int i = 0; i < w.cboWtUnits->count(); ++i)
        offered << w.cboWtUnits->itemText(i);
    EXPECT_EQ(offered, QStringList({"g", "kg"}));
    EXPECT_TRUE(ui.choose(w.cboWtUnits, "kg"));
    EXPECT_EQ(w.txtWtUnitsFactor->text(), "0.001");
}

// A model without a species group offers the new-group box; a new name becomes the model's
// group, a name that exists is refused and nothing is added.
TEST_F(DataEntryIntakeModelTest, NewSpeciesGroupIsAddedOnceAndLinked)
{
    db.exec("INSERT INTO tblIntakeModel (IntakeModelID, DataSourceID, CategoryID) VALUES (905, 2, NULL), (906, 2, NULL)");
    auto& w = shown(905);
    EXPECT_FALSE(w.txtNewSpeciesGroup->isHidden());
    EXPECT_FALSE(w.lblNewSpeciesGroup->isHidden());
    EXPECT_TRUE(w.cboAllometricEqn(frmDE_IntakeModel::CboSpeciesGroup)->Locked());
    ui.typeInto(w.txtNewSpeciesGroup, "Passerines");
    ui.focusOut(w.txtNewSpeciesGroup);
    const QString group = value("SELECT CategoryID FROM tblCategory WHERE Description = 'Passerines'");
    ASSERT_FALSE(group.isEmpty());
    EXPECT_EQ(model(905, "CategoryID"), group);
    EXPECT_EQ(w.cboAllometricEqn(frmDE_IntakeModel::CboSpeciesGroup)->Text(), "Passerines");
    EXPECT_TRUE(w.txtNewSpeciesGroup->isHidden());
    ui.clickToolbarKey(w, "Close");

    auto& other = shown(906);
    ui.typeInto(other.txtNewSpeciesGroup, "passerines");
    ui.expectBox("This category description is already in the database.  Please try another description.",
                 forms::vbInformation);
    ui.focusOut(other.txtNewSpeciesGroup);
    EXPECT_EQ(value("SELECT count(*) FROM tblCategory WHERE Description = 'Passerines'"), "1");
    EXPECT_EQ(model(906, "quote(CategoryID)"), "NULL");
}

// A new group typed beside a refused measure factor: each way out is refused with the group
// still typed and not stored (the refusal taking the focus out of the box adds nothing); the
// close that goes through once the factor is fixed stores both.
TEST_F(DataEntryIntakeModelTest, ANewSpeciesGroupTypedBesideARefusedNumberIsStoredWithTheClose)
{
    db.exec("INSERT INTO tblIntakeModel (IntakeModelID, DataSourceID, CategoryID, a, b, MMF) VALUES (905, 2, NULL, 0.0582, 0.651, 1)");
    auto& w = shown(905);
    ASSERT_FALSE(w.txtNewSpeciesGroup->isHidden());
    const QString groups = "SELECT count(*) FROM tblCategory WHERE Description = 'Grp5'";
    QApplication::setActiveWindow(w.widget()->window());
    ui.typeInto(w.txtMMF, "abc");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [&] { ui.keyPress(w.widget(), 27); }},
        {"toolbar Close", [&] { ui.clickToolbarKey(w, "Close"); }},
        {"close box", [&] { ui.closeWindow(w); }},
    };
    for (const auto& [how, close] : ways) {
        SCOPED_TRACE(how);
        w.txtNewSpeciesGroup->setFocus();
        ASSERT_TRUE(w.txtNewSpeciesGroup->hasFocus());
        ui.typeInto(w.txtNewSpeciesGroup, "Grp5");
        ui.expectBox("Measure Factor must be a number.", forms::vbExclamation);
        close();
        EXPECT_EQ(ui.pendingBoxes(), 0);
        ASSERT_TRUE(w.isLoaded());
        EXPECT_EQ(w.widget()->focusWidget(), w.txtMMF.data());
        EXPECT_EQ(w.txtNewSpeciesGroup->text(), "Grp5");
        EXPECT_EQ(value(groups), "0");
        EXPECT_EQ(model(905, "quote(CategoryID) || '|' || MMF"), "NULL|1.0");
    }

    ui.typeInto(w.txtMMF, "1.5");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(value(groups), "1");
    EXPECT_EQ(model(905, "CategoryID || '|' || MMF"),
              value("SELECT CategoryID FROM tblCategory WHERE Description = 'Grp5'") + "|1.5");
}

// A model showing a species group may change it for another group or clear it, and Save stores
// that; a model without one offers the new-group box again; a vetted model keeps it locked.
TEST_F(DataEntryIntakeModelTest, TheSpeciesGroupShownCanBeChangedOrCleared)
{
    auto& w = shown(903);
    forms::DataCombo* group = w.cboAllometricEqn(frmDE_IntakeModel::CboSpeciesGroup);
    EXPECT_EQ(group->Text(), "Passerine birds");
    EXPECT_FALSE(group->Locked());
    EXPECT_TRUE(w.txtNewSpeciesGroup->isHidden());
    EXPECT_TRUE(ui.choose(group, "Rodents"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(model(903, "CategoryID"), "5");

    ui.typeInto(group, "");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(model(903, "quote(CategoryID)"), "NULL");
    EXPECT_FALSE(w.txtNewSpeciesGroup->isHidden());
    EXPECT_TRUE(group->Locked());
    ui.clickToolbarKey(w, "Close");

    auto& vetted = shown(902);
    EXPECT_TRUE(vetted.cboAllometricEqn(frmDE_IntakeModel::CboSpeciesGroup)->Locked());
    EXPECT_TRUE(vetted.txtNewSpeciesGroup->isHidden());
}

// a and b are required; empty statistics store 0; coefficients are stored as typed, to the last
// digit.
TEST_F(DataEntryIntakeModelTest, SavingCoefficientsAndStatistics)
{
    auto& w = shown(903);
    const QString before = model(903, "quote(a)||quote(b)||quote(Sample)||quote(r2)");
    ui.typeInto(w.txt_a, "");
    ui.typeInto(w.txt_b, "0.7");
    ui.expectBox("Value \"a\" must be a number.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(model(903, "quote(a)||quote(b)||quote(Sample)||quote(r2)"), before);

    ui.typeInto(w.txt_a, "0.0687");
    ui.typeInto(w.txtFields, "");
    ui.typeInto(w.txtAllEq, "");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(model(903, "(a = 0.0687) || '|' || b || '|' || Sample || '|' || r2"), "1|0.7|0|0.0");
    EXPECT_EQ(w.txtEquation->text(), "kcal/day = 0.0687 * (Wt(g)*0.001)^ 0.7*1.5");

    ui.typeInto(w.txtC, "wide");
    ui.expectBox("c must be a number.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(model(903, "quote(c)"), "NULL");
}

// A vetted model: everything locked, no Save, no Reference; Close reopens the list.
TEST_F(DataEntryIntakeModelTest, VettedModelAndClose)
{
    auto& w = forms::Default<frmDE_IntakeModel>();
    w.Filter(902, "Write", "tblIntakeModel", "IntakeModelID", 17);
    w.Show(forms::vbModeless);
    EXPECT_FALSE(visible(w, "Save"));
    EXPECT_TRUE(w.cmdReference->isHidden());
    EXPECT_TRUE(forms::isLocked(w.txt_a));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_FALSE(w.isLoaded());
    auto& list = forms::Default<frmSelect_IntakeModel>();
    EXPECT_TRUE(list.isLoaded());
    EXPECT_EQ(list.RecordID, 17);
    EXPECT_EQ(list.AssignedID, 902);
}

} // namespace
