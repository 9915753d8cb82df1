#pragma once
// The life-history search: finds reference species by name, taxon, habitat, diet item and the
// average trophic level of their reference diets, lists them, and opens the life-history browser
// (frmLifeHistory) on the found set at one of its five topics. In select mode (opened from the
// species picker of the scenario editor) Select writes the chosen species into the caller's row
// and hands it to the scenario editor, which asks before it replaces another species; in browse
// mode (Table "NA", from the main menu) no row is written.
//
// Usage:
//   auto& search = forms::Default<frmSearch_LifeHistory>();
//   search.Filter(0, frmSearch_LifeHistory::BrowseTable, frmSearch_LifeHistory::BrowseTable);
//   search.Show();                                              // from the menu: modeless
//   search.Filter(gScenario->ScenarioID, "tblWildlife", "ScenarioID");
//   search.Show(forms::vbModal);                                // from the species picker
//
// Typed texts reach the database only as bound values: a quote in a name is an ordinary
// character, while the typed wildcards (* ? # [list]) keep their meaning. The trophic-level
// bounds are numbers; an empty bound leaves that side of the range open.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Variant.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QGroupBox;
namespace forms {
class DataCombo;
class DataControl;
class Grid;
class Toolbar;
} // namespace forms

class frmSearch_LifeHistory : public forms::Form {
public:
    // The criteria boxes txtSearch.
    enum SearchBox { SearchName = 0, SearchTrophicFrom = 1, SearchTrophicTo = 2, SearchDietItem = 3 };
    // The topic labels LblGenInfo; the index is the browser's main tab.
    enum Topic { TopicGeneral = 0, TopicDietIntake = 1, TopicPopulationHabitat = 2, TopicSeasonal = 3, TopicBodySize = 4 };

    // Help topics of the window, its criteria and its list.
    static constexpr int32_t HelpSearch = 5;
    static constexpr int32_t HelpName = 25;
    static constexpr int32_t HelpTaxon = 21;
    static constexpr int32_t HelpDietItem = 19;
    static constexpr int32_t HelpTrophicLevel = 22;
    static constexpr int32_t HelpHabitat = 18;
    static constexpr int32_t HelpList = 23;
    // Focus colours of the criteria (&HBBGGRR).
    static constexpr int64_t FocusColor = 0x80FFFF;
    static constexpr int64_t NormalColor = 0xFFFFFF;
    // The table name of browse mode.
    static inline const QString BrowseTable = QStringLiteral("NA");

    frmSearch_LifeHistory();

    // Stores the caller's row (RecordID in Table, key column KeyField); Table "NA": browse only.
    // Touches no control.
    void Filter(int32_t RecordID, const QString& Table, const QString& KeyField);
    int32_t RecordID = 0;
    QString Table;
    QString KeyField;

    // The criteria as typed; the species statement they give with its bound values.
    struct Criteria {
        QString Name;                 // part of the common or scientific name
        std::optional<int32_t> TaxonID;   // one taxon
        QString Habitat;              // a habitat list entry, matched in the species' habitat text
        QString DietItem;             // part of a reference diet item's name
        std::optional<double> TrophicFrom;   // average trophic level, inclusive bounds
        std::optional<double> TrophicTo;
    };
    struct Statement {
        QString sql;
        std::vector<vb::Variant> params;
    };
    static Statement SearchStatement(const Criteria& criteria);

    // Reads the criteria from the window, refuses a bound that is not a number or a taxon that
    // is not in the list (with a message), lists the matching species.
    void Search();
    // Clear: empties every criterion; the list keeps its rows.
    void ClearCriteria();
    // Select: hands the current species to the caller (see the header comment), then closes.
    void SelectSpecies();
    // Opens the browser on the found set at the topic (main tab) Index.
    void OpenBrowser(int Index);

    // The list's rows (the browser shares them).
    forms::DataControl* SearchData() const { return dcSearch.data(); }

    int32_t HelpContextID = HelpSearch;
    int32_t FormHelpContextID() const override { return HelpContextID; }   // F1

    // Handlers (design names).
    void TB_MDI_ButtonClick(const QString& Key);
    void LblGenInfo_Click(int Index);
    void ssGrdSearch_DblClick();
    void txtSearch_GotFocus(int Index);
    void txtSearch_LostFocus(int Index);

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    QWidget* buildCriteria(QWidget* top);
    QWidget* buildTopics(QWidget* top);
    void showRows(const Statement& statement);
    bool readCriteria(Criteria& criteria);

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<QGroupBox> Frame1;
    forms::ControlArray<QLineEdit> txtSearch;
    QPointer<forms::DataCombo> cboTaxon;
    QPointer<forms::DataCombo> cboHabitat;
    QPointer<forms::DataControl> dcSearch;
    QPointer<forms::DataControl> dcTaxon;
    QPointer<forms::DataControl> dcHabitat;
    QPointer<forms::Grid> ssGrdSearch;
    forms::ControlArray<QLabel> LblGenInfo;
};
