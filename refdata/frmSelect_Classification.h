#pragma once
// "Select Classification Assignment": assigns a kingdom, subkingdom, phylum, class, order and
// family (and, with the collection frame, a life stage and a food component) to the caller's
// row. Choosing a level narrows the list below it; choosing a lower level first fills the
// levels above it from the taxonomy. "Search Classification" opens the text search
// (frmFind_Classification), which can write the row itself and close both windows.
//
// Usage (a caller):
//   auto& picker = forms::Default<frmSelect_Classification>();
//   picker.Filter(AEID, "Write", "tblAE", "AEID", true);
//   picker.Show(forms::vbModal);     // the row holds the chosen keys; read it again
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QGroupBox;
class QPushButton;
namespace forms {
class DataControl;
class GridCombo;
class Toolbar;
} // namespace forms

class frmSelect_Classification : public forms::Form {
public:
    // Members of `dcClassification`, one list per combo; the levels of ClearCombos.
    enum Level { LvKingdom = 0, LvSubkingdom, LvPhylum, LvClass, LvOrder, LvFamily, LvLifeStage, LvComponent };

    frmSelect_Classification();

    // Stores the caller's row (RecordID in Table, key column KeyField), the mode handed on to
    // the search and whether the life-stage and component lists show. Touches no control.
    void Filter(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                bool ShowCollection);

    int32_t RecordID = 0;
    QString Mode;
    QString Table;
    QString KeyField;
    bool ShowCollection = false;
    int32_t FormHelpContextID() const override { return 46; }

    // Procedures of the design.
    void LoadData();
    void FilterList(const QString& LevelName, const QString& ParentID);
    void ClearCombos(int FromLevel);
    void cmdSelect_Click();
    void cmdSrchClassification_Click();
    void TB_MDI_ButtonClick(int Position);
    void ssCmbKingdom_Click();
    // The choice of a level below the kingdom (LvSubkingdom .. LvFamily).
    void LevelChosen(int level);
    void ssCmbSubKingdom_Click() { LevelChosen(LvSubkingdom); }
    void ssCmbPhylum_Click() { LevelChosen(LvPhylum); }
    void ssCmbClass_Click() { LevelChosen(LvClass); }
    void ssCmbOrder_Click() { LevelChosen(LvOrder); }
    void ssCmbFamily_Click() { LevelChosen(LvFamily); }

    // The combo of a level (null while the window is not loaded).
    forms::GridCombo* combo(int level) const;

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<QGroupBox> fraClassification;
    QPointer<QGroupBox> fraCollection;
    QPointer<forms::GridCombo> ssCmbKingdom, ssCmbSubKingdom, ssCmbPhylum, ssCmbClass, ssCmbOrder, ssCmbFamily;
    QPointer<forms::GridCombo> ssCmbLifeStage, ssCmbComponent;
    forms::ControlArray<forms::DataControl> dcClassification;
    QPointer<QPushButton> cmdSrchClassification;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    void refill(int level, const QString& sql);
    void collectionEnabled(bool enabled);

    void markChanged(int fromLevel, int toLevel);

    unsigned filled_ = 0;    // the levels whose list was read since the load
    // The six levels as the load left them (the combo's value: "" where the list cannot show the
    // stored key) and the levels a choice or Clear has set since; Select writes only those.
    QString loaded_[LvFamily + 1];
    unsigned changed_ = 0;
};
