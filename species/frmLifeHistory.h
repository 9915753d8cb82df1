#pragma once
// The life-history browser: a read-only window over the species the life-history search found,
// one species at a time, in five topics (main tabs). Each topic has narrative texts with their
// numbered reference lists and, on its inner tabs, grids of measured values (body weights,
// growth rates, reference diets with their items, intake and metabolic rates, population and
// range data, seasonal activities), each narrowed by its own options. The species set is the
// search's own: stepping through species here moves the search list's current row.
//
// Usage (the search window):
//   auto& browser = forms::Default<frmLifeHistory>();
//   browser.SetSpecies(dcSearch->Recordset());   // loads the window, shows the current species
//   browser.PuS_SetTab(frmLifeHistory::TabSeasonal);
//   browser.Show(forms::vbModal);                 // closed by Close, Escape or its close box
//
// Split by concern: frmLifeHistory.cpp (window, species, tabs), frmLifeHistory.Texts.cpp
// (narrative texts and reference lists), frmLifeHistory.Measured.cpp (the measured-data tabs);
// the shared builders of a text topic and of a measured-data tab are in LifeHistoryTabs.h.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Variant.h"
#include "species/LifeHistoryTabs.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace dao { class Recordset; }
namespace forms {
class DataControl;
class DataRecordset;
class Grid;
class MultiLineTextBox;
class TabControl;
} // namespace forms

class frmLifeHistory : public forms::Form {
public:
    // Main tabs (ssTabLifeHistory); also the topic labels of the search window.
    enum MainTab { TabGeneral = 0, TabDietIntake = 1, TabPopulationHabitat = 2, TabSeasonal = 3, TabBodySize = 4 };
    // Inner tabs.
    enum DietIntakeTab { DietIntakeText = 0, DietIntakeSpecificDiets = 1, DietIntakeRates = 2 };
    enum PopulationHabitatTab { PopulationHabitatText = 0, PopulationHabitatSpecific = 1 };
    enum SeasonalTab { SeasonalText = 0, SeasonalSpecific = 1 };
    enum BodySizeTab { BodySizeText = 0, BodySizeSpecificWeights = 1, BodySizeGrowthRate = 2 };
    // The narrative-text topics, one per main tab.
    enum TextTopicIndex { TextGeneral = 0, TextDietIntake = 1, TextPopulationHabitat = 2, TextSeasonal = 3, TextBodySize = 4 };
    // The three boxes of a text topic (txtGeneralOrder, txtDIFoodHabitsGeneral ...).
    enum TextBox { BoxText = 0, BoxReferences = 1, BoxGeneralReferences = 2 };
    // The measured-data tabs.
    enum MeasuredIndex {
        MeasuredWeights = 0, MeasuredGrowth = 1, MeasuredDiets = 2, MeasuredIntake = 3, MeasuredPopulation = 4,
        MeasuredSeasonal = 5,
    };
    // The specific-diet boxes txtDIFoodHabitsSpecific.
    enum DietField {
        DietBegMonth = 0, DietState = 1, DietEndMonth = 2, DietMethod = 3, DietGender = 4, DietLifestage = 5,
        DietTerm = 6, DietAnalysis = 7,
    };

    // Help topics: 11 for the General tab, then one more for each main tab.
    static constexpr int32_t HelpGeneral = 11;

    frmLifeHistory();

    // The species set to browse, shared with the opener; loads the window and shows the set's
    // current species.
    void SetSpecies(const forms::DataRecordset& species);
    // Selects main tab Index; a different tab loads what it shows.
    void PuS_SetTab(int Index);

    // Loads the header and what the shown main tab shows; sets the help topic.
    void LoadCurrentTab();
    void ShowSpeciesHeader();
    // The current species' key; 0 when there is none.
    int32_t CurrentSpeciesID() const;

    // Narrative texts (frmLifeHistory.Texts.cpp).
    void LoadGeneralText() { LoadText(TextGeneral); }
    void LoadDietIntakeText() { LoadText(TextDietIntake); }
    void LoadPopulationHabitatText() { LoadText(TextPopulationHabitat); }
    void LoadSeasonalActivityText() { LoadText(TextSeasonal); }
    void LoadBodySizeText() { LoadText(TextBodySize); }
    void LoadText(int Topic);
    void ShowText(int Topic);
    // The statement of a topic's texts for a species, with the selected option's type.
    QString TextSQL(int Topic, int32_t SpeciesID) const;
    // " IN ( k1, k2 ) " for the reference keys given (empty values skipped, each key once is
    // not required); "" when there is none. A key that is not a whole number raises 13 and
    // nothing is run.
    static QString ReferenceCriterion(const std::vector<vb::Variant>& keys);
    // The numbered reference list of a criterion: "n.  Author. Year. Title. Source" CRLF per
    // reference, in author order; "" for an empty criterion.
    static QString BuildReferenceList(const QString& Criterion);

    // Measured-data tabs (frmLifeHistory.Measured.cpp).
    void LoadSpecificWeights() { LoadMeasured(MeasuredWeights); }
    void LoadGrowthRates() { LoadMeasured(MeasuredGrowth); }
    void LoadSpecificDiets() { LoadMeasured(MeasuredDiets); }
    void LoadIntakeAndMetabolicRates() { LoadMeasured(MeasuredIntake); }
    void LoadPopulationSpecific() { LoadMeasured(MeasuredPopulation); }
    void LoadSeasonalActivitySpecific() { LoadMeasured(MeasuredSeasonal); }
    void LoadMeasured(int Tab);
    void LoadDietItems();
    // The statement of a measured-data tab for a species and the selected option of each of its
    // option groups (in the tab's order; -1 when none is selected).
    static QString MeasuredSQL(int Tab, int32_t SpeciesID, const std::vector<int>& chosen);

    int32_t HelpContextID = HelpGeneral;
    int32_t FormHelpContextID() const override { return HelpContextID; }   // F1

    // Handlers (design names).
    void ssTabLifeHistory_Click(int PreviousTab);
    void InnerTab_Click(int MainTab);
    void dcSpecies_Reposition();
    void dcFoodHabitsSpecific_Reposition();
    void cmdHelp_Click();
    void cmdClose_Click();

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    QWidget* buildTextPage(QWidget* page, int Topic);
    QWidget* buildMeasuredPage(QWidget* page, int Tab);
    QWidget* buildSpecificDietsPage(QWidget* page);
    void LoadTab(int MainTab);
    std::vector<int> ChosenOptions(int Tab) const;

    QPointer<forms::DataControl> dcSpecies;
    QPointer<QLineEdit> txtDisplay;
    QPointer<QToolButton> cmdHelp;
    QPointer<QPushButton> cmdClose;
    QPointer<forms::TabControl> ssTabLifeHistory;
    QPointer<forms::TabControl> ssTabDietIntake;
    QPointer<forms::TabControl> ssTabPopulationHabitat;
    QPointer<forms::TabControl> ssTabSeasonalActivities;
    QPointer<forms::TabControl> ssTabBodySizeAndGrowth;
    std::array<LifeHistory::TextTopic, 5> topics_;
    std::array<LifeHistory::MeasuredTab, 6> measured_;
    // The reference diets of the specific-diet tab: navigator, boxes and reference.
    QPointer<forms::DataControl> dcFoodHabitsSpecific;
    forms::ControlArray<QLineEdit> txtDIFoodHabitsSpecific;
    QPointer<QLineEdit> txtReference;
};
