#include "model/clsScenario.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/ModelSupport.h"
#include "model/Wildlife.h"
#include "model/clsProject.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Files.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

namespace {

// Default units of the five intake rows, by IntakeTypeID 1 to 5.
const QString IntakeUnits[] = {
    QStringLiteral("m3/day"), QStringLiteral("L/day"), QStringLiteral("kcal/day"),
    QStringLiteral("% dry wt"), QStringLiteral("g/day"),
};

// An empty updatable set on a table: adding a row needs none of the existing rows.
std::unique_ptr<dao::Recordset> NewRowSet(const QString& table)
{
    return gDB->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1 = 0"),
                              dao::RecordsetType::Dynaset);
}

// The user's display name, or the logon name when the user's row has none or an empty one.
// The logon name is quoted: a name such as O'Hara must not break the criteria.
QString AuthorStamp()
{
    const vb::Variant name = Utilities::Lookup(QStringLiteral("tblUser"), QStringLiteral("Name"),
                                               QStringLiteral("User = ") + dao::Quote(gUserName));
    if (name.text().isEmpty() || (name.isString() && name.rawString() == QLatin1String("not found")))
        return gUserName;
    return name.text();
}

// The last three characters of a file name: its type as the dialogs take it.
QString TypeOf(const QString& fileName)
{
    return fileName.right(3);
}

bool IsScenarioFile(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".TOV"), Qt::CaseInsensitive)
           || fileName.endsWith(QStringLiteral(".RUL"), Qt::CaseInsensitive);
}

const QString kNameFileText = QStringLiteral("Please enter a file name for the scenario file.");
const QString kNameFileTitle = QStringLiteral("Name scenario file");
const QString kNotConfirmedText = QStringLiteral("File cannot be confirmed.  Please verify file: ");
const QString kSaveRoutine = QStringLiteral("clsScenario.Save");

} // namespace

const QString clsScenario::FileNotSaved = QStringLiteral("File path not saved");

ScenarioWindows& clsScenario::Windows()
{
    static ScenarioWindows windows;
    return windows;
}

std::function<void()>& clsScenario::ShowEditor()
{
    return Windows().ShowEditor;
}

ScenarioFileChoice clsScenario::ChooseFile(const QString& Mode, const QString& FileType) const
{
    if (!Windows().ChooseFile)
        return {};
    return Windows().ChooseFile(Mode, FileType);
}

void clsScenario::Save(const QString& What)
{
    const QString keptName = FileName;
    const QString keptPath = FilePath;
    bool asked = false;
    // While the program closes no dialog opens: the rows are saved without a file.
    if (FileName.isEmpty() && !forms::IsClosing()) {
        // No name is asked for a scenario whose rows are gone: nothing could be saved under it.
        if (!IsStored(ScenarioID))
            dao::RaiseRowDeleted();
        forms::MsgBox(kNameFileText, forms::vbInformation + forms::vbOKOnly, kNameFileTitle);
        const ScenarioFileChoice choice =
            ChooseFile(QStringLiteral("Save"), ScenarioType == QLatin1String("Wildlife") ? QStringLiteral("TOV")
                                                                                         : QStringLiteral("RUL"));
        // A cancelled dialog names no file: the name stays empty, so that the next save asks
        // again, and the rows below are saved all the same.
        if (choice.OK && !choice.FileName.isEmpty()) {
            FileName = choice.FileName;
            FilePath = choice.FilePath;
            asked = true;
        }
    }
    try {
        UpdateScenario(What);
    } catch (...) {
        // The rows do not hold the name chosen: forgetting it makes the next save ask again and
        // write the pointer file, so that the scenario can be reopened from it.
        FileName = keptName;
        FilePath = keptPath;
        throw;
    }
    if (asked)
        WritePointerFile();
    Mode = QStringLiteral("Edit");
}

QString clsScenario::GetFileName()
{
    const ScenarioFileChoice choice =
        ChooseFile(QStringLiteral("Save"), ScenarioType == QLatin1String("Wildlife") ? QStringLiteral("TOV")
                                                                                     : QStringLiteral("RUL"));
    return choice.OK ? choice.FileName : FileNotSaved;
}

