// What a save of the scenario writes, and the question about a column another program stored
// since the editor read it.
#include "model/clsScenario.h"

#include "app/Globals.h"
#include "model/ModelSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/StoredChanges.h"

#include <QHash>

namespace {

const QString kScenarioTable = QStringLiteral("tblScenario");
const QString kWildlifeTable = QStringLiteral("tblWildlife");
const QStringList kFileColumns = {QStringLiteral("Scenario_FilePath"), QStringLiteral("Scenario_FileName"),
                                  QStringLiteral("Scenario_Identifier_1")};

// The field a column belongs to as the user knows it in the editor. Columns one choice writes
// together are one field (a body weight is its key, value, gender, status, estimator and data
// source): one answer keeps or takes them all, so that a row never mixes two choices.
struct Field {
    const char* name;
    const char* shownColumn;   // the column whose values the question shows; none for keys alone
    QStringList columns;
};

const std::vector<Field>& Fields()
{
    static const std::vector<Field> fields = {
        {"Scenario Description", "Comments", {QStringLiteral("Comments"), QStringLiteral("ScenarioComments")}},
        {"File Name", "Scenario_FileName", {QStringLiteral("Scenario_FileName"), QStringLiteral("Scenario_FilePath")}},
        {"Species", "Common",
         {QStringLiteral("SpeciesID"), QStringLiteral("SpeciesDataSourceID"), QStringLiteral("Common"),
          QStringLiteral("Latin"), QStringLiteral("Taxon"), QStringLiteral("Scenario_Identifier_1")}},
        {"Species Comments", "SpeciesComments", {QStringLiteral("SpeciesComments")}},
        {"Body Weight", "Weight",
         {QStringLiteral("WeightID"), QStringLiteral("Weight"), QStringLiteral("WtStatus"), QStringLiteral("WtSex"),
          QStringLiteral("WtEstimator"), QStringLiteral("WtDataSourceID")}},
        {"Weight Comments", "WtComments", {QStringLiteral("WtComments")}},
        {"Diet", nullptr, {QStringLiteral("DietID"), QStringLiteral("DietType"), QStringLiteral("DietDataSourceID")}},
        {"Diet Comments", "DietComments", {QStringLiteral("DietComments")}},
        {"Season", "DietSeason", {QStringLiteral("DietSeason")}},
        {"Gender", "DietSex", {QStringLiteral("DietSex")}},
        {"Habitat", "DietHabitat", {QStringLiteral("DietHabitat")}},
    };
    return fields;
}

const Field* FieldOf(const QString& column)
{
    for (const Field& f : Fields())
        if (f.columns.contains(column, Qt::CaseInsensitive))
            return &f;
    return nullptr;
}

// The name the question gives the field of a column; the column's own for a column of no field.
QString FieldName(const QString& column)
{
    const Field* field = FieldOf(column);
    return field ? QString::fromLatin1(field->name) : column;
}

// The change as the question shows it: the field's own text, or no values for a choice of keys.
dao::StoredChange Shown(const Field& field, const dao::StoredChange& change, dao::Recordset& stored,
                        const dao::ColumnValues& values)
{
    if (!field.shownColumn)
        return {change.column, vb::Variant(), vb::Variant()};
    const QString shown = QString::fromLatin1(field.shownColumn);
    for (const auto& [column, value] : values)
        if (column.compare(shown, Qt::CaseInsensitive) == 0)
            return {column, stored.Fields(column).Value(), value};
    return change;
}

std::unique_ptr<dao::Recordset> StoredRow(const QString& table, int32_t scenarioID)
{
    return gDB->OpenRecordset(QStringLiteral("Select * from ") + table + QStringLiteral(" where ScenarioID = ?"),
                              {vb::Variant(scenarioID)}, dao::RecordsetType::Dynaset);
}

int32_t KeyOf(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() || v.text().isEmpty() ? 0 : vb::CLng(v);
}

} // namespace

