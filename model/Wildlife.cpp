/*
 * Computes the current scenario's dietary figures with SQL over its diet items, and builds the
 * description texts for a taxonomy row, a measurement row and the user's comment headings.
 * Scenario queries filter on CurrentScenarioID and take wet or dry columns from DietType, so with
 * no scenario they use key 0 and dry columns. The figures chain: CalculationSQL asks GetFMR_TDI
 * for the TDI, which reads the food rate and GetMEAvg, each rounded through "#,###.0#" text.
 * Errors are reported through ShowError and answered with 0 or empty text; gNoItemsSaid, kept by
 * NoDietItemsSaidOnce, limits the no-items notice.
 */
#include "model/Wildlife.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/ModelSupport.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

namespace Wildlife {

namespace {

// Keeps one or two decimals when read back: 0.7349 becomes 0.73, and 2 is written 2.0 and read as
// 2.
const QString FigurePattern = QStringLiteral("#,###.0#");

bool IsWetBasis()
{
    return gScenario && gScenario->DietType != 0;
}

QString ScenarioKey()
{
    return QString::number(ModelSupport::CurrentScenarioID());
}

QString ProportionColumn()
{
    return IsWetBasis() ? QStringLiteral("tblWildlifeDietItems.Wet_Proportion")
                        : QStringLiteral("tblWildlifeDietItems.Dry_Proportion");
}

QString GrossEnergyColumn()
{
    return IsWetBasis() ? QStringLiteral("tblGrossEnergy.WET_WT_KCALG") : QStringLiteral("tblGrossEnergy.DRY_WT_KCALG");
}

// The items that count for the energy figures: those with both an AE and a GE row.
const QString QualifyingItems = QStringLiteral(
    " FROM tblWildlifeDietItems INNER JOIN tblAE ON tblWildlifeDietItems.AEID = tblAE.AEID"
    " INNER JOIN tblGrossEnergy ON tblGrossEnergy.GrossEnergyID = tblWildlifeDietItems.GrossEnergyID");

// A query without rows yields an empty Variant instead of raising; the recordset is closed before
// the value is returned.
vb::Variant FirstValue(const QString& sql, const QString& field)
{
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    const vb::Variant value = rs->EOF_() ? vb::Variant() : rs->Fields(field).Value();
    rs->Close();
    return value;
}

// The "No Diet Items" notice of the current command: -1 outside one, else how often it was said.
int gNoItemsSaid = -1;

float FigureThrough(float value)
{
    return ModelSupport::SingleThrough(vb::Variant(value), FigurePattern);
}

// The scenario's FMR: AdjustedRate of its food intake row (type 3), unrounded. A missing row
// or an empty rate cannot be used as a number (type mismatch).
float FoodRate()
{
    // The lookup goes straight into CSng, so a missing food row raises inside GetFMR_TDI's try and
    // is reported there.
    return vb::CSng(Utilities::Lookup(QStringLiteral("tblIntakeTOV"), QStringLiteral("AdjustedRate"),
                                      QStringLiteral("ScenarioID = ") + ScenarioKey()
                                          + QStringLiteral(" AND IntakeTypeID = 3")));
}

// ME is AE% * 0.01 * GE, ME_Wt is proportion * ME and Daily_Intake is the TDI text times the
// proportion. Example: Mean 80, GE 5, proportion 0.5, TDI 100 give ME 4, ME_Wt 2, Daily_Intake 50.
QString CalculationColumns(const QString& tdiText)
{
    const QString p = ProportionColumn();
    const QString me = QStringLiteral("tblAE.Mean*0.01*") + GrossEnergyColumn();
    return QStringLiteral("SELECT tblScenario.*, tblWildlifeDietItems.Name, tblLifeStage.Description AS LifeStage,"
                          " tblComponent.Description AS Component, tblAE.Mean, ")
           + p + QStringLiteral(" AS DietProportion, ") + GrossEnergyColumn() + QStringLiteral(" AS GE, ") + me
           + QStringLiteral(" AS ME, ") + p + QStringLiteral(" * ") + me + QStringLiteral(" AS ME_Wt, ") + tdiText
           + QStringLiteral("*") + p
           + QStringLiteral(" AS Daily_Intake, tblDataSource.Description AS DataSource");
}

// Names of the taxonomy levels: table, key column and the separator written after the level.
struct TaxonLevel {
    const char* table;
    const char* key;
    const char* after;
};
const TaxonLevel TaxonLevels[] = {
    {"tblKingdom", "KingdomID", ", Subkingdom:  "}, {"tblSubkingdom", "SubkingdomID", ", Phylum:  "},
    {"tblPhylum", "PhylumID", ",  Class:  "},       {"tblClass", "ClassID", ",  Order:  "},
    {"tblOrder", "OrderID", ",  Family:  "},        {"tblFamily", "FamilyID", ""},
};

// The row a description text is about. A scenario item is found within the current scenario:
// copies of one reference diet in several scenarios share their DietItemIDs.
std::unique_ptr<dao::Recordset> DescribedRow(int32_t key, const QString& table, const QString& keyColumn)
{
    gSQL = QStringLiteral("Select * From ") + table + QStringLiteral(" Where ") + keyColumn + QStringLiteral(" = ")
           + QString::number(key);
    if (table.compare(QLatin1String("tblWildlifeDietItems"), Qt::CaseInsensitive) == 0)
        gSQL += QStringLiteral(" AND ScenarioID = ") + ScenarioKey();
    return gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
}

// A looked-up description appended only when the row has a key for it.
QString LookupWhenKeyed(const vb::Variant& id, const QString& table, const QString& field, const QString& keyColumn)
{
    // An empty key leaves the description blank while the caller still writes its label.
    if (id.isNull())
        return QString();
    return Utilities::Lookup(table, field, keyColumn + QStringLiteral(" = ") + vb::CStr(id)).text();
}

struct MeasurementColumns {
    const char* kind;
    const char* columns[4];
};
const MeasurementColumns MeasurementKinds[] = {
    {"WW", {"WET_WT_KCALG", "Min_W", "Max_W", "Variance_ww"}},
    {"DW", {"DRY_WT_KCALG", "Min_D", "Max_D", "Variance_dw"}},
    {"AE", {"Mean", "Min", "Max", "VarValue"}},
    {"H2O", {"Mean", "Min", "Max", "VarValue"}},
    {"DE", {"Mean", "Min", "Max", "VarValue"}},
};

// A kind absent from MeasurementKinds gives an empty text, so the measurement text then starts at
// its variance type.
QString StatisticsText(dao::Recordset& rs, const QString& kind)
{
    static const char* const labels[] = {"Mean:  ", ", Min:  ", ", Max:  ", ", Variance:  "};
    for (const auto& entry : MeasurementKinds) {
        if (kind != QLatin1String(entry.kind))
            continue;
        QString text;
        for (int i = 0; i < 4; ++i)
            text += QLatin1String(labels[i]) + rs.Fields(QLatin1String(entry.columns[i])).Value().text();
        return text;
    }
    return QString();
}

} // namespace

// Keeps the count in force; only the outermost one turns -1 into 0, so nested ones share the
// enclosing count.
NoDietItemsSaidOnce::NoDietItemsSaidOnce() : outer_(gNoItemsSaid)
{
    if (gNoItemsSaid < 0)
        gNoItemsSaid = 0;
}

NoDietItemsSaidOnce::~NoDietItemsSaidOnce()
{
    // Only the outermost one returns the count to -1, so a notice given inside a nested one stays
    // given until the outer one ends.
    if (outer_ < 0)
        gNoItemsSaid = -1;
}

float GetH2OAvg()
{
    try {
        // Example: items with 70% water at proportion 0.6 and 50% at 0.4 give 0.42 + 0.2 = 0.62.
        gSQL = QStringLiteral("SELECT SUM(tblWildlifeDietItems.WaterPercent * ") + ProportionColumn()
               + QStringLiteral("/100.0) AS Water FROM tblWildlifeDietItems WHERE tblWildlifeDietItems.ScenarioID = ")
               + ScenarioKey();
        return ModelSupport::SingleThrough(FirstValue(gSQL, QStringLiteral("Water")), FigurePattern);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral(" GetH2OAvg"));
        return 0.0f;
    }
}

