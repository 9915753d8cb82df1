#pragma once
// The scenario editor: the main working window, in which the current scenario gScenario is built
// step by step on four tabs (Species, Weight, Diet, Intake with its five intake types). The window
// has no entry procedure: it always shows gScenario, and gScenario's Mode is its mode ("Add" for
// a new scenario not saved yet, "Edit" afterwards). The scenario object shows it (modeless) and
// takes the texts a save stores from it through clsScenario::Windows().
//
// Whenever the window is shown for another scenario (or another mode) than the one it shows, it
// binds afresh: every step box is emptied, the step members of gScenario are reset and the
// stored scenario is read again; nothing of the scenario shown before can reach the next one.
//
// A scenario just added for the user (gScenario->AddNew: the project editor's Create, this
// window's New on its toolbar or in its File menu) is removed again when the user leaves it (the
// window closes, by any way, or shows another scenario) with its rows still as they were added and
// no save of this window stored it; the lists that show scenarios drop it at once. A command that
// opens the scenario the window shows leaves nothing: it brings the window forward (BringForward).
//
// Usage:
//   frmTOV::Install();                        // once at start: the scenario object can show it
//   gScenario->AddNew("Wildlife");           // or OpenFile(...): shows the editor
//   forms::Default<frmTOV>().PrS_LoadIntakeControls();   // a picker shows what it stored
//
// Split by concern: frmTOV.cpp (window, load, activation, closing, commands), frmTOV.Species.cpp
// (species and weight tabs), frmTOV.Reset.cpp (species-change reset), frmTOV.Steps.cpp (step
// buttons), frmTOV.Diet.cpp (diet tab), frmTOV.Intake.cpp (intake tab),
// frmTOV.IntakeSave.cpp (its saves), frmTOV.DataSource.cpp (data-source colours and locks),
// frmTOV.Showing.cpp (the boxes a showing fills), frmTOV.Leaving.cpp (the closing saves and the
// scenarios it leaves).
#include "platform/dao/LoadedRow.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
struct ScenarioEditorTexts;
namespace dao { class Recordset; }
namespace Functions { class DataSources; }
namespace forms {
class DataCombo;
class DataControl;
class Grid;
class TabControl;
class Toolbar;
}

class frmTOV : public forms::Form {
public:
    // Outer tabs (ssTabSB).
    enum StepTab { TabSpecies = 0, TabWeight = 1, TabDiet = 2, TabIntake = 3 };
    // Inner intake tabs (ssTabIntake): the index is IntakeTypeID - 1, and the index of the
    // rate, units and derivation arrays of that type.
    enum IntakeTab { TabAir = 0, TabWater = 1, TabFood = 2, TabSoil = 3, TabSediment = 4 };
    // Inner diet tabs (SSTab1).
    enum DietTab { TabDietDescription = 0, TabDietItems = 1 };
    // The comment boxes txtNotes.
    enum NoteIndex {
        NoteSpecies = 0, NoteWeight = 1, NoteDiet = 2,
        NoteAir = 3, NoteWater = 4, NoteFood = 5, NoteSoil = 6, NoteSediment = 7,
        NoteScenario = 8, NoteDietRecord = 9,
    };
    // The step buttons cmdSelect: database selection and hypothetical entry of each step.
    enum StepButton {
        SelectSpecies = 0, HypotheticalSpecies = 1, SelectWeight = 2, HypotheticalWeight = 3,
        SelectDiet = 4, HypotheticalDiet = 5, SelectIntake = 6, HypotheticalIntake = 7,
    };
    // The "More Information..." buttons cmdMoreInfo, one per step.
    enum MoreInfoButton { MoreSpecies = 0, MoreWeight = 1, MoreDiet = 2, MoreIntake = 3 };
    // Data-source sections (SetDataSource) and the data-source labels LbLDataSource: 0 species,
    // 1 weight, 2 diet, 3 to 6 air to soil; label 7 is the sediment's, which has no section.
    enum Section {
        SectionSpecies = 0, SectionWeight = 1, SectionDiet = 2,
        SectionAir = 3, SectionWater = 4, SectionFood = 5, SectionSoil = 6, LabelSediment = 7,
    };
    // txtIntakeMeasureCF: 0 to 2 the measure factors of air, water, food; 3 the sediment's
    // correction factor. lblMCF carries the factor's index + 3.
    enum MeasureBox { MeasureAir = 0, MeasureWater = 1, MeasureFood = 2, SedimentCorrection = 3 };
    // The labels repeating the chosen species (LblSpeciesInfo).
    enum SpeciesInfo { InfoLatin = 6, InfoCommon = 7, InfoTaxon = 8 };
    // The diet-item buttons cmdEdit.
    enum DietItemButton { AddDietItem = 0, ModifyDietItem = 1 };
    // The File menu items mnuFileOptions (3, 6 and 8 are separators).
    enum FileMenu { MnuNew = 0, MnuOpen = 1, MnuClose = 2, MnuSave = 4, MnuSaveAs = 5, MnuPrint = 7, MnuExit = 9 };