// The file is written only under a scenario file name in the folder the dialog showed; a name
// that is none, or a write that fails, is reported and forgotten, so that the next save asks
// again (the rows are saved).
void clsScenario::WritePointerFile()
{
    const QString fullName = forms::JoinPath(FilePath, FileName);
    bool written = false;
    if (!IsPointerFileName(FilePath, FileName)) {
        forms::MsgBox(QStringLiteral("The file ") + fullName
                          + QStringLiteral(" was not written: it is not a scenario file name (*.TOV)."),
                      forms::vbExclamation);
    } else {
        // Whole or not at all: a failed write leaves no short file behind.
        written = Utilities::WritePointerFile(fullName, PointerLine(), QStringLiteral("scenario"), kSaveRoutine);
    }
    if (!written)
        FileName.clear();
}

QString clsScenario::PointerLine() const
{
    // One line: a name typed with a line break would split the file the dialog reads.
    QString name = FileName;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("Scenario ID: ") + QString::number(ScenarioID) + QStringLiteral(", ") + QStringLiteral("File Name: ")
           + name + QStringLiteral(", ") + QStringLiteral("Date Last Modified: ") + vb::ShortDate(vb::Today())
           + QStringLiteral(",");
}

bool clsScenario::IsPointerFileName(const QString& FilePath, const QString& FileName)
{
    const QString suffix = QStringLiteral(".TOV");
    const bool plainName = !FileName.contains(QLatin1Char('/')) && !FileName.contains(QLatin1Char('\\'));
    const bool noParent = !QString(FilePath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')).contains(
        QStringLiteral(".."));
    return plainName && noParent && FileName.endsWith(suffix, Qt::CaseInsensitive)
           && !vb::Trim(FileName.chopped(suffix.size())).isEmpty();
}

const QStringList& clsScenario::WildlifeColumns()
{
    static const QStringList columns = {
        QStringLiteral("ScenarioComments"), QStringLiteral("SpeciesID"),  QStringLiteral("Common"),
        QStringLiteral("Taxon"),            QStringLiteral("Latin"),      QStringLiteral("SpeciesComments"),
        QStringLiteral("SpeciesDataSourceID"), QStringLiteral("WeightID"), QStringLiteral("Weight"),
        QStringLiteral("WtStatus"),         QStringLiteral("WtSex"),      QStringLiteral("WtEstimator"),
        QStringLiteral("WtComments"),       QStringLiteral("WtDataSourceID"), QStringLiteral("DietID"),
        QStringLiteral("DietType"),         QStringLiteral("DietComments"), QStringLiteral("DietSeason"),
        QStringLiteral("DietHabitat"),      QStringLiteral("DietSex"),    QStringLiteral("DietDataSourceID"),
    };
    return columns;
}

void clsScenario::UpdateScenario(const QString& What)
{
    const QString stamp = AuthorStamp();
    std::optional<ScenarioEditorTexts> texts =
        Windows().EditorTexts ? Windows().EditorTexts() : std::optional<ScenarioEditorTexts>();
    // What the rows held before: a save that is not stored leaves them as they were read.
    const dao::LoadedRow loadedScenario = LoadedScenario;
    const dao::LoadedRow loadedWildlife = LoadedWildlife;
    // Every scenario this program builds is a wildlife scenario, whatever its file is called.
    const bool wildlife = ScenarioType == QLatin1String("Wildlife");
    try {
        dao::ColumnValues scenarioValues = ScenarioValues(texts);
        dao::ColumnValues wildlifeValues = wildlife ? WildlifeValues(What, texts) : dao::ColumnValues();
        const std::unique_ptr<dao::WriteLock> lock = SettleStoredChanges(scenarioValues, wildlifeValues, texts);
        // The scenario row and its wildlife row are saved together or not at all.
        ModelSupport::Transaction transaction;
        const QString sql = QStringLiteral("Select * from tblScenario where ScenarioID = ") + QString::number(ScenarioID);
        auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Dynaset);
        // The scenario's row was read when it opened: gone now, another program deleted it.
        if (rs->BOF() && rs->EOF_())
            dao::RaiseRowDeleted();
        rs->Edit();
        for (const auto& [column, value] : scenarioValues)
            LoadedScenario.Put(*rs, column, value);
        rs->Fields(QStringLiteral("Scenario_ModifiedBy")) = vb::Variant(stamp);
        rs->Fields(QStringLiteral("Scenario_LastSaved")) = vb::Variant(vb::Today());
        rs->Update();
        rs->Close();
        LoadedScenario.Stored();
        if (wildlife)
            WriteWildlife(wildlifeValues);
        transaction.Commit();
        lock->Commit();
    } catch (...) {
        LoadedScenario = loadedScenario;
        LoadedWildlife = loadedWildlife;
        throw;
    }
    SpeciesChanged = vb::Variant(false);
}