float GetMEAvg()
{
    try {
        // GROUP BY makes a scenario without qualifying items return no row at all, which is how
        // the empty case is found below.
        gSQL = QStringLiteral("SELECT Sum(tblAE.Mean*0.01*") + GrossEnergyColumn() + QStringLiteral(" * ")
               + ProportionColumn() + QStringLiteral(") AS ME") + QualifyingItems
               + QStringLiteral(" WHERE tblWildlifeDietItems.ScenarioID = ") + ScenarioKey()
               + QStringLiteral(" GROUP BY tblWildlifeDietItems.ScenarioID");
        auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
        if (rs->EOF_()) {
            // Outside any NoDietItemsSaidOnce the count is -1: the notice shows on every call and
            // the count stays -1. Inside one, the first call sees 0, shows it and sets 1; later
            // calls only count.
            if (gNoItemsSaid <= 0)
                forms::MsgBox(QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done."),
                              forms::vbExclamation, QString());
            if (gNoItemsSaid >= 0)
                ++gNoItemsSaid;
            // With 1.0 the TDI of GetFMR_TDI comes out as the FMR itself.
            return 1.0f;
        }
        const vb::Variant me = rs->Fields(QStringLiteral("ME")).Value();
        rs->Close();
        return ModelSupport::SingleThrough(me, FigurePattern);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral(" GetMEAvg"));
        return 0.0f;
    }
}