void clsScenario::RememberScenarioRow()
{
    auto stored = StoredRow(kScenarioTable, ScenarioID);
    LoadedScenario.Remember(*stored, kFileColumns);
}

dao::ColumnValues clsScenario::ScenarioValues(const std::optional<ScenarioEditorTexts>& texts) const
{
    dao::ColumnValues values = {
        {QStringLiteral("Scenario_FilePath"), vb::Variant(FilePath)},
        {QStringLiteral("Scenario_FileName"), vb::Variant(FileName)},
        {QStringLiteral("Scenario_Identifier_1"), vb::Variant(Identifier)},
    };
    if (texts)
        values.emplace_back(QStringLiteral("Comments"), vb::Variant(texts->ScenarioComments));
    return values;
}

dao::ColumnValues clsScenario::WildlifeValues(const QString& What, const std::optional<ScenarioEditorTexts>& texts) const
{
    const bool all = What == QLatin1String("All");
    dao::ColumnValues values;
    auto put = [&](const char* column, const vb::Variant& value) { values.emplace_back(QString::fromLatin1(column), value); };
    if (all || What == QLatin1String("Species")) {
        if (texts)
            put("ScenarioComments", vb::Variant(texts->ScenarioComments));
        put("SpeciesID", vb::Variant(SpeciesID));
        put("Common", vb::Variant(texts ? texts->CommonName : gCommonName));
        put("Taxon", vb::Variant(texts ? texts->Taxon : gTaxon));
        put("Latin", vb::Variant(texts ? texts->LatinName : gLatinName));
        if (texts)
            put("SpeciesComments", vb::Variant(texts->SpeciesComments));
        put("SpeciesDataSourceID", vb::Variant(SpeciesDataSourceID));
    }
    if (all || What == QLatin1String("WT")) {
        put("WeightID", vb::Variant(WeightID));
        put("Weight", ModelSupport::StoredSingle(Weight));
        put("WtStatus", vb::Variant(WtStatus));
        put("WtSex", vb::Variant(WtSex));
        put("WtEstimator", vb::Variant(WtEstimator));
        if (texts)
            put("WtComments", vb::Variant(texts->WtComments));
        put("WtDataSourceID", vb::Variant(WtDataSourceID));
    }
    if (all || What == QLatin1String("Diet")) {
        put("DietID", vb::Variant(DietID));
        put("DietType", vb::Variant(DietType));
        if (texts) {
            put("DietComments", vb::Variant(texts->DietComments));
            put("DietSeason", vb::Variant(texts->DietSeason));
            put("DietHabitat", vb::Variant(texts->DietHabitat));
            put("DietSex", vb::Variant(texts->DietSex));
        }
        put("DietDataSourceID", vb::Variant(DietDataSourceID));
    }
    return values;
}

// The rows are read again (outside any transaction: no lock is held while the user answers).
// One answer per field, asked once even where two rows hold it (the description). The lock
// returned holds the file from the last check on: the caller writes the rows under it.
std::unique_ptr<dao::WriteLock> clsScenario::SettleStoredChanges(dao::ColumnValues& scenario,
                                                                 dao::ColumnValues& wildlife,
                                                                 std::optional<ScenarioEditorTexts>& texts)
{
    auto row = [&](const QString& table, dao::LoadedRow& loaded, dao::ColumnValues& values) {
        const forms::StoredChangeFields fields = {
            FieldName,
            [&texts, this, table](const QString& column, const vb::Variant& now) { TakeStored(table, column, now, texts); },
            [&values](const dao::StoredChange& change, dao::Recordset& stored) {
                const Field* field = FieldOf(change.column);
                return field ? Shown(*field, change, stored, values) : change;
            },
        };
        return forms::SettledRow{loaded, [this, table] { return StoredRow(table, ScenarioID); }, values, fields};
    };
    forms::StoredChangeAnswers answers;
    bool taken = false;
    auto lock = forms::SettleRows(*gDB, {row(kScenarioTable, LoadedScenario, scenario), row(kWildlifeTable, LoadedWildlife, wildlife)},
                                  answers, taken);
    if (taken && texts && Windows().ShowEditorTexts)
        Windows().ShowEditorTexts(*texts);
    return lock;
}