bool clsScenario::IsStored(int32_t scenarioID)
{
    if (scenarioID <= 0)
        return false;
    return !gDB->LookupValue(QStringLiteral("tblScenario"), QStringLiteral("ScenarioID"), QStringLiteral("ScenarioID = ?"),
                             {vb::Variant(scenarioID)})
                .isEmpty();
}

void clsScenario::OpenFile(const QString& FilePath, const QString& FileName, bool Chosen)
{
    // What a cancelled or refused open puts back: the scenario shown stays the one the editor
    // saves into. A scenario open never changes the current project either (a project file
    // picked under "All files" hands its key to the project).
    const int32_t scenarioID = ScenarioID;
    const QString path = this->FilePath;
    const QString name = this->FileName;
    const QString mode = Mode;
    const int32_t projectID = gProject ? gProject->ProjectID : 0;
    auto restore = [&] {
        ScenarioID = scenarioID;
        this->FilePath = path;
        this->FileName = name;
        Mode = mode;
        if (gProject)
            gProject->ProjectID = projectID;
    };
    if (Chosen) {
        // The key comes with the file picked: a file whose key cannot be read hands back the
        // key the dialog started with, which must not be opened under that file's name.
        ScenarioID = 0;
        const ScenarioFileChoice choice = ChooseFile(QStringLiteral("Open"), TypeOf(FileName));
        if (gProject)
            gProject->ProjectID = projectID;
        if (!choice.OK || choice.FileName.isEmpty() || !IsScenarioFile(choice.FileName)) {
            restore();
            return;
        }
        this->FilePath = choice.FilePath;
        this->FileName = choice.FileName;
    } else {
        this->FilePath = FilePath;
        this->FileName = FileName;
        // A missing file is reported once, by the box below.
        const QString fullName = forms::JoinPath(FilePath, FileName);
        const bool confirmed = forms::FileExists(fullName) && Windows().PreviewFile && Windows().PreviewFile(fullName);
        if (!confirmed) {
            forms::MsgBox(kNotConfirmedText + FileName, forms::vbInformation);
            const int32_t givenID = ScenarioID;
            ScenarioID = 0;
            const ScenarioFileChoice choice = ChooseFile(QStringLiteral("Open"), TypeOf(FileName));
            if (gProject)
                gProject->ProjectID = projectID;
            // The file picked instead is the one opened: its key came with its preview.
            if (choice.OK && IsScenarioFile(choice.FileName)) {
                this->FilePath = choice.FilePath;
                this->FileName = choice.FileName;
            } else {
                ScenarioID = givenID;
            }
        }
    }
    // A file whose key names no stored scenario (deleted since, or a damaged line) opens
    // nothing: an editor on no row would take typing that no Save can store.
    if (!IsStored(ScenarioID)) {
        const QString fullName = forms::JoinPath(this->FilePath, this->FileName);
        restore();
        forms::MsgBox(QStringLiteral("The scenario of the file ") + fullName
                          + QStringLiteral(" is not in the database. Nothing was opened."),
                      forms::vbExclamation);
        return;
    }
    // Another scenario: the one held is left with what was typed into it, under its own key.
    if (ScenarioID != scenarioID && Windows().LeavingScenario) {
        const int32_t openedID = ScenarioID;
        const QString openedPath = this->FilePath;
        const QString openedName = this->FileName;
        restore();
        if (!Windows().LeavingScenario())
            return;
        ScenarioID = openedID;
        this->FilePath = openedPath;
        this->FileName = openedName;
    }
    Mode = QStringLiteral("Edit");
    if (TypeOf(this->FileName).toUpper() == QLatin1String("TOV") && ShowEditor())
        ShowEditor()();
}

void clsScenario::SaveContaminantComments(const QString& ContaminantComments, const QString& ScenarioComments)
{
    const QString sql = QStringLiteral("Select * from tblContaminantScenario where ScenarioID= ") + QString::number(ScenarioID);
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Dynaset);
    rs->Edit();
    rs->Fields(QStringLiteral("ContaminantComments")) = vb::Variant(ContaminantComments);
    rs->Fields(QStringLiteral("ScenarioComments")) = vb::Variant(ScenarioComments);
    rs->Update();
    rs->Close();
}

void clsScenario::Clear()
{
    *this = clsScenario();
    WtSex = QStringLiteral("5");
    WtStatus = 2;
}

