#pragma once
// The current scenario: its key, mode, pointer file and the choices of species, body weight,
// diet and intake that the scenario editor and its pickers make. The program keeps exactly
// one instance, gScenario; every window that works on the current scenario reads and writes
// these members.
#include "platform/dao/LoadedRow.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace dao { class Database; }

// The texts of the scenario editor that a save stores with the scenario's rows. The editor moves
// them out of its boxes; the scenario object never reads a window.
struct ScenarioEditorTexts {
    QString SpeciesComments;    // txtNotes(0)
    QString WtComments;         // txtNotes(1)
    QString DietComments;       // txtNotes(2)
    QString ScenarioComments;   // txtNotes(8), the scenario description
    QString DietSeason;
    QString DietHabitat;
    QString DietSex;
    // The species names the editor shows: those of the scenario's own species, whatever another
    // window (species data entry) has put into the name globals since.
    QString CommonName;
    QString LatinName;
    QString Taxon;
};

// What the pointer-file dialog handed back.
struct ScenarioFileChoice {
    bool OK = false;       // the user confirmed the dialog
    QString FileName;      // the chosen name with its extension, no folder; "" when cancelled
    QString FilePath;      // the folder the dialog showed
};

// What the scenario object needs of the windows, installed by them at start: the model includes
// no window header. Each is empty until installed (tests of the model alone).
struct ScenarioWindows {
    // Shows the scenario editor without waiting.
    std::function<void()> ShowEditor;
    // The editor's texts, or nothing when the editor is not loaded (the columns they fill then
    // keep their stored values).
    std::function<std::optional<ScenarioEditorTexts>()> EditorTexts;
    // The pointer-file dialog in a mode ("Open", "Save") for a file type ("TOV", "RUL", other:
    // every file); modal.
    std::function<ScenarioFileChoice(const QString& Mode, const QString& FileType)> ChooseFile;
    // Reads a pointer file and takes its key into the current scenario; false when the file
    // cannot be read.
    std::function<bool(const QString& FullName)> PreviewFile;
    // Shows these texts in the editor's boxes (those that differ from what a box shows): a save
    // hands over the stored texts the user chose to take instead of the typed ones.
    std::function<void(const ScenarioEditorTexts&)> ShowEditorTexts;
    // The scenario of this key was removed with its rows: every list that shows scenarios drops it
    // (installed by the windows that list scenarios).
    std::function<void(int32_t ScenarioID)> ScenarioRemoved;
    // The scenario object is about to hold another scenario (New, or an open naming another key):
    // the editor showing the one held stores what was typed into it; false stops the change (the
    // typing was refused or could not be stored, and was said), the scenario held stays.
    std::function<bool()> LeavingScenario;
};

class clsScenario {
public:
    // Data sources of the five intake rows (types 1 to 5).
    int32_t AirDataSourceID = 0;
    int32_t WaterDataSourceID = 0;
    int32_t FoodDataSourceID = 0;
    int32_t SoilDataSourceID = 0;
    int32_t SedimentDataSourceID = 0;
    // tblScenario.ScenarioID; 0 when no scenario is current.
    int32_t ScenarioID = 0;
    // "Add" until the first save, "Edit" afterwards, "" after Clear.
    QString Mode;
    // "Wildlife" for the scenarios this program builds; decides the pointer-file type.
    QString ScenarioType;
    QString FileName;
    QString FilePath;
    QString Identifier;
    int16_t DataChanged = 0;
    vb::Variant SpeciesChanged;
    int32_t SpeciesID = 0;
    int32_t SpeciesDataSourceID = 0;
    int32_t WeightID = 0;
    float Weight = 0.0f;
    int16_t WtEstimator = 0;
    QString WtSex;
    int16_t WtStatus = 0;
    int32_t WtDataSourceID = 0;
    int32_t DietID = 0;
    // Basis of the dietary figures: nonzero = wet weight, 0 = dry weight.
    int16_t DietType = 0;
    QString DietSeason;
    QString DietSex;
    QString DietHabitat;
    int32_t DietDataSourceID = 0;
    int32_t SoilIngestionID = 0;
    int32_t AirCategoryID = 0;
    int32_t WaterCategoryID = 0;
    int32_t FoodCategoryID = 0;
    int32_t SoilCategoryID = 0;
    std::shared_ptr<dao::Database> ScenarioDB;
    // The scenario's tblWildlife and tblScenario rows as the editor read them or a save stored
    // them: a save writes only the columns whose value differs, so that what another program
    // stored into the other columns since survives. Empty for a scenario not read (all written).
    dao::LoadedRow LoadedWildlife;
    dao::LoadedRow LoadedScenario;
    // The tblWildlife columns a save writes (the editor remembers them when it reads the row).
    static const QStringList& WildlifeColumns();
    // Remembers the file name, path and identifier of the stored scenario row into
    // LoadedScenario (the editor calls it when it reads the scenario), so that a save writes them
    // only when they changed since.
    void RememberScenarioRow();

    // Resets the object for a new scenario: every key and number 0, every text empty, except
    // the weight defaults WtSex "5" and WtStatus 2. Nothing of the previous scenario may leak
    // into the next one (its body weight or data sources would be saved into the new rows).
    void Clear();

