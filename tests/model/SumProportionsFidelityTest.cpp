// Sum Proportions over many items writes exactly what a recordset edit of each item wrote: the
// same rows, the same stored doubles to the last bit, empty proportions made 0, on both bases.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Calculations.h"
#include "model/ModelSupport.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <cstring>

using namespace modeltest;

namespace {

// The passes as they were written before, one recordset Edit/Update per item: the reference
// the program's figures are held to.
namespace reference {

// Reference rescale: reads the column's total over the scenario. Unless that total is exactly 1.0,
// each row is multiplied by k = 1/total and passed through ModelSupport::DoubleThrough with
// "#.000", and an empty proportion becomes 0. Example: 0.2 and 0.3 total 0.5, so k is 2 and the
// rows become 0.4 and 0.6 before the pattern is applied.
void Rescale(int scenario, const QString& column)
{
    auto total = gDB->OpenRecordset(QStringLiteral("Select sum(%1) As Total from tblWildlifeDietItems"
                                                   " Where ScenarioID = %2").arg(column).arg(scenario),
                                    dao::RecordsetType::Snapshot);
    const double sum = vb::CDbl(total->Fields(QStringLiteral("Total")).Value());
    // The comparison is exact. A total of exactly 1.0 returns before the loop, so in that case
    // empty proportions stay empty instead of becoming 0.
    if (sum == 1.0)
        return;
    // k is formed once through vb::Div on Variants, and every row multiplies by it rather than
    // dividing by the total.
    const double k = vb::CDbl(vb::Div(vb::Variant(1.0), vb::Variant(sum)));
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblWildlifeDietItems Where ScenarioID = %1").arg(scenario),
                                 dao::RecordsetType::Dynaset);
    for (; !rs->EOF_(); rs->MoveNext()) {
        rs->Edit();
        const vb::Variant p = rs->Fields(column).Value();
        rs->Fields(column) = p.isNull() ? vb::Variant(0.0)
                                        : vb::Variant(ModelSupport::DoubleThrough(vb::Variant(vb::CDbl(p) * k),
                                                                                  QStringLiteral("#.000")));
        rs->Update();
    }
}

// Reference conversion: each item's source proportion is turned into the other basis with
// Calculations::ConvertWetDry and stored through ModelSupport::StoredSingle. Direction 0 is wet to
// dry and 1 is dry to wet; an empty source writes 0.
void Convert(int scenario, bool wetToDry)
{
    const QString source = wetToDry ? QStringLiteral("Wet_Proportion") : QStringLiteral("Dry_Proportion");
    const QString target = wetToDry ? QStringLiteral("Dry_Proportion") : QStringLiteral("Wet_Proportion");
    // The LEFT JOIN keeps items whose WaterConversionID has no listed row; for those items
    // ListedWaterID comes back null.
    auto rs = gDB->OpenRecordset(
        QStringLiteral("Select tblWildlifeDietItems.*, tblWaterConversion.WaterConversionID AS ListedWaterID,"
                       " tblWaterConversion.Mean AS ListedWater from tblWildlifeDietItems LEFT JOIN tblWaterConversion"
                       " ON tblWaterConversion.WaterConversionID = tblWildlifeDietItems.WaterConversionID"
                       " Where tblWildlifeDietItems.ScenarioID = %1")
            .arg(scenario),
        dao::RecordsetType::Dynaset);
    for (; !rs->EOF_(); rs->MoveNext()) {
        rs->Edit();
        const vb::Variant p = rs->Fields(source).Value();
        if (p.isNull()) {
            rs->Fields(target) = vb::Variant(0.0);
        } else {
            const vb::Variant id = rs->Fields(QStringLiteral("WaterConversionID")).Value();
            // The listed mean is used only when the item's key is non-null, non-zero and found in
            // tblWaterConversion; otherwise the item's own WaterPercent is used.
            const bool listed = !id.isNull() && vb::CLng(id) != 0
                                && !rs->Fields(QStringLiteral("ListedWaterID")).Value().isNull();
            const float w = vb::CSng(rs->Fields(listed ? QStringLiteral("ListedWater") : QStringLiteral("WaterPercent")).Value());
            rs->Fields(target) = ModelSupport::StoredSingle(Calculations::ConvertWetDry(wetToDry ? 0 : 1, vb::CSng(p), w));
        }
        rs->Update();
    }
}

} // namespace reference

// One stored cell; the default stands for a null cell, so that null and 0.0 stay distinguishable.
struct Stored {
    bool null = true;
    double value = 0;
};

// Both proportions of every item of a scenario, in the order of DietItemID.
std::vector<std::pair<Stored, Stored>> Proportions(int scenario)
{
    std::vector<std::pair<Stored, Stored>> rows;
    // Ordering by DietItemID lines the three scenarios up item by item, because each item's three
    // copies were inserted with rising IDs in the same order of i.
    auto rs = gDB->OpenRecordset(QStringLiteral("Select Wet_Proportion, Dry_Proportion from tblWildlifeDietItems"
                                                " Where ScenarioID = %1 Order By DietItemID").arg(scenario),
                                 dao::RecordsetType::Snapshot);
    const auto read = [&](const char* name) {
        const vb::Variant v = rs->Fields(QString::fromLatin1(name)).Value();
        return v.isNull() ? Stored{} : Stored{false, vb::CDbl(v)};
    };
    for (; !rs->EOF_(); rs->MoveNext())
        rows.emplace_back(read("Wet_Proportion"), read("Dry_Proportion"));
    return rows;
}

