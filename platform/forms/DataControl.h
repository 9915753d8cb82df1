#pragma once
// The data control of the original forms (DAO flavour; the ADO flavour is the same object given a
// connection string): a record source on the database file, a current row shown by the controls
// bound to it, a navigation bar, and the automatic write-back of edited bound values when the row
// changes, when the control is refreshed and when its window unloads.
//
// Usage (in a window's load):
//   dcMain->setDatabaseName(gDBPath);                      // ADO: setConnectionString(gConnect)
//   dcMain->setRecordSource("Select * from tblSpecies Where SpeciesID = 5");
//   dcMain->Refresh();                                     // first row, then Reposition
//   forms::Bind(txtCommon, dcMain, "Common");              // BoundControls.h
//   dcMain->writeBackOnUnload(*this);                      // edits reach the row on unload
//   connect(dcMain, &forms::DataControl::Reposition, top, [this] { ... });
//   dcMain->Recordset().FindFirst("SpeciesID = 7");        // moves as the control (Reposition)
//   frmLifeHistory.dcSpecies->setRecordset(dcSearch->Recordset());   // one shared current row
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QToolButton;

namespace forms {

class DataControl;
class Form;
struct RecordsetLink;

// What a bound widget or grid offers the data control it is bound to. The control asks every
// participant of its current row for pending edits before the row changes, and tells it when the
// row or the rows changed.
class BoundParticipant {
public:
    virtual ~BoundParticipant() = default;
    virtual void rowChanged() = 0;                         // show the current row (or nothing)
    virtual void rowsChanged() { rowChanged(); }           // the rows themselves changed
    virtual void takePendingInput() {}                     // input still being typed becomes an edit
    virtual bool hasChanges() const = 0;
    virtual bool beforeUpdate() { return true; }           // false cancels this participant's edits
    // False: an edit cannot be stored as typed (the participant told the user why); nothing is
    // written, the row keeps its edits and the move that asked is skipped.
    virtual bool inputAcceptable() { return true; }
    virtual void writeChanges(dao::Recordset& rs) = 0;     // into the edit buffer of the current row
    virtual void changesWritten() = 0;                     // the row was stored: edits are clean now
    virtual void discardChanges() { rowChanged(); }
};

// Actions passed to Validate, numbered as the original's.
enum DataAction {
    vbDataActionCancel = 0, vbDataActionMoveFirst = 1, vbDataActionMovePrevious = 2,
    vbDataActionMoveNext = 3, vbDataActionMoveLast = 4, vbDataActionAddNew = 5,
    vbDataActionUpdate = 6, vbDataActionDelete = 7, vbDataActionFind = 8,
    vbDataActionBookmark = 9, vbDataActionClose = 10, vbDataActionUnload = 11
};

// The `Recordset` of a data control. Moves, finds and row changes made through it behave as if
// made through the control: pending bound edits are written first, and every control sharing the
// record set raises Reposition afterwards. Copies share one record set (the original's object
// reference), so assigning it to a second control makes both follow one current row.
class DataRecordset {
public:
    DataRecordset() = default;
    bool isSet() const;

    bool BOF() const;
    bool EOF_() const;
    bool IsEOF() const { return EOF_(); }
    int RecordCount() const;
    int AbsolutePosition() const;
    void setAbsolutePosition(int pos);
    dao::Bookmark bookmark() const;
    void setBookmark(dao::Bookmark b);
    dao::Bookmark LastModified() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindPrevious(const QString& criteria);
    void FindLast(const QString& criteria);
    bool NoMatch() const;
    // The ADO search: from the current row forward (the current row included); not found -> EOF.
    void Find(const QString& criteria);

    int FieldCount() const;
    dao::Field Fields(const QString& name) const;
    dao::Field Fields(int index) const;
    vb::Variant operator[](const QString& name) const { return Fields(name).Value(); }
    QString FieldName(int index) const;

    // Pending edits written first; the new row becomes current (Reposition). False when the
    // edits were refused (the user was told): no row was begun and the edits stay pending.
    bool AddNew();
    void Edit();
    void Update();      // bound edits go into the row with it
    void CancelUpdate();// bound controls show the stored row again
    dao::EditMode editMode() const;
    void Delete();
    void Requery();
    std::unique_ptr<dao::Recordset> Clone() const;
    bool Updatable() const;
    QString Source() const;