    // The WtStatus of a weight that has no status: the column's default, which names no status.
    static constexpr int16_t NoWtStatus = 0;
    // A body weight the user typed (hypothetical, data source 2) becomes the scenario's, with the
    // gender typed beside it. It replaces the record chosen before, and that record's status goes
    // with it: a weight the user entered carries no status the user did not give.
    void TakeTypedWeight(float typedWeight, const QString& typedSex);

    // Creates a new scenario of the given type ("Wildlife"): clears the object, writes the
    // scenario's rows in one transaction, sets Mode "Add" and ScenarioType, and shows the
    // scenario editor for a wildlife scenario. A failure leaves no rows and raises to the caller.
    void AddNew(const QString& type);

    // Saves the scenario: What "Species", "WT", "Diet" or "All" names the sections of the
    // wildlife row written (any other text: none). The first save of a scenario without a file
    // name asks for one and writes the pointer file "<name>.TOV"; a cancelled dialog leaves the
    // name empty (the next save asks again) and the rows are still saved. A scenario whose row is
    // no longer stored (another program deleted it) raises the deleted-row error before a name is
    // asked for. The name chosen is kept only when the rows were stored: after a refused update
    // the next save asks again and writes the file. Mode becomes "Edit". Errors raise to the calling window, which reports
    // them.
    void Save(const QString& What);
    // Asks for the pointer file's name in the save dialog (type TOV for a wildlife scenario, RUL
    // otherwise): the chosen name, or "File path not saved" when the dialog was cancelled.
    QString GetFileName();
    // Opens a scenario: Chosen asks for the pointer file in the open dialog (of the type that
    // ends FileName); otherwise the file FilePath/FileName is confirmed and, when it cannot be
    // read, the dialog is offered (a file picked there is the one opened). A cancelled dialog
    // leaves the current scenario as it was. Shows the editor for a "*.TOV" file.
    void OpenFile(const QString& FilePath, const QString& FileName, bool Chosen);
    // Writes the sections of the scenario's tblWildlife row that What names (as Save): only the
    // columns that differ from LoadedWildlife, after the question about each one another program
    // stored since it was read (see UpdateScenario). The species names are the editor's (the name
    // globals when the editor is not loaded). Raises 3021 when the scenario has no wildlife row,
    // the deleted-row error (3167) when its row was deleted since the scenario read it.
    void SaveWildlife(const QString& What);

    // The pointer-file line of the scenario as it stands.
    QString PointerLine() const;
    // True when FileName is a scenario pointer-file name ("Mink.TOV", any case of the type) that
    // stays in the folder FilePath: no folder part in the name, no ".." in the folder.
    static bool IsPointerFileName(const QString& FilePath, const QString& FileName);
    // True when a scenario row with this key is stored.
    static bool IsStored(int32_t scenarioID);
    // Every row of the scenario (scenario, wildlife, intake, diet, diet items, project links) as
    // one text, to tell later whether anything was stored into them.
    static QString StoredRows(int32_t scenarioID);
    // Removes the scenario with all its rows and project links, all or nothing, only while its
    // rows are still `asCreated` (StoredRows read when it was created). True when removed; the
    // lists that show scenarios are told then (Windows().ScenarioRemoved). Errors raise to the
    // caller; nothing is removed then.
    static bool RemoveUntouched(int32_t scenarioID, const QString& asCreated);

    // The file name a cancelled save dialog gives.
    static const QString FileNotSaved;

    // How the scenario object reaches the windows (installed by the scenario editor).
    static ScenarioWindows& Windows();
    // How AddNew shows the scenario editor (modeless): Windows().ShowEditor.
    static std::function<void()>& ShowEditor();

private:
    // Stores the scenario row (its file name, path and identifier only when they changed; the
    // user stamp and the date always) and, for a wildlife scenario, the wildlife row, in one
    // transaction. A column the editor changed that another program stored since it was read is
    // put to the user first (before the rows are locked), naming the field: the editor's value
    // is kept, or the stored one is taken (not written, and shown in the editor).
    void UpdateScenario(const QString& What);
    // The columns of the scenario row and of the wildlife row a save writes, with their values.
    dao::ColumnValues ScenarioValues(const std::optional<ScenarioEditorTexts>& texts) const;
    dao::ColumnValues WildlifeValues(const QString& What, const std::optional<ScenarioEditorTexts>& texts) const;
    // Asks about the columns another program stored since they were read; a stored value taken
    // leaves the values to write (it is not written) and replaces the member or editor text it
    // came from. Returns the file's write lock, held once the rows were found to hold what the
    // answers were given on (asked again until they do): the rows are written under it.
    std::unique_ptr<dao::WriteLock> SettleStoredChanges(dao::ColumnValues& scenario, dao::ColumnValues& wildlife,
                                                        std::optional<ScenarioEditorTexts>& texts);
    void TakeStored(const QString& table, const QString& column, const vb::Variant& stored,
                    std::optional<ScenarioEditorTexts>& texts);
    void WriteWildlife(const dao::ColumnValues& values);
    // Stores the notes of a contaminant scenario's row. No scenario of this kind exists and
    // nothing calls it; the texts come from the caller.
    void SaveContaminantComments(const QString& ContaminantComments, const QString& ScenarioComments);
    ScenarioFileChoice ChooseFile(const QString& Mode, const QString& FileType) const;
    void WritePointerFile();

    void AddScenarioRecords(const QString& type);
    void AddScenarioRow(const QString& type, const QString& stamp);
    void AddWildlifeRow();
    void AddIntakeRows();
    void AddProjectLink();
};