// Compares the bytes of the two doubles, so -0.0 and 0.0 differ, and values that differ only in
// the last bit fail.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST_F(ModelTest, SumProportionsOverManyItemsWritesWhatTheRowByRowEditWrote)
{
    constexpr int kItems = 400;
    for (const bool wetTyped : {true, false}) {
        SCOPED_TRACE(wetTyped ? "wet typed" : "dry typed");
        // Three scenarios with identical items: the reference passes run on the first, the
        // program's three passes on the second, and SumProportions alone on the third.
        const int before = AddScenario(100, 1);
        const int now = AddScenario(100, 1);
        const int oneUnit = AddScenario(100, 1);   // the command as the editor runs it
        // Awkward typed values (halves at the third decimal after rescaling among them), a few empty
        // ones, waters from 5 % to 97 %, some typed on the item instead of listed; written at once.
        const int firstWater = Count(QStringLiteral("SELECT coalesce(max(WaterConversionID), 0) FROM tblWaterConversion")) + 1;
        QString sql = QStringLiteral("BEGIN;");
        for (int i = 0; i < kItems; ++i) {
            // Every 37th item from i = 5 is empty. Otherwise, i = 0 gives 0.0005 + 0 + 0.4 =
            // 0.4005, and i = 1 gives 0.001 + 0.013 = 0.014.
            const Num typed = i % 37 == 5 ? Num() : Num(0.0005 * (1 + i % 29) + 0.013 * (i % 7) + (i % 53 == 0 ? 0.4 : 0.0));
            // 17 significant digits round-trip the double, so the stored value is the one computed
            // here.
            const QString p = typed ? QString::number(*typed, 'g', 17) : QStringLiteral("NULL");
            // i = 0 gives 5 and i = 1 gives 5 + 7 + 0.25 = 12.25; the largest is 5 + 90 + 0.5 =
            // 95.5.
            const double water = 5 + (i * 7) % 91 + (i % 3) * 0.25;
            // Items with i % 5 == 2 point at WaterConversionID 0 and carry a WaterPercent 1.5
            // above their listed row, so reading the wrong source shows in the result.
            const bool typedWater = i % 5 == 2;
            sql += QStringLiteral("INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID)"
                                  " VALUES (%1, 'water', %2, 1);").arg(firstWater + i).arg(water, 0, 'g', 17);
            for (const int scenario : {before, now, oneUnit})
                sql += QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name,"
                                      " Wet_Proportion, Dry_Proportion, WaterConversionID, WaterPercent)"
                                      " VALUES (%1, %2, 0, 'Item %3', %4, %5, %6, %7);")
                           .arg(scenario)
                           .arg(nextItemID_++)
                           .arg(i)
                           .arg(wetTyped ? p : QStringLiteral("NULL"), wetTyped ? QStringLiteral("NULL") : p)
                           .arg(typedWater ? 0 : firstWater + i)
                           .arg(typedWater ? water + 1.5 : water, 0, 'g', 17);
        }
        db.exec(sql + QStringLiteral("COMMIT;"));

        const int16_t typedFlag = wetTyped ? 1 : 0;
        const int16_t otherFlag = wetTyped ? 0 : 1;
        const QString typedColumn = wetTyped ? QStringLiteral("Wet_Proportion") : QStringLiteral("Dry_Proportion");
        const QString otherColumn = wetTyped ? QStringLiteral("Dry_Proportion") : QStringLiteral("Wet_Proportion");
        // Reference order: rescale the typed basis, convert it to the other basis, then rescale
        // the other. The program's passes below repeat the same three steps.
        reference::Rescale(before, typedColumn);
        reference::Convert(before, wetTyped);
        reference::Rescale(before, otherColumn);

        // The Calculations passes act on the scenario named by gScenario->ScenarioID, so it is set
        // before each run.
        gScenario->ScenarioID = now;
        ASSERT_TRUE(Calculations::CalculateDietPorportion(typedFlag));
        Calculations::ConvertDietProportion(typedFlag, QStringLiteral("User"));
        ASSERT_TRUE(Calculations::CalculateDietPorportion(otherFlag));
        gScenario->ScenarioID = oneUnit;
        ASSERT_TRUE(Calculations::SumProportions(typedFlag));

        const auto expected = Proportions(before);
        const auto actual = Proportions(now);
        const auto unitActual = Proportions(oneUnit);
        ASSERT_EQ(actual.size(), size_t(kItems));
        ASSERT_EQ(unitActual.size(), expected.size());
        ASSERT_EQ(actual.size(), expected.size());
        int nonzero = 0;
        for (size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            // Each item is checked four times: both bases of both program scenarios against the
            // reference.
            for (const auto& [got, want] : {std::pair(actual[i].first, expected[i].first),
                                            std::pair(actual[i].second, expected[i].second),
                                            std::pair(unitActual[i].first, expected[i].first),
                                            std::pair(unitActual[i].second, expected[i].second)}) {
                ASSERT_EQ(got.null, want.null);
                EXPECT_TRUE(SameBits(got.value, want.value)) << got.value << " against " << want.value;
                // Counts nonzero values over all four checks, up to 4 × 400 = 1600.
                nonzero += got.value != 0 ? 1 : 0;
            }
        }
        // More than 200 nonzero values shows the rows were rescaled and converted, not only set to
        // 0.
        EXPECT_GT(nonzero, kItems / 2);   // the case rescales real values, not only zeros
    }
}