    // Help topics of the window and its tabs.
    static constexpr int32_t HelpSpecies = 1002;
    static constexpr int32_t HelpWeight = 1004;
    static constexpr int32_t HelpDiet = 1006;
    static constexpr int32_t HelpIntake = 1015;

    frmTOV();

    // Installs the editor into the scenario object: it shows this window, takes the texts a save
    // stores from it and asks for pointer files through the file dialog.
    static void Install();

    // Shows the window for the current scenario, binding it afresh when it shows another
    // scenario or mode (the scenario object's way to show it). Nothing while the program closes.
    void ShowScenario();
    // When the window shows the scenario ScenarioID: brings it to the front as it is (nothing is
    // saved, left or read again, what was typed stays) and answers true; otherwise false.
    bool BringForward(int32_t ScenarioID);

    // The texts a scenario save stores; nothing while the window is not loaded.
    std::optional<ScenarioEditorTexts> EditorTexts() const;
    // Shows these texts in the boxes that show others (stored texts a save took instead).
    void ShowEditorTexts(const ScenarioEditorTexts& texts);

    // Public loaders and checks (the pickers call them back after a choice).
    // Puts a species into the Species tab and the current scenario and saves the species step;
    // a species replacing another first offers the species-change reset. Nothing when no
    // scenario is current.
    void PrS_LoadSpeciesControls(int32_t SpeciesID, int32_t DataSourceID);
    void PrS_LoadWeightControls();
    // Shows the stored intake rows. A picker names the type it has just written (IntakeTypeID
    // 1 to 5): that type shows its row even when the user typed on its tab.
    void PrS_LoadIntakeControls(int IntakeTypeID = 0);
    void UpdateSelectIntake(int Index);
    bool WildlifeDietItemsExist();
    // The Diet tab: LoadDietControls fills the diet boxes from the scenario's rows and shows its
    // items; UpdateDietItems shows the items again with their average trophic level and the
    // diet's data source (the diet picker and the diet-item editor call it after a change).
    void LoadDietControls();
    void UpdateDietItems();
    // The diet picker's Select shows the chosen diet's record on the Diet tab (not yet saved).
    void ShowSelectedDiet(const QString& Season, const QString& Sex, const QString& Habitat,
                          const QString& TrophicLevel, const QString& RecordNotes);

    // Members besides the controls.
    struct IntakeRecord {
        int32_t CategoryID = 0;
        float Units_CF = 0.0f;
        float Measured_CF = 0.0f;
        double BaseRate = 0.0;
        double AdjustedRate = 0.0;
        QString AssignedSpecies;
        QString Derivation;
        QString Units;
        int32_t IntakeTypeID = 0;
        int32_t DataSourceID = 0;
        QString Comments;
    };
    IntakeRecord CurrentIntake;
    // The window's help topic: that of the tab shown.
    int32_t HelpContextID = HelpSpecies;
    int32_t FormHelpContextID() const override { return HelpContextID; }   // F1
    // Read only by UpdateSelectIntake; nothing sets them.
    int32_t SoilSpeciesID = 0;
    QString SoilEstimatorText;

    // The scenario (key and mode) the window shows; 0 when none.
    int32_t boundScenarioID() const { return boundScenarioID_; }
    // True when a save of this window stored the scenario since the window was loaded: the rows
    // of a created scenario are the user's from then on, whatever its file name.
    bool StoredBySave(int32_t ScenarioID) const;