void clsScenario::TakeTypedWeight(float typedWeight, const QString& typedSex)
{
    Weight = typedWeight;
    WtSex = typedSex;
    WtStatus = NoWtStatus;
}

void clsScenario::AddNew(const QString& type)
{
    if (Windows().LeavingScenario && !Windows().LeavingScenario())
        return;
    Clear();
    AddScenarioRecords(type);
    Mode = QStringLiteral("Add");
    ScenarioType = type;
    if (type == QLatin1String("Wildlife") && ShowEditor())
        ShowEditor()();
}

void clsScenario::AddScenarioRecords(const QString& type)
{
    const QString stamp = AuthorStamp();
    ModelSupport::Transaction transaction;
    try {
        AddScenarioRow(type, stamp);
        if (type == QLatin1String("Wildlife")) {
            AddWildlifeRow();
            AddIntakeRows();
        }
        AddProjectLink();
        transaction.Commit();
    } catch (...) {
        // The rows are gone again, so the key read from them no longer names a scenario.
        transaction.Rollback();
        ScenarioID = 0;
        throw;
    }
}

void clsScenario::AddScenarioRow(const QString& type, const QString& stamp)
{
    auto rs = NewRowSet(QStringLiteral("tblScenario"));
    rs->AddNew();
    rs->Fields(QStringLiteral("Scenario_Added")) = vb::Variant(vb::Today());
    rs->Fields(QStringLiteral("Scenario_LastSaved")) = vb::Variant(vb::Today());
    rs->Fields(QStringLiteral("Scenario_Type")) = vb::Variant(type);
    rs->Fields(QStringLiteral("Scenario_CreatedBy")) = vb::Variant(stamp);
    rs->Fields(QStringLiteral("Scenario_ModifiedBy")) = vb::Variant(stamp);
    rs->Fields(QStringLiteral("Scenario_Identifier_1")) = vb::Variant(Identifier);
    ScenarioID = vb::CLng(rs->Fields(QStringLiteral("ScenarioID")).Value());
    rs->Update();
    rs->Close();
    // What the new row holds of what a save writes only when it changed.
    LoadedScenario.Remember(QStringLiteral("Scenario_Identifier_1"), vb::Variant(Identifier));
    LoadedScenario.Remember(QStringLiteral("Scenario_FileName"), vb::Variant(QString()));
    LoadedScenario.Remember(QStringLiteral("Scenario_FilePath"), vb::Variant(QString()));
}

void clsScenario::AddWildlifeRow()
{
    // The wildlife row is keyed by the scenario's own key, so it is inserted with that key
    // rather than given a new one.
    gDB->Execute(QStringLiteral("INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, SpeciesComments,"
                                " WtComments, DietComments) VALUES (?, ?, ?, ?, ?, ?)"),
                 {vb::Variant(ScenarioID), vb::Variant(SpeciesID), vb::Variant(SpeciesDataSourceID),
                  vb::Variant(Wildlife::GetUserComments()), vb::Variant(Wildlife::GetUserComments()),
                  vb::Variant(Wildlife::GetUserComments())},
                 dao::dbFailOnError);
}

void clsScenario::AddIntakeRows()
{
    auto rs = NewRowSet(QStringLiteral("tblIntakeTOV"));
    for (int32_t type = 1; type <= 5; ++type) {
        rs->AddNew();
        rs->Fields(QStringLiteral("ScenarioID")) = vb::Variant(ScenarioID);
        rs->Fields(QStringLiteral("IntakeTypeID")) = vb::Variant(type);
        rs->Fields(QStringLiteral("CategoryID")) = vb::Variant(int32_t{0});
        rs->Fields(QStringLiteral("Derivation")) = vb::Variant(QStringLiteral("Estimated"));
        rs->Fields(QStringLiteral("DataSourceID")) = vb::Variant(int32_t{6});
        rs->Fields(QStringLiteral("Units")) = vb::Variant(IntakeUnits[type - 1]);
        rs->Update();
    }
    rs->Close();
}

void clsScenario::AddProjectLink()
{
    const int32_t project = gProject ? gProject->ProjectID : 0;
    if (project == 0 || ScenarioID == 0)
        return;
    auto rs = NewRowSet(QStringLiteral("jtblProjectScenario"));
    rs->AddNew();
    rs->Fields(QStringLiteral("ProjectID")) = vb::Variant(project);
    rs->Fields(QStringLiteral("ScenarioID")) = vb::Variant(ScenarioID);
    rs->Update();
    rs->Close();
}
