/*
 * Builds a gtest fixture for the data-entry window tests. It fills the sample test database with
 * rows keyed 901 and up, then points the program's globals at that file under the user jdoe. The
 * window harness `ui` is built from `db` and reads controls and toolbars through it. TearDown
 * discards every form and resets the globals, so a window fetched with forms::Default starts fresh
 * in each test. The control lookups record a failure naming the missing control and let the test
 * go on.
 */
#pragma once
// The fixture of the data-entry window tests: the sample database (lookup lists, data sources,
// units, intake types ...) with the program's globals pointing at it, the window harness, and a
// few rows of each exposure-factor table under keys of their own (900 and up).
#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Toolbar.h"
#include "support/FormsHarness.h"
#include "support/OtherProgram.h"
#include "support/ProgramState.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <gtest/gtest.h>

namespace detest {

using tovtest::OtherProgram;

class DataEntryTest : public ::testing::Test {
protected:
    // The sample content provides the lookup rows (taxa, units, intake types, data sources) that
    // the IDs in the inserted rows refer to.
    DataEntryTest() : db(tovtest::TestDatabase::Content::WithSample) {}

    // Every insert runs in one exec before the program opens the file, so its first read sees
    // them. Intake models 901 and 903 differ only in WtUnitsID (11 against 13) and MMF (Null
    // against 1.5), which lets tests compare the two weight units.
    void SetUp() override
    {
        // Data sources: 2 user entered, 4 and 7 vetted, 6 user modified. References 901 and 902.
        db.exec(QStringLiteral(
            "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source, DataSourceID)"
            " VALUES (901, 'Nagy, K.', '1987', 'Field metabolic rate', 'Ecol. Monogr.', 2),"
            " (902, 'O''Hara, P.', '2001', 'Ducks', 'Auk', 2);"
            "INSERT INTO tblAE (AEID, ConsumerName, ConsumerGenus, FoodName, TaxonID, FoodGroupID, Comments, DataSourceID,"
            " ReferenceID, Mean, Min, Max, VarValue, Sample, VarianceTypeID) VALUES"
            " (901, 'Robin', 'Turdus', 'Earthworm', 1, NULL, 'n', 2, 901, 45, 30, 60, 4.5, 12, 1),"
            " (902, 'Vetted robin', 'Turdus', 'Beetle', 1, NULL, NULL, 4, NULL, 70, NULL, NULL, NULL, NULL, NULL),"
            " (903, 'Agency robin', 'Turdus', 'Snail', 1, NULL, NULL, 7, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, Comments, DataSourceID, WET_WT_KCALG, Min_W, Max_W,"
            " Variance_ww, DRY_WT_KCALG, Min_D, Max_D, Variance_dw, Sample, VarianceTypeID) VALUES"
            " (901, 'Apple', NULL, 2, 1.5, 1.2, 1.9, 0.04, 5.5, 5.1, 5.9, 0.3, 8, 1),"
            " (902, 'Vetted apple', NULL, 4, 1, NULL, NULL, NULL, 4, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, Genus, Species, Notes, TrophicLevel, Min, Max, VarValue,"
            " Sample, VarianceTypeID, HabitatTypeID, DataSourceID) VALUES"
            " (901, 'Mayfly', 'Baetis', 'sp.', NULL, 2.1, 2, 2.3, 0.1, 5, 1, 1, 2),"
            " (902, 'Vetted mayfly', NULL, NULL, NULL, 2, NULL, NULL, NULL, NULL, NULL, NULL, 7);"
            "INSERT INTO tblWaterConversion (WaterConversionID, Item, Genus, Species, Comments, FoodGroupID,"
            " HabitatTypeID, DataSourceID, Mean, Min, Max, VarValue, Sample, VarianceTypeID) VALUES"
            " (901, 'Grass', 'Poa', 'annua', NULL, NULL, NULL, 2, 75, 70, 80, 2, 10, 1),"
            " (902, 'Vetted grass', NULL, NULL, NULL, NULL, NULL, 4, 80, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO tblSoilIngestion (SoilIngestionID, Species, TaxonID, IntakeMean, UnitsID, Sample,"
            " Ash_Scat_Mean, VarianceTypeID, Comments, StateProvinceID, DataSourceID) VALUES"
            " (901, 'Mallard', 1, 3.3, 4, 20, 12.5, 1, 'notes', NULL, 2),"
            " (902, 'Vetted mallard', 1, 2.1, 4, 10, 8, 1, NULL, NULL, 7);"
            "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, TaxonID, CategoryID, WtUnitsID, FinalUnitsID,"
            " EqnUnitsID, ModelDescriptionID, DataSourceID, a, b, MMF, UCF) VALUES"
            " (901, 3, 1, 2, 11, 3, 3, 3, 2, 0.0582, 0.651, NULL, 1),"
            " (902, 3, 1, 2, 11, 3, 3, 3, 4, 1.0, 0.7, 1, 1),"
            " (903, 3, 1, 2, 13, 3, 3, 3, 2, 0.0582, 0.651, 1.5, 1);"));
        // This must come after the inserts; from here on the program's globals work on this test
        // file.
        apptest::OpenDatabaseAs(db.dbPath(), QStringLiteral("jdoe"), 0);
        // Clears gSQL after opening, so anything a test later reads from it comes from the test's
        // own steps.
        gSQL.clear();
    }

    void TearDown() override
    {
        // Forms go before the globals are reset, so no open window outlives the state it was
        // loaded with.
        forms::DiscardAllForms();
        apptest::ResetGlobals();
    }

    template <class W>
    W* ctl(forms::Form& form, const QString& name, int index = -1)
    {
        // qobject_cast gives null both when no control matches and when the control is of another
        // type. Callers then get null and must not dereference it.
        auto* w = qobject_cast<W*>(ui.control(form, name, index));
        // Reports the name and index of the control, so a failing lookup shows which control was
        // missing in a parameterised run.
        EXPECT_NE(w, nullptr) << name.toStdString() << " " << index;
        return w;
    }
    QLineEdit* box(forms::Form& form, const QString& name, int index = -1) { return ctl<QLineEdit>(form, name, index); }
    QString text(forms::Form& form, const QString& name, int index = -1)
    {
        // Unlike box, this does no type check and goes through ControlText, so it works for text
        // boxes and combos alike.
        return forms::ControlText(ui.control(form, name, index));
    }
    // One value of the database as text ("" for Null).
    QString value(const QString& sql) const { return db.scalar(sql); }
    bool visible(forms::Form& form, const QString& key)
    {
        // The toolbar must be named TB_MDI; if it is missing, ctl records a failure.
        return forms::toolbarKeyVisible(ctl<forms::Toolbar>(form, "TB_MDI"), key);
    }

    tovtest::TestDatabase db;
    // Declared after db on purpose, since members are built in declaration order and the harness
    // needs the database first.
    tovtest::FormsHarness ui{db};
};

} // namespace detest