    // Handlers (design names).
    void TB_MDI_ButtonClick(const QString& Key);
    void mnuFileOptions_Click(int Index);
    void mnuHelp_Click();
    void ssTabSB_Click(int PreviousTab);
    void ssTabIntake_Click(int PreviousTab);
    void txtNotes_DblClick(int Index);
    void txtNotes_LostFocus(int Index);
    void txtIntakeRate_LostFocus(int Index);
    void txtCommonName_Change();
    void txtLatinName_Change();
    void cboTaxon_Change();
    void cmdSelect_Click(int Index);
    void cmdMoreInfo_Click(int Index);
    void cmdEdit_Click(int Index);
    void cmdSumProportions_Click();
    void ssGrdDietItems_DblClick();
    void ssGrdDietItems_KeyDown(int& KeyCode, int Shift);
    void ssGrdDietItems_HeadClick(int ColIndex);
    void ssGrdDietItems_InitColumnProps();

protected:
    // Escape leaves the scenario editor open: closing it saves and ends the work on the scenario.
    bool ClosesOnEscape() const override { return false; }
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Window (frmTOV.cpp).
    void buildToolbarAndMenus(QWidget* top, QMenuBar* bar);
    void BindScenario();
    void ClearSteps();
    void CopyStoredScenario();
    void ShowHelp();
    void Calculations();
    void CloseSaves();
    bool StoreTypedIntake();
    bool ReadyToLeave();
    bool StoreTypedBeforeLeaving();
    void SaveCommand();
    bool TypedNumbersAccepted();
    bool WeightAccepted();
    void TakeTypedWeight();
    void ShowTabsQuietly(int Tab, int IntakeTab);
    void SaveScenario(const QString& What);
    void SaveWildlife(const QString& What);
    void CloseIfScenarioDeleted(const std::function<void()>& save);
    void EndsWhereScenarioGone(const std::function<void()>& command);
    void ToolbarCommand(const QString& Key);
    void FileCommand(int Index);
    void LeaveStepTab(int PreviousTab);
    // The scenario bound now was just added (mode "Add"): its rows as added are remembered.
    void RememberAdded();
    // The user leaves the scenario ScenarioID: one just added goes when its rows are as added and
    // no save stored it (a failure is reported; the scenario then stays).
    void LeaveScenario(int32_t ScenarioID);
    bool ValidateWeight();
    QString NoteText(int Index) const;
    void SetDefaultComments(int first, int last);

    // Showing the values (frmTOV.Showing.cpp). A box ClearSteps empties keeps its text while the
    // binding runs and is emptied at its end only if nothing was shown in it; a text shown is set
    // only when the box does not show it already (no second text layout of the same text).
    void setNoteText(int Index, const QString& text);
    void ShowText(QLineEdit* box, const QString& text);
    void EmptyLater(QWidget* box);
    void ShowLater(QWidget* box, const QString& text);
    bool Unshown(const QWidget* box) const;
    void Shown(const QWidget* box);
    void ShowLabel(QLabel* label, const QString& text);
    void EmptyUnshownBoxes();
    // The colours of the boxes the editor colours: set only when they change (a palette set
    // again costs more than the rest of a box's showing). Only these calls colour those boxes.
    // While a binding runs a box takes only the last colour it is given, at the binding's end.
    void ShowForeColor(QWidget* box, int64_t colour);
    void ShowBackColor(QWidget* box, int64_t colour);
    void ShowBindingColours();
    void GiveColour(QWidget* box, int64_t colour, bool fore);

    // Species and weight tabs (frmTOV.Species.cpp).
    QWidget* buildSpeciesTab(QWidget* page);
    QWidget* buildWeightTab(QWidget* page);
    void ClearWeightControls();
    void ClearSpeciesControls();
    void EnterHypotheticalWeight();
    // "Enter Hypothetical Data" left the weight box empty: the scenario's weight goes back to the
    // one stored before, and the boxes show it again.
    void KeepStoredWeight();
    // The species names of the boxes into the name globals a species save stores.
    void RefreshNameGlobals();
    // PrS_LoadWeightControls; `stored` is the scenario's wildlife row when the caller has read it.
    void LoadWeight(dao::Recordset* stored);