float GetFMR_TDI(const QString& What)
{
    try {
        // The food rate is read before What is checked, so a missing food row is reported for FMR
        // and TDI alike.
        const float fmr = FoodRate();
        if (What == QLatin1String("FMR"))
            return FigureThrough(fmr);
        const float meAvg = GetMEAvg();
        // The unrounded FMR over the rounded MEavg, in single precision.
        const float tdi = fmr > 0.0f && meAvg > 0.0f
                              ? vb::ToSingle(static_cast<double>(fmr) / static_cast<double>(meAvg))
                              : 1.0f;
        return FigureThrough(tdi);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral(" GetFMR_TDI"));
        return 0.0f;
    }
}

QString CalculationSQL()
{
    QString sql;
    try {
        // The rounded TDI is written into the statement as a literal, so every row's Daily_Intake
        // uses the same value.
        const float tdi = GetFMR_TDI(QStringLiteral("TDI"));
        sql = CalculationColumns(ModelSupport::SingleSql(tdi)) + QualifyingItems
              + QStringLiteral(" LEFT JOIN tblDataSource ON tblWildlifeDietItems.DataSourceID = tblDataSource.DataSourceID"
                               " LEFT JOIN tblLifeStage ON tblLifeStage.LifeStageID = tblWildlifeDietItems.LifeStageID"
                               " LEFT JOIN tblComponent ON tblComponent.ComponentID = tblWildlifeDietItems.ComponentID"
                               " INNER JOIN tblScenario ON tblWildlifeDietItems.ScenarioID = tblScenario.ScenarioID"
                               " Where tblWildlifeDietItems.ScenarioID = ")
              + ScenarioKey() + QStringLiteral(" ORDER BY tblWildlifeDietItems.Name");
        // gSQL takes the statement only on success; after an error it keeps an earlier statement.
        gSQL = sql;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("CalculationSQL"));
        sql.clear();
    }
    // Reached after success and after a caught error alike, so the pointer is reset on both paths.
    forms::ResetPointer();
    return sql;
}

vb::Variant GetClassificationText(int32_t key, const QString& table, const QString& keyColumn)
{
    try {
        // Single values by key, not a record set: a list open on the connection (a browse list
        // showing this text for its current row) is then not read to its end first.
        QString criteria = keyColumn + QStringLiteral(" = ?");
        std::vector<vb::Variant> params{vb::Variant(key)};
        if (table.compare(QLatin1String("tblWildlifeDietItems"), Qt::CaseInsensitive) == 0) {
            criteria += QStringLiteral(" AND ScenarioID = ?");
            params.emplace_back(ModelSupport::CurrentScenarioID());
        }
        // The key column itself is read to test that the row exists; a missing row raises 3021 and
        // ends as a reported error with empty text.
        if (gDB->LookupValue(table, keyColumn, criteria, params).isEmpty())
            vb::Raise(3021, QStringLiteral("No current record."));
        QString text = QStringLiteral("Kingdom:  ");
        // A level without a key still writes its label and separator, as in ",  Order:  ,  Family:
        // Canidae".
        for (const auto& level : TaxonLevels) {
            const QString column = QLatin1String(level.key);
            text += LookupWhenKeyed(gDB->LookupValue(table, column, criteria, params), QLatin1String(level.table),
                                    QStringLiteral("Name"), column)
                    + QLatin1String(level.after);
        }
        return vb::Variant(text);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral(" GetClassificationText"));
        return vb::Variant(QString());
    }
}

vb::Variant GetMeasurementText(int32_t key, const QString& table, const QString& keyColumn, const QString& kind)
{
    try {
        auto rs = DescribedRow(key, table, keyColumn);
        QString text = StatisticsText(*rs, kind);
        text += QStringLiteral(",  Variance Type:  ")
                + LookupWhenKeyed(rs->Fields(QStringLiteral("VarianceTypeID")).Value(), QStringLiteral("tblVarianceType"),
                                  QStringLiteral("Description"), QStringLiteral("VarianceTypeID"));
        text += QStringLiteral(", Data Source:  ")
                + LookupWhenKeyed(rs->Fields(QStringLiteral("DataSourceID")).Value(), QStringLiteral("tblDataSource"),
                                  QStringLiteral("Description"), QStringLiteral("DataSourceID"));
        rs->Close();
        return vb::Variant(text);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral(" GetMeasurementText"));
        return vb::Variant(QString());
    }
}

QString GetUserComments()
{
    try {
        // The headings keep the order in which they were entered.
        gSQL = QStringLiteral("Select * from tblComments where UserID = ") + QString::number(gUserID)
               + QStringLiteral(" ORDER BY rowid");
        auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
        QString text;
        for (; !rs->EOF_(); rs->MoveNext())
            text += rs->Fields(QStringLiteral("Comment")).Value().text() + QStringLiteral(": \r\n\r\n");
        rs->Close();
        return text;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QString());
        return QString();
    }
}

} // namespace Wildlife
