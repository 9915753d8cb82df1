#pragma once
// The base of the exposure-factor lists (assimilation efficiency, gross energy, moisture
// content, trophic level, allometric equations). Each list shows one reference table; from the
// main menu it is browsed (New, open a row in its data-entry window), and opened by a caller
// with `SelectMode` True it picks a row for the caller's row: the filter frame narrows the list
// to the rows sharing the caller row's taxonomy at one level, the record position shows in the
// frame's caption and Select writes the chosen key into the caller's row.
//
// A window states its design (list statement, columns, sort keys), its data-entry window and,
// where it writes more than its key, its own Select. The lists are single instances whose
// `SelectMode` and `Filter` values outlive the window. Every build of the list (load, filter
// level, heading click) makes the caller's row current again; a list open from the menu that a
// caller then shows modally as its picker is shown as that picker.
//
// Usage (an opener):
//   auto& list = forms::Default<frmSelect_AE>();
//   list.SelectMode = true;
//   list.Filter(DietItemID, "ReadOnly", "tblWildlifeDietItems", "DietItemID", currentAEID);
//   list.Show(forms::vbModal);      // Select wrote AEID into the item of the current scenario
//
// Usage (a data-entry window's Close, after it unloaded itself):
//   forms::Default<frmSelect_AE>().ShowFromEditor(AEID, "Write", "tblAE", "AEID", AEID);
#include "app/PickerBase.h"
#include "platform/forms/Controls.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
namespace dao {
class Recordset;
}

class RefListBase : public PickerBase {
public:
    // Members of the option array `optFilter`: the taxonomy level the list is narrowed to.
    enum FilterOption { OptNoFilter = 0, OptKingdom, OptSubkingdom, OptPhylum, OptClass, OptOrder, OptFamily };

    struct ListDesign {
        QString selectText{};           // the list's statement without condition and order
        QString filterTable{};          // table the taxonomy condition names; "" = no filter frame
        QString loadSortKey{};          // sort key at load (and after a filter change)
        std::vector<std::pair<QString, QString>> sortMap{};   // sort key -> column (case ignored)
        std::vector<std::pair<QString, int>> groups{};      // column groups: caption, columns
        bool selectShownByMode = false;   // Select shown when Mode is not "Write" (else SelectMode)
        bool withReferenceFrame = true;   // fraDatabase with classification and reference boxes
    };

    RefListBase(PickerBase::Design design, ListDesign list);

    // True: the list picks a row for the caller (filter frame and Select shown). Set by the
    // opener before Filter; kept while the window is closed.
    bool SelectMode = false;

    // The main menu's browse: select mode off, Filter(0, "Write", own table, own key, 0), shown
    // modeless (a list already open comes to the front).
    void ShowForBrowsing();

    // The return from the list's data-entry window: stores the values as Filter does, turns
    // select mode off unless the values name a caller row other than a row of the list's own
    // table, and shows the list again with the modality it had when it opened that window
    // (modal when it was modal). Call after the data-entry window has unloaded.
    void ShowFromEditor(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                        int32_t AssignedID);

    // Builds the list: the taxonomy condition of the chosen filter level (from the caller's
    // row), then " ORDER BY " and the sort key (mapped to its column where the list computes it);
    // the caller's row (AssignedID) is then current and highlighted when the list holds it.
    void LoadData(const QString& SortKey);
    // The sort key's column: "Lifestage" -> "tblLifeStage.Description" and the like.
    QString MapSortKey(const QString& SortKey) const;

    // Handlers of the design.
    void optFilter_Click(int Index);
    void RecordMoved();
    // The heading click: the list again, sorted by the column (LoadData).
    void List_HeadClick(int ColIndex) override;

    // Select: writes the chosen row into the caller's row (WriteChoice), then what follows for
    // the diet-item editor, then closes. Nothing is written when the caller's row is missing.
    void SelectIntoCaller() override;

    const ListDesign& listDesign() const { return list_; }

    // Controls (null while the window is not loaded).
    QPointer<QGroupBox> fraDatabase;
    QPointer<QGroupBox> fraFilter;
    QPointer<QPlainTextEdit> txtClassification;
    QPointer<QPlainTextEdit> txtReferences;
    forms::ControlArray<QRadioButton> optFilter;

protected:
    // The sort key after a filter change; default the load's.
    virtual QString FilterSortKey() const { return list_.loadSortKey; }
    // Writes the chosen list row into the caller's row (in edit); default: the list's key.
    virtual void WriteChoice(dao::Recordset& caller);
    // A caller row that is missing: default the error "No current record." (3021).
    virtual bool MissingCallerRowIsSilent() const { return false; }
    // The window's own frame beside the filter frame (moisture and trophic level).
    virtual void buildAssignFrame(QWidget* top, QHBoxLayout* row);
    // Shown exactly in select mode besides the filter frame and Select.
    virtual void SetSelectModeView(bool selecting);
    // Opens the data-entry window: remembers the modality for its return, closes the list, then
    // runs `open`.
    void HandToEditor(const std::function<void()>& open);

    QString ListSQL(const QString& OrderBy) const override;
    QString DefaultOrder() const override;
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void Form_Load() override;
    void Form_Activate() override;

    // The caller row's key of the chosen filter level (0 when none).
    int32_t CallerLevelKey(int level) const;
    // True when the chosen filter level takes its key from the caller's row.
    bool FilterNeedsCallerRow() const;
    bool selectShown() const;

private:
    // The caller's row (AssignedID) current and highlighted in the list just built, when listed.
    void PreselectAssigned();

    ListDesign list_;
    bool reopenModal_ = false;
    QString sortKey_;
    int listedLevel_ = OptNoFilter;   // the filter level of the list shown
    bool listing_ = false;            // the list is being built and the caller's row found
};