    // Species-change reset (frmTOV.Reset.cpp).
    void ClearCurrentScenario();
    void ClearDietControls();
    void ClearIntakeControls();
    void MoreInformation(int Index);

    // Diet tab (frmTOV.Diet.cpp).
    QWidget* buildDietTab(QWidget* page);
    void PrS_LoadSelectDietScreen();
    void EnterHypotheticalDiet();
    void BindDietItems();
    // LoadDietControls in two halves: the diet's record (false when its error was shown; `stored`
    // is the scenario's wildlife row when the caller has read it) and the item list.
    bool LoadDietRecord(dao::Recordset* stored = nullptr);
    void ShowDietItems();
    void CloseDietWindows();

    // Intake tab (frmTOV.Intake.cpp; the saves in frmTOV.IntakeSave.cpp).
    QWidget* buildIntakeTab(QWidget* page);
    // `stored` is the scenario's intake rows when the caller has read them already.
    void LoadIntakeRows(bool keepEdited, int picked = -1, dao::Recordset* stored = nullptr);
    // `defaults` is the user's default comment text, shown for a row without comments.
    void LoadIntakeRate(int tab, dao::Recordset& rs, const QString& defaults);
    // False when a save failed (its error box was shown). A comment beside a rate that is no
    // number is stored only when `besideRefused` says so (Save; leaving a box keeps it for the
    // rate's correction).
    bool SaveIntakeControls(bool besideRefused = false);
    bool SaveIntake(int IntakeTypeID);
    bool SaveIntakeComment(int tab);
    dao::ColumnValues IntakeValues(bool userEntered) const;
    bool WriteIntake(int tab, dao::ColumnValues& values, bool whenStored);
    using IntakeRowOpener = std::function<std::unique_ptr<dao::Recordset>()>;
    std::unique_ptr<dao::WriteLock> SettleIntakeChanges(int tab, const IntakeRowOpener& open, dao::ColumnValues& values);
    void ShowStoredIntake(int tab, const QString& column, dao::Recordset& stored);
    bool IntakeRatesAccepted();
    bool IsUserEnteredIntake(int IntakeTypeID);
    void PrS_LoadSelectIntakeScreen();
    void EnterHypotheticalIntake();
    void ShowIntakeButtons(bool shown);
    bool IntakeTabEdited(int tab) const;
    void IntakeTabSaved(int tab);
    // The intake tabs as no scenario has shown them; each binding starts from it.
    void ClearIntakeSections();

    // Data sources (frmTOV.DataSource.cpp).
    void SetDataSource(int32_t DataSourceID, int Section);
    // While one lives, the data-source rows are read once, at their first use, and every section
    // shown takes its colour, lock and caption from there; the next one reads them again, so a
    // change made in between by another window or program shows.
    class DataSourcesShown {
    public:
        explicit DataSourcesShown(frmTOV& form);
        ~DataSourcesShown();
        DataSourcesShown(const DataSourcesShown&) = delete;
        DataSourcesShown& operator=(const DataSourcesShown&) = delete;

    private:
        frmTOV& form_;
        bool outermost_;
    };
    // The rows read for the showing under way; null outside one or when they could not be read
    // (each code is then looked up on its own, with that lookup's error boxes).
    const Functions::DataSources* ShownDataSources();
    // Functions::SetDataQuality, from the rows read for the showing when there are some.
    void ShowDataQuality(QLabel* Target, int32_t DataSourceID);

