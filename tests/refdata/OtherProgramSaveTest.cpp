// A data-entry window beside another program on the same file. The window's save writes only the
// columns the user changed: the other program's saves of the columns left alone stay, whether the
// window writes a column through its bound box or through its own save code. Where both changed
// one column, the question's answer is checked against the file when the row is written: a save
// that came while the question was open is asked about again.
#include "DataEntryFixture.h"

#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "support/StoredChangeQuestion.h"
#include "support/WhileAsked.h"

#include <functional>

namespace {

using detest::DataEntryTest;
using tovtest::OtherProgram;

DataEntryFrame& Shown(DataEntryFrame& w, int32_t key)
{
    w.Filter(key, QStringLiteral("Write"), w.design().table, w.design().keyField, key);
    w.Show(forms::vbModeless);
    return w;
}

DataEntryFrame& Statistics(int32_t key, const QString& kind, const QString& table, const QString& keyField)
{
    auto& w = forms::Default<frmDE_Measurement>();
    w.Filter(key, kind, table, keyField);
    w.Show(forms::vbModeless);
    return w;
}

struct LeftAloneCase {
    const char* name;
    std::function<DataEntryFrame&()> open;   // the window shown on the row
    const char* table;
    const char* where;                       // the row
    const char* otherStores;                 // what the other program stores meanwhile
    const char* box;                         // the box the user types into ...
    int index;
    const char* typed;                       // ... and what
    const char* command;                     // the toolbar key that saves
    const char* columns;                     // read back after the save
    const char* stored;
};

const LeftAloneCase kLeftAlone[] = {
    {"IntakeModel", [] () -> DataEntryFrame& { return Shown(forms::Default<frmDE_IntakeModel>(), 903); },
     "tblIntakeModel", "IntakeModelID = 903", "b = 0.7, MMF = 2, WtUnitsID = 11, TaxonID = 2, DataSourceID = 6",
     "txt_a", -1, "0.06", "Save", "a || '|' || b || '|' || MMF || '|' || WtUnitsID || '|' || TaxonID || '|' || DataSourceID",
     "0.06|0.7|2.0|11|2|6"},
    {"AE statistics",
     [] () -> DataEntryFrame& { return Statistics(901, QStringLiteral("AE"), QStringLiteral("tblAE"), QStringLiteral("AEID")); },
     "tblAE", "AEID = 901", "Max = 99, DataSourceID = 4, VarianceTypeID = 2, Sample = 13", "txtFields",
     frmDE_Measurement::TxtMean, "50", "Select", "Mean || '|' || Max || '|' || DataSourceID || '|' || VarianceTypeID || '|' || Sample",
     "50.0|99.0|4|2|13"},
    {"Dry gross energy statistics",
     [] () -> DataEntryFrame& {
         return Statistics(901, QStringLiteral("DW"), QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"));
     },
     "tblGrossEnergy", "GrossEnergyID = 901", "Max_D = 6.5, Min_D = 4.5, Max_W = 2.5", "txtFields",
     frmDE_Measurement::TxtMean, "6", "Save", "DRY_WT_KCALG || '|' || Max_D || '|' || Min_D || '|' || Max_W", "6.0|6.5|4.5|2.5"},
    {"SoilIngestion", [] () -> DataEntryFrame& { return Shown(forms::Default<frmDE_SoilIngestion>(), 901); },
     "tblSoilIngestion", "SoilIngestionID = 901", "Sample = 25, VarianceTypeID = 2, Comments = 'other notes'", "txtSoil",
     frmDE_SoilIngestion::TxtIntakeMean, "4.5", "Save", "IntakeMean || '|' || Sample || '|' || VarianceTypeID || '|' || Comments",
     "4.5|25|2|other notes"},
    {"TrophicLevel", [] () -> DataEntryFrame& { return Shown(forms::Default<frmDE_TrophicLevel>(), 901); },
     "tblTrophicLevel", "TrophicLevelID = 901", "Max = 2.9, Item = 'Other mayfly'", "txtTL",
     frmDE_TrophicLevel::TxtMin, "1.5", "Save", "Min || '|' || Max || '|' || Item", "1.5|2.9|Other mayfly"},
};

class LeftAloneTest : public DataEntryTest, public ::testing::WithParamInterface<LeftAloneCase> {};

TEST_P(LeftAloneTest, TheOtherProgramsColumnsStayAndWhatWasTypedIsStored)
{
    const LeftAloneCase& c = GetParam();
    DataEntryFrame& w = c.open();
    ASSERT_FALSE(w.Vetted());
    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.save(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                               .arg(QString::fromUtf8(c.table), QString::fromUtf8(c.otherStores), QString::fromUtf8(c.where))
                               .toUtf8()));
    ui.typeInto(w, QString::fromUtf8(c.box), QString::fromUtf8(c.typed), c.index);
    EXPECT_TRUE(ui.clickToolbarKey(w, QString::fromUtf8(c.command)));
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().prompt.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                        .arg(QString::fromUtf8(c.columns), QString::fromUtf8(c.table), QString::fromUtf8(c.where))),
              QString::fromUtf8(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Windows, LeftAloneTest, ::testing::ValuesIn(kLeftAlone),
                         [](const ::testing::TestParamInfo<LeftAloneCase>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

class SameColumnTest : public DataEntryTest {};

// Trophic-level data entry: the other program stores Item "Other first", the user types "Mine"
// and saves; while the question is open the other program stores "Other second". A Yes was given
// on "Other first": the save asks again, showing "Other second". A No takes (and shows) what is
// stored by the time of the answer.
TEST_F(SameColumnTest, AColumnStoredAgainWhileTheQuestionIsOpenIsAskedAgain)
{
    const struct {
        const char* name;
        int first;
        int second;   // 0: not asked again
        const char* stored;
    } cases[] = {
        {"kept, kept again", forms::vbYes, forms::vbYes, "Mine"},
        {"kept, then taken", forms::vbYes, forms::vbNo, "Other second"},
        {"taken", forms::vbNo, 0, "Other second"},
    };
    const QString item = QStringLiteral("SELECT Item FROM tblTrophicLevel WHERE TrophicLevelID = 901");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec(QStringLiteral("UPDATE tblTrophicLevel SET Item = 'Mayfly' WHERE TrophicLevelID = 901"));
        DataEntryFrame& w = Shown(forms::Default<frmDE_TrophicLevel>(), 901);
        OtherProgram other(db.dbPath());
        ASSERT_TRUE(other.save("UPDATE tblTrophicLevel SET Item = 'Other first' WHERE TrophicLevelID = 901"));
        ui.typeInto(w, QStringLiteral("txtTL"), QStringLiteral("Mine"), frmDE_TrophicLevel::TxtItem);
        ui.expectBox(tovtest::StoredChangeQuestion(QStringLiteral("Item"), QStringLiteral("Other first"), QStringLiteral("Mine")),
                     forms::vbQuestion, c.first);
        if (c.second)
            ui.expectBox(tovtest::StoredChangeQuestion(QStringLiteral("Item"), QStringLiteral("Other second"),
                                                       QStringLiteral("Mine")),
                         forms::vbQuestion, c.second);
        {
            tovtest::WhileAsked meanwhile(
                [&] { ASSERT_TRUE(other.save("UPDATE tblTrophicLevel SET Item = 'Other second' WHERE TrophicLevelID = 901")); });
            EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Save")));
        }
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(value(item), QString::fromUtf8(c.stored));
        EXPECT_EQ(text(w, QStringLiteral("txtTL"), frmDE_TrophicLevel::TxtItem), QString::fromUtf8(c.stored));
        EXPECT_TRUE(ui.clickToolbarKey(w, QStringLiteral("Close")));
        EXPECT_EQ(value(item), QString::fromUtf8(c.stored));
        forms::DiscardAllForms();
    }
}

} // namespace
