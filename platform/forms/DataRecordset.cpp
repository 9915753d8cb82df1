/*
 * Carries out the write-back of a link's pending bound edits, defers handlers until write-backs
 * are over, and implements DataRecordset on top of both. A move, find, AddNew or Requery takes a
 * WriteBackHold and calls RecordsetLink::writeBack. The operation goes on only when that returns
 * Stored, and then tells every control of the link. Each write-back records its result in the
 * static Holds state through noteResult. When the outermost hold ends, TakeDue picks the waiting
 * handlers that may run, and they run through Guard.
 */
#include "platform/forms/DataControlLink.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/StoredChanges.h"

#include <QPointer>
#include <algorithm>
#include <functional>

namespace forms {

namespace {

bool askValidate(const RecordsetLink& link, int action)
{
    // Every live control's Validate shares one flag, so a handler sees what earlier handlers set,
    // and a single false from any of them cancels the save.
    bool save = true;
    for (DataControl* c : link.live())
        emit c->Validate(action, save);
    return save;
}

std::vector<BoundParticipant*> changedParticipants(const RecordsetLink& link)
{
    std::vector<BoundParticipant*> changed;
    for (BoundParticipant* p : link.participants()) {
        // Input still being typed is turned into an edit before hasChanges is asked, so it counts
        // as a change.
        p->takePendingInput();
        if (p->hasChanges())
            changed.push_back(p);
    }
    return changed;
}

QString routineOf(const DataControl* dc)
{
    // Name under which errors are reported; empty when no control is left.
    return dc ? dc->objectName() : QString();
}

// After a refused store: the row's edit goes; the store's own error is the one to report.
void CancelEditKeepingError(dao::Recordset& rs)
{
    // Any exception from CancelUpdate is dropped, so the caller's rethrow carries the store's
    // error.
    try {
        rs.CancelUpdate();
    } catch (...) {
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Waiting for the write-backs to be over

namespace {

// One deferred handler. Its window is taken when it is registered, not when it runs.
struct Waiting {
    QPointer<QObject> owner;
    const Form* window;
    QString routine;
    std::function<void()> handler;
    bool owed = false;                      // a write-back of its window refused a value meanwhile
    std::weak_ptr<RecordsetLink> owedTo;    // the rows of that write-back
};

// depth counts nested holds. refused and stored collect results during the outermost hold, and
// TakeDue clears them.
struct Holds {
    int depth = 0;
    std::vector<Waiting> waiting;
    // The write-backs of the outermost hold that refused a value (with their window) or stored.
    std::vector<std::pair<const Form*, std::weak_ptr<RecordsetLink>>> refused;
    std::vector<std::weak_ptr<RecordsetLink>> stored;
};

Holds& holds()
{
    // One state shared by every data control in the program.
    static Holds h;
    return h;
}

const Form* WindowOf(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    // Null for a non-widget owner. TakeDue compares windows by pointer, so null matches refusals
    // noted for a link with no live control.
    return widget ? FormOf(widget) : nullptr;
}

bool SameLink(const std::weak_ptr<RecordsetLink>& a, const std::weak_ptr<RecordsetLink>& b)
{
    // Compares ownership, so this also works on expired pointers.
    return !a.owner_before(b) && !b.owner_before(a);
}

// The handlers free to run once the outermost hold is over. A handler whose window refused a
// value waits on (the window stored nothing) until the rows that refused are written back stored.
std::vector<Waiting> TakeDue(Holds& h)
{
    // Example: a handler of window W waits while W's link refuses, so it becomes owed to that
    // link. After a later hold that stored that link, with no new refusal for W, it is due.
    std::vector<Waiting> due, waitOn;
    for (Waiting& w : h.waiting) {
        // Handlers whose owner was destroyed are dropped here.
        if (!w.owner)
            continue;
        bool refusedNow = false;
        for (const auto& [window, link] : h.refused)
            if (window == w.window) {
                w.owed = refusedNow = true;
                w.owedTo = link;
            }
        const bool storedNow = std::any_of(h.stored.begin(), h.stored.end(),
                                           [&w](const auto& link) { return SameLink(link, w.owedTo); });
        // Due when never owed, or when this hold stored the owed link and W refused nothing new.
        if (!w.owed || (!refusedNow && storedNow))
            due.push_back(std::move(w));
        else
            waitOn.push_back(std::move(w));
    }
    h.waiting = std::move(waitOn);
    h.refused.clear();
    h.stored.clear();
    return due;
}

} // namespace

WriteBackHold::WriteBackHold() { ++holds().depth; }

WriteBackHold::~WriteBackHold()
{
    Holds& h = holds();
    // Only the end of the outermost hold runs handlers.
    if (--h.depth > 0)
        return;
    // TakeDue moves the due handlers out first, so a handler may register or hold again. The owner
    // is checked again because an earlier handler may have destroyed it.
    for (const Waiting& w : TakeDue(h))
        if (w.owner)
            Guard(w.routine, w.handler);
}

void WriteBackHold::noteResult(RecordsetLink& link, WriteBackResult result)
{
    const std::vector<DataControl*> controls = link.live();
    // The window comes from the first live control; it is null when none is left.
    const Form* window = controls.empty() ? nullptr : WindowOf(controls.front());
    Holds& h = holds();
    // Both kinds of refusal count alike. Running is recorded nowhere.
    if (result == WriteBackResult::InputRefused || result == WriteBackResult::StoreRefused)
        h.refused.emplace_back(window, link.weak_from_this());
    else if (result == WriteBackResult::Stored)
        h.stored.push_back(link.weak_from_this());
}

void RunOutsideWriteBack(QObject* owner, const QString& routine, std::function<void()> handler)
{
    Holds& h = holds();
    // Keeps one handler per owner by replacing its earlier one. Entries of dead owners go too.
    std::erase_if(h.waiting, [owner](const Waiting& w) { return !w.owner || w.owner == owner; });
    if (h.depth == 0) {
        Guard(routine, handler);
        return;
    }
    h.waiting.push_back({owner, WindowOf(owner), routine, std::move(handler), false, {}});
}

// ---------------------------------------------------------------------------------------------
// The write-back

WriteBackResult RecordsetLink::writeBack(int action, const QString& routine)
{
    // self keeps the link alive through handlers that replace it. The hold makes this write-back's
    // noted result count in its own outermost hold.
    const std::shared_ptr<RecordsetLink> self = shared_from_this();
    const WriteBackHold hold;
    const WriteBackResult result = writeBackEdits(action, routine);
    WriteBackHold::noteResult(*this, result);
    return result;
}

WriteBackResult RecordsetLink::writeBackEdits(int action, const QString& routine)
{
    using enum WriteBackResult;
    // Re-entry returns Running, which callers treat as not Stored, so their move is skipped.
    if (writingBack)
        return Running;
    if (!rs)
        return Stored;
    std::vector<BoundParticipant*> changed = changedParticipants(*this);
    // The record set may already be in Edit or AddNew through code, so it is stored even with no
    // bound change.
    const bool pending = rs->editMode() != dao::EditMode::None;
    if (changed.empty() && !pending)
        return Stored;
    writingBack = true;
    // Clears writingBack on every return and on an exception.
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{writingBack};

    // The first control that refuses its input stops everything, before Validate is asked.
    for (BoundParticipant* p : changed)
        if (!p->inputAcceptable())
            return InputRefused;
    // A cancelled Validate throws away every edit yet returns Stored, so the move still happens.
    if (!askValidate(*this, action)) {
        for (BoundParticipant* p : changed)
            p->discardChanges();
        return Stored;
    }
    // A participant whose beforeUpdate fails loses only its own edits.
    std::erase_if(changed, [](BoundParticipant* p) {
        if (p->beforeUpdate())
            return false;
        p->discardChanges();
        return true;
    });
    if (changed.empty() && rs->editMode() == dao::EditMode::None)
        return Stored;
    if (rs->editMode() == dao::EditMode::None && (rs->BOF() || rs->EOF_())) {
        // Edits typed while no row is current have nowhere to go.
        for (BoundParticipant* p : changed)
            p->discardChanges();
        return Stored;
    }
    bool started = false;
    bool taken = false;
    // stored is false when the body threw. The error was then reported under routine, and the
    // edits stay pending.
    const bool stored = Guard(routine, [&] {
        try {
            // Edit is begun only when not already editing. started makes sure only an edit begun
            // here is cancelled on failure.
            if (rs->editMode() == dao::EditMode::None) {
                rs->Edit();
                started = true;
            }
            for (BoundParticipant* p : changed)
                p->writeChanges(*rs);
            taken = UpdateSettled(*rs);
        } catch (...) {
            if (started)
                CancelEditKeepingError(*rs);
            throw;
        }
    });
    if (!stored)
        return StoreRefused;
    for (BoundParticipant* p : changed) {
        p->changesWritten();
        if (taken)
            p->rowChanged();   // a stored value the user took shows in its box
    }
    return Stored;
}

// ---------------------------------------------------------------------------------------------
// DataRecordset

bool DataRecordset::isSet() const { return link_ && link_->rs; }

dao::Recordset& DataRecordset::rs() const
{
    // Raises error 91 when no record set is shown. Every member calls this before touching link_.
    if (!isSet())
        vb::Raise(91);
    return *link_->rs;
}

dao::Recordset* DataRecordset::dao() const { return isSet() ? link_->rs.get() : nullptr; }

namespace {
QString linkRoutine(const RecordsetLink& link)
{
    auto live = link.live();
    return live.empty() ? QString() : routineOf(live.front());
}
} // namespace

bool DataRecordset::BOF() const { return rs().BOF(); }
bool DataRecordset::EOF_() const { return rs().EOF_(); }
int DataRecordset::RecordCount() const { return rs().RecordCount(); }
int DataRecordset::AbsolutePosition() const { return rs().AbsolutePosition(); }
dao::Bookmark DataRecordset::bookmark() const { return rs().bookmark(); }
dao::Bookmark DataRecordset::LastModified() const { return rs().LastModified(); }
bool DataRecordset::NoMatch() const { return rs().NoMatch(); }
int DataRecordset::FieldCount() const { return rs().FieldCount(); }
dao::Field DataRecordset::Fields(const QString& name) const { return rs().Fields(name); }
dao::Field DataRecordset::Fields(int index) const { return rs().Fields(index); }
QString DataRecordset::FieldName(int index) const { return rs().FieldName(index); }
dao::EditMode DataRecordset::editMode() const { return rs().editMode(); }
std::unique_ptr<dao::Recordset> DataRecordset::Clone() const { return rs().Clone(); }
bool DataRecordset::Updatable() const { return rs().Updatable(); }
QString DataRecordset::Source() const { return rs().Source(); }
void DataRecordset::Edit() { rs().Edit(); }

void DataRecordset::setAbsolutePosition(int pos)
{
    // Called only for its error 91 check, before link_ is dereferenced.
    rs();
    link_->move(vbDataActionBookmark, linkRoutine(*link_), [pos](dao::Recordset& r) { r.setAbsolutePosition(pos); });
}

void DataRecordset::setBookmark(dao::Bookmark b)
{
    rs();
    link_->move(vbDataActionBookmark, linkRoutine(*link_), [b](dao::Recordset& r) { r.setBookmark(b); });
}

void DataRecordset::MoveFirst()
{
    rs();
    link_->move(vbDataActionMoveFirst, linkRoutine(*link_), [](dao::Recordset& r) { r.MoveFirst(); });
}

void DataRecordset::MoveLast()
{
    rs();
    link_->move(vbDataActionMoveLast, linkRoutine(*link_), [](dao::Recordset& r) { r.MoveLast(); });
}

void DataRecordset::MoveNext()
{
    rs();
    link_->move(vbDataActionMoveNext, linkRoutine(*link_), [](dao::Recordset& r) { r.MoveNext(); });
}

void DataRecordset::MovePrevious()
{
    rs();
    link_->move(vbDataActionMovePrevious, linkRoutine(*link_), [](dao::Recordset& r) { r.MovePrevious(); });
}

namespace {
// A find raises Reposition only when it found a row (a failed find leaves the row as it was).
template <class Find>
void findThrough(RecordsetLink& link, Find&& find)
{
    // The hold also covers the find, so deferred handlers run only after Reposition.
    const WriteBackHold hold;
    if (link.writeBack(vbDataActionFind, linkRoutine(link)) != WriteBackResult::Stored)
        return;
    find(*link.rs);
    if (!link.rs->NoMatch())
        link.rowChanged();
}
} // namespace

void DataRecordset::FindFirst(const QString& criteria)
{
    rs();
    findThrough(*link_, [&](dao::Recordset& r) { r.FindFirst(criteria); });
}

void DataRecordset::FindNext(const QString& criteria)
{
    rs();
    findThrough(*link_, [&](dao::Recordset& r) { r.FindNext(criteria); });
}

void DataRecordset::FindPrevious(const QString& criteria)
{
    rs();
    findThrough(*link_, [&](dao::Recordset& r) { r.FindPrevious(criteria); });
}

void DataRecordset::FindLast(const QString& criteria)
{
    rs();
    findThrough(*link_, [&](dao::Recordset& r) { r.FindLast(criteria); });
}

void DataRecordset::Find(const QString& criteria)
{
    rs();
    link_->move(vbDataActionFind, linkRoutine(*link_), [&](dao::Recordset& r) {
        // With no current row nothing is searched, but move still raises Reposition.
        if (r.BOF() || r.EOF_())
            return;
        // Search from the current row on: step back one row and look for the next match.
        const int start = r.AbsolutePosition();
        // Example: at position 3, step to 2 and FindNext, which finds rows from 3 on, the current
        // one included. At position 0 there is no row before it, so FindFirst is used.
        if (start <= 0)
            r.FindFirst(criteria);
        else {
            r.setAbsolutePosition(start - 1);
            r.FindNext(criteria);
        }
        if (r.NoMatch()) {
            // MoveLast then MoveNext leaves the record set past the last row.
            r.MoveLast();
            r.MoveNext();     // not found: EOF, as the ADO search leaves it
        }
    });
}

bool DataRecordset::AddNew()
{
    rs();
    const WriteBackHold hold;
    if (link_->writeBack(vbDataActionAddNew, linkRoutine(*link_)) != WriteBackResult::Stored)
        return false;
    // AddNew runs only after the row being left was stored. Bound controls then show the new empty
    // row.
    link_->rs->AddNew();
    link_->rowChanged();
    return true;
}

void DataRecordset::Update()
{
    rs();
    // The edits of the bound controls go into the row with the code's own values.
    std::vector<BoundParticipant*> changed = changedParticipants(*link_);
    for (BoundParticipant* p : changed)
        p->writeChanges(*link_->rs);
    bool taken = false;
    try {
        taken = UpdateSettled(*link_->rs);
    } catch (...) {
        // A store refused (the file held, the disk full) leaves the typed values in the boxes,
        // still changes, for the next save: the row's edit goes, the window shows no stored row.
        if (link_->rs->editMode() != dao::EditMode::None)
            CancelEditKeepingError(*link_->rs);
        throw;
    }
    for (BoundParticipant* p : changed)
        p->changesWritten();
    // Rows changed first, then Reposition only when a stored value was taken.
    link_->rowsChanged();
    if (taken)
        link_->rowChanged();   // the window shows the stored values the user took (Reposition)
}

void DataRecordset::CancelUpdate()
{
    // The edit buffer is dropped without a write-back, and bound controls show the stored row
    // again.
    rs().CancelUpdate();
    link_->rowChanged();
}

void DataRecordset::Delete()
{
    // Deletes without writing pending edits first. Only rowsChanged is raised.
    rs().Delete();
    link_->rowsChanged();
}

void DataRecordset::Requery()
{
    rs();
    const WriteBackHold hold;
    // Validate sees vbDataActionClose. A refused write-back keeps the rows unrequeried.
    if (link_->writeBack(vbDataActionClose, linkRoutine(*link_)) != WriteBackResult::Stored)
        return;
    link_->rs->Requery();
    link_->rowsChanged();
    link_->rowChanged();
}

} // namespace forms