// The member or editor text a column is written from takes the stored value, so that what the
// editor shows and what later saves write is the stored row.
void clsScenario::TakeStored(const QString& table, const QString& column, const vb::Variant& stored,
                             std::optional<ScenarioEditorTexts>& texts)
{
    const QString text = stored.isNull() ? QString() : stored.text();
    const QHash<QString, std::function<void()>> members = {
        {QStringLiteral("scenario_filename"), [&] { FileName = text; }},
        {QStringLiteral("scenario_filepath"), [&] { FilePath = text; }},
        {QStringLiteral("scenario_identifier_1"), [&] { Identifier = text; }},
        {QStringLiteral("speciesid"), [&] { SpeciesID = KeyOf(stored); }},
        {QStringLiteral("speciesdatasourceid"), [&] { SpeciesDataSourceID = KeyOf(stored); }},
        {QStringLiteral("weightid"), [&] { WeightID = KeyOf(stored); }},
        {QStringLiteral("weight"), [&] { Weight = stored.isNull() || text.isEmpty() ? 0.0f : vb::CSng(stored); }},
        {QStringLiteral("wtstatus"), [&] { WtStatus = static_cast<int16_t>(KeyOf(stored)); }},
        {QStringLiteral("wtsex"), [&] { WtSex = text; }},
        {QStringLiteral("wtestimator"), [&] { WtEstimator = static_cast<int16_t>(KeyOf(stored)); }},
        {QStringLiteral("wtdatasourceid"), [&] { WtDataSourceID = KeyOf(stored); }},
        {QStringLiteral("dietid"), [&] { DietID = KeyOf(stored); }},
        {QStringLiteral("diettype"), [&] { DietType = static_cast<int16_t>(KeyOf(stored)); }},
        {QStringLiteral("dietdatasourceid"), [&] { DietDataSourceID = KeyOf(stored); }},
        {QStringLiteral("dietseason"), [&] { DietSeason = text; }},
        {QStringLiteral("dietsex"), [&] { DietSex = text; }},
        {QStringLiteral("diethabitat"), [&] { DietHabitat = text; }},
    };
    if (const auto member = members.constFind(column.toLower()); member != members.cend())
        (*member)();
    if (!texts)
        return;
    // The description shows the scenario row's text (the wildlife row keeps a copy of it).
    const QHash<QString, QString*> shown = {
        {QStringLiteral("comments"), table == kScenarioTable ? &texts->ScenarioComments : nullptr},
        {QStringLiteral("common"), &texts->CommonName},
        {QStringLiteral("latin"), &texts->LatinName},
        {QStringLiteral("taxon"), &texts->Taxon},
        {QStringLiteral("speciescomments"), &texts->SpeciesComments},
        {QStringLiteral("wtcomments"), &texts->WtComments},
        {QStringLiteral("dietcomments"), &texts->DietComments},
        {QStringLiteral("dietseason"), &texts->DietSeason},
        {QStringLiteral("dietsex"), &texts->DietSex},
        {QStringLiteral("diethabitat"), &texts->DietHabitat},
    };
    if (QString* box = shown.value(column.toLower()))
        *box = text;
}

void clsScenario::SaveWildlife(const QString& What)
{
    std::optional<ScenarioEditorTexts> texts =
        Windows().EditorTexts ? Windows().EditorTexts() : std::optional<ScenarioEditorTexts>();
    dao::ColumnValues scenario;
    dao::ColumnValues wildlife = WildlifeValues(What, texts);
    const std::unique_ptr<dao::WriteLock> lock = SettleStoredChanges(scenario, wildlife, texts);
    WriteWildlife(wildlife);
    lock->Commit();
}

void clsScenario::WriteWildlife(const dao::ColumnValues& values)
{
    auto rs = StoredRow(kWildlifeTable, ScenarioID);
    LoadedWildlife.Write(*rs, values);
    rs->Close();
}
