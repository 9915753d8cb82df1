#pragma once
// The system setup window: the current user's five paths, default comments, own details and
// report header lines, all kept in the user's tblUser row and tblComments rows and written by
// the window's data controls when the user leaves a row or closes the window. Its fifth tab,
// "Table Setup", is the generic lookup-table editor driven by tblTableList; the window switches
// that tab off when it loads.
//
// Usage:  forms::Default<frmSetup>().Show(forms::vbModeless);
#include "app/RowCommands.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms {
class DataControl;
class DataList;
class Grid;
class TabControl;
class Toolbar;
} // namespace forms

class frmSetup : public forms::Form {
public:
    frmSetup();

    // Tabs of ssTabSetup.
    enum SetupTab { TabGeneral = 0, TabComments = 1, TabUser = 2, TabReports = 3, TabTables = 4 };
    // The lookup-table editor's command buttons (cmdTables) and its label and field pairs
    // (LblSetup, txtFields: 1 the key, 2 the description, 3 an optional third column).
    enum TableCommandIndex { CmdNew = 0, CmdEdit = 1, CmdSave = 2, CmdCancel = 3, CmdDelete = 4 };
    enum TableFieldIndex { FieldKey = 1, FieldDescription = 2, FieldThird = 3 };

    // The window's help topic: none until a tab is clicked, then 4001 to 4004.
    int32_t HelpContextID = 0;
    int32_t FormHelpContextID() const override { return HelpContextID; }

    // Handlers of the design, public so that the window's controls and callers reach them.
    void ssTabSetup_Click(int PreviousTab);
    void cmdPath_Click(int Index);
    void cmdAdd_Click();
    void ssGrdMain_BeforeUpdate(int& Cancel);

    // Lookup-table editor ("Table Setup" tab).
    void LstTables_Change();
    void dcTable_Reposition();
    void ssGrdTable_InitColumnProps();
    void cmdTables_Click(int Index);

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Design of the five tabs.
    void buildGeneralTab(QWidget* page);
    void buildCommentsTab(QWidget* page);
    void buildUserTab(QWidget* page);
    void buildReportsTab(QWidget* page);
    void buildTableTab(QWidget* page);
    void connectTableTab(QWidget* top);

    void BindUserData();
    // Stores the user's row and comments now; false (the window stays, with what was typed)
    // when a folder does not exist or the database refused the edits (the box has been shown).
    bool SaveUserData();
    bool FoldersExist();
    void BrowseForFile(int Index);
    void BrowseForFolder(int Index);

    // Lookup-table editor steps.
    // Sets the editor up for the chosen table; false when its description could not be read.
    // `Sql` receives the table's query.
    bool LoadTableSetup(QString& Sql);
    QString BuildTableSQL(int32_t TableListID);
    void SetupPair(int Index, bool LabelVisible, bool FieldVisible, const QString& Caption,
                   const QString& Field);
    void ShowEnableDisable(int Mode);
    void ClearFields();
    void ShowRecord();
    bool HasRequiredValues();
    void ShowNewRowKey();
    void StoreTableRow(forms::DataRecordset& rs);
    bool MayDeleteTableRow();
    QString TableName() const;
    QString FieldOf(int Index) const;
    bool TableHasPendingRow() const;

    forms::CommonDialog dlgFile;
    // New, Edit, Save, Cancel and Delete of the lookup-table editor.
    std::unique_ptr<RowCommands> tableRows_;

    QPointer<forms::Toolbar> TB_MDI;
    QPointer<forms::TabControl> ssTabSetup;
    QPointer<forms::DataControl> dcUser;
    QPointer<forms::DataControl> dcComments;
    QPointer<forms::DataControl> dcTableList;

    // General Setup
    forms::ControlArray<QLabel> lblPath;
    forms::ControlArray<QLineEdit> Path;
    forms::ControlArray<QPushButton> cmdPath;
    // Comments Setup
    QPointer<forms::Grid> ssGrdMain;
    QPointer<QLineEdit> txtComment;
    QPointer<QPushButton> cmdAdd;
    // User Setup, Reports Setup
    QPointer<forms::Grid> ssGrdUser;
    QPointer<forms::Grid> ssGrdReport;
    // Table Setup
    QPointer<QLabel> lblSelectTable;
    QPointer<forms::DataList> LstTables;
    QPointer<QGroupBox> fraTableSetup;
    forms::ControlArray<QLabel> LblSetup;
    forms::ControlArray<QLineEdit> txtFields;
    QPointer<QGroupBox> fraControl;
    forms::ControlArray<QPushButton> cmdTables;
    QPointer<forms::DataControl> dcTable;
    QPointer<forms::Grid> ssGrdTable;
};