    dao::Recordset* dao() const;   // the underlying record set; moves through it raise nothing

private:
    friend class DataControl;
    explicit DataRecordset(std::shared_ptr<RecordsetLink> link) : link_(std::move(link)) {}
    dao::Recordset& rs() const;
    std::shared_ptr<RecordsetLink> link_;
};

class DataControl : public QWidget {
    Q_OBJECT
public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    QString DatabaseName() const { return databaseName_; }
    void setDatabaseName(const QString& path);
    // ADO flavour: "Provider=...;Data Source=<path>;..." kept as given; the path is taken from it.
    QString ConnectionString() const { return connectionString_; }
    void setConnectionString(const QString& cs);
    QString Connect() const { return connect_; }
    void setConnect(const QString& c) { connect_ = c; }
    QString RecordSource() const { return recordSource_; }
    void setRecordSource(const QString& source) { recordSource_ = source; }

    // Writes pending bound edits, re-runs the record source, moves to the first row and raises
    // Reposition (also when no row came back). Errors of the database layer reach the caller;
    // the rows shown before stay shown then, on their row.
    void Refresh();
    DataRecordset Recordset() const;
    void setRecordset(const DataRecordset& rs);                  // share another control's rows
    void setRecordset(std::shared_ptr<dao::Recordset> rs);       // rows opened by code

    QString Caption() const;
    void setCaption(const QString& caption);

    // Writes the edited bound values into the current row now (the original's UpdateRecord).
    // Returns false when the database refused them; the box has been shown and the edits stay.
    bool UpdateRecord();
    // Shows the stored values of the current row again in every bound control.
    void UpdateControls();
    // Registers the write-back with the window: it runs when the window unloads (after
    // QueryUnload did not cancel), never when the program ends at once. An edit a bound control
    // refuses as typed (text in a number box) cancels the unload: the window stays with every
    // typed value and the refused box has the focus.
    void writeBackOnUnload(Form& form);

    // The database opened for this control (shared with every other user of the file).
    std::shared_ptr<dao::Database> database() const { return db_; }

    // For bound widgets and grids.
    void addParticipant(BoundParticipant* p);
    void removeParticipant(BoundParticipant* p);
    dao::Recordset* currentRecordset() const;     // null before the first Refresh
    int recordsetSerial() const;                  // changes whenever another record set is shown
    bool hasCurrentRow() const;
    // Writes the pending edits of every control sharing the row; false when the database refused
    // them: the shared error box named after this control was shown and the edits stay pending.
    bool writeBack(int action);

signals:
    void Reposition();
    void Validate(int action, bool& save);
    void rowsReloaded();          // the record set was re-run, replaced or its rows changed

private:
    friend struct RecordsetLink;
    friend class DataRecordset;
    void buildBar();
    void navigate(int action);
    void notifyRowChanged();
    void notifyRowsChanged();
    void attach(std::shared_ptr<RecordsetLink> link);
    // Shows `rs` through a link of this control's own (no other control shares it).
    void showOwnRows(std::shared_ptr<dao::Recordset> rs);

    QString databaseName_, connectionString_, connect_, recordSource_;
    std::shared_ptr<dao::Database> db_;
    std::shared_ptr<RecordsetLink> link_;
    std::vector<BoundParticipant*> participants_;
    QLabel* caption_ = nullptr;
    QToolButton* buttons_[4] = {};
};

// True when a bound edit of this field may be written: a column of the row's own table that is
// not its key. Computed columns and columns joined in from other tables are shown only.
bool WritableField(const dao::Recordset& rs, const QString& field);

// Path named by "Data Source=" in a connection string ("" when absent).
QString DataSourceOfConnectionString(const QString& cs);

// Runs a handler that may refresh a data control (one that requeries its window's rows) where no
// write-back runs. A write-back moves the focus when it refuses a value (the refused box takes it
// back), and a handler of the focus loss would refresh the very rows being written. Outside a
// write-back the handler runs at once; inside one it waits until the write-back, and the move,
// refresh or unload that asked for it, is over. When a write-back of the handler's window refused
// a value, the window kept every typed value and stored nothing: the handler waits on, until a
// write-back of that window ends stored (a close that goes through) or it is run again. One
// handler waits per `owner`, and goes with it.
void RunOutsideWriteBack(QObject* owner, const QString& routine, std::function<void()> handler);

// Makes a list control follow the rows of `source` (kept in `slot`): it leaves its former source,
// refills now and again whenever the source is refreshed or its rows change. A failing refill is
// reported under the list's name there: the refresh that announced the rows must not fail for it.
void FollowRowSource(QWidget* list, QPointer<DataControl>& slot, DataControl* source,
                     const std::function<void()>& refill);

} // namespace forms