    int32_t boundScenarioID_ = 0;
    QString boundMode_;
    std::vector<int32_t> storedBySave_;   // scenarios a save stored since the window was loaded
    struct AddedScenario {
        int32_t ScenarioID = 0;
        QString asAdded;   // clsScenario::StoredRows when it was bound
    };
    std::vector<AddedScenario> added_;    // scenarios just added, not left yet
    // A save found the scenario deleted: the window closes saving nothing, and the user's command
    // ends without a further box (until the window is loaded again).
    bool scenarioGone_ = false;
    // The body weight chosen before "Enter Hypothetical Data" emptied the weight boxes, until a
    // weight is typed and taken or the weight is shown again from its row.
    struct WeightChoice {
        int32_t WeightID = 0;
        int32_t WtDataSourceID = 0;
        int16_t WtEstimator = 0;
    };
    std::optional<WeightChoice> weightBeforeEntry_;
    bool intakeTyped_[5] = {};     // typed into a box of the intake type since its last load or save
    dao::LoadedRow intakeLoaded_[5];   // each intake row as last loaded or saved: a save writes what changed
    bool saving_ = false;          // a focus-out save is running (its error box takes the focus)
    bool fileHeld_ = false;        // the last intake save was refused: another program holds the file
    bool binding_ = false;         // tabs set while binding: their handlers save nothing
    bool showingScenario_ = false; // ShowScenario runs
    bool justBound_ = false;       // ... and has bound the window: its activation reads nothing again
    // Boxes and labels the binding under way empties (or gives their design text) unless it shows
    // a text in them.
    struct TextLater {
        const QWidget* key;        // compared (cheaper than the guarded pointer)
        QPointer<QWidget> box;     // null once the box is gone
        QString text;
    };
    std::vector<TextLater> unshown_;
    struct ColourShown {
        QPointer<QWidget> box;     // null once the box is gone (another may take its address)
        int64_t colour = 0;
    };
    std::unordered_map<const QWidget*, ColourShown> foreShown_, backShown_;   // colours set, by box
    bool coloursLater_ = false;    // a binding runs: the colours it gives are set at its end
    // The colours the binding under way gave, by box (the last one given).
    struct ColourLater {
        const QWidget* key;        // compared (cheaper than the guarded pointer)
        QPointer<QWidget> box;     // null once the box is gone
        int64_t colour = 0;
        bool fore = true;
    };
    std::vector<ColourLater> coloursGiven_;
    bool showingSources_ = false;  // a DataSourcesShown lives
    bool sourcesUnread_ = false;   // ... and its rows could not be read
    std::shared_ptr<const Functions::DataSources> dataSources_;   // ... and the rows it read

    // Controls (design names).
    QPointer<QMenuBar> menuBar_;
    QPointer<forms::Toolbar> TB_MDI;
    QPointer<QGroupBox> fraStatus;
    QPointer<forms::TabControl> ssTabSB;
    QPointer<forms::TabControl> SSTab1;
    QPointer<forms::TabControl> ssTabIntake;
    QPointer<forms::DataControl> dcScenario;
    QPointer<forms::DataControl> dcTaxon;
    QPointer<forms::DataControl> dcDietItems;
    QPointer<QGroupBox> Frame1;
    QPointer<QGroupBox> Frame2;
    QPointer<QGroupBox> fraScenarioDescription;
    QPointer<QLineEdit> txtCommonName;
    QPointer<QLineEdit> txtLatinName;
    QPointer<forms::DataCombo> cboTaxon;
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> txtWeightWeight;
    QPointer<QLineEdit> txtWeightSex;
    QPointer<QLineEdit> txtWeightEstimator;
    QPointer<QLineEdit> txtDietSeason;
    QPointer<QLineEdit> txtDietSex;
    QPointer<QLineEdit> txtDietHabitat;
    QPointer<QLineEdit> txtDietTL;
    QPointer<QLabel> lblDietNotes;
    QPointer<QCheckBox> chkIsWet;
    QPointer<QPushButton> cmdSumProportions;
    QPointer<forms::Grid> ssGrdDietItems;
    QPointer<QLabel> LblAssignedSpecies;
    QPointer<QLabel> Label7;
    forms::ControlArray<QWidget> txtNotes;
    forms::ControlArray<QLabel> LbLDataSource;
    forms::ControlArray<QPushButton> cmdSelect;
    forms::ControlArray<QPushButton> cmdMoreInfo;
    forms::ControlArray<QPushButton> cmdEdit;
    forms::ControlArray<QLineEdit> txtIntakeRate;
    forms::ControlArray<QLineEdit> txtIntakeUnits;
    forms::ControlArray<QLabel> LblEstimator;
    forms::ControlArray<QLineEdit> txtUCF;
    forms::ControlArray<QLabel> lblUCF;
    forms::ControlArray<QLineEdit> txtIntakeMeasureCF;
    forms::ControlArray<QLabel> lblMCF;
    forms::ControlArray<QLabel> LblSpeciesInfo;
    forms::ControlArray<QLabel> lblSB;
    QPointer<QGroupBox> intakeFrames_[5];   // Frame4 .. Frame8, by intake tab
};
