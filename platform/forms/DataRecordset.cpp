#include "platform/forms/DataControlLink.h"

#include "platform/forms/Application.h"
#include "platform/forms/StoredChanges.h"

#include <algorithm>

namespace forms {

namespace {

bool askValidate(const RecordsetLink& link, int action)
{
    bool save = true;
    for (DataControl* c : link.live())
        emit c->Validate(action, save);
    return save;
}

std::vector<BoundParticipant*> changedParticipants(const RecordsetLink& link)
{
    std::vector<BoundParticipant*> changed;
    for (BoundParticipant* p : link.participants()) {
        p->takePendingInput();
        if (p->hasChanges())
            changed.push_back(p);
    }
    return changed;
}

QString routineOf(const DataControl* dc)
{
    return dc ? dc->objectName() : QString();
}

} // namespace

WriteBackResult RecordsetLink::writeBack(int action, const QString& routine)
{
    using enum WriteBackResult;
    if (!rs || writingBack)
        return Stored;
    std::vector<BoundParticipant*> changed = changedParticipants(*this);
    const bool pending = rs->editMode() != dao::EditMode::None;
    if (changed.empty() && !pending)
        return Stored;
    writingBack = true;
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{writingBack};

    for (BoundParticipant* p : changed)
        if (!p->inputAcceptable())
            return InputRefused;
    if (!askValidate(*this, action)) {
        for (BoundParticipant* p : changed)
            p->discardChanges();
        return Stored;
    }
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
    const bool stored = Guard(routine, [&] {
        try {
            if (rs->editMode() == dao::EditMode::None) {
                rs->Edit();
                started = true;
            }
            for (BoundParticipant* p : changed)
                p->writeChanges(*rs);
            taken = UpdateSettled(*rs);
        } catch (...) {
            if (started) {
                try {
                    rs->CancelUpdate();
                } catch (...) {
                    // the store's own error is the one to report
                }
            }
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
        if (r.BOF() || r.EOF_())
            return;
        // Search from the current row on: step back one row and look for the next match.
        const int start = r.AbsolutePosition();
        if (start <= 0)
            r.FindFirst(criteria);
        else {
            r.setAbsolutePosition(start - 1);
            r.FindNext(criteria);
        }
        if (r.NoMatch()) {
            r.MoveLast();
            r.MoveNext();     // not found: EOF, as the ADO search leaves it
        }
    });
}

bool DataRecordset::AddNew()
{
    rs();
    if (link_->writeBack(vbDataActionAddNew, linkRoutine(*link_)) != WriteBackResult::Stored)
        return false;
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
    const bool taken = UpdateSettled(*link_->rs);
    for (BoundParticipant* p : changed)
        p->changesWritten();
    link_->rowsChanged();
    if (taken)
        link_->rowChanged();   // the window shows the stored values the user took (Reposition)
}

void DataRecordset::CancelUpdate()
{
    rs().CancelUpdate();
    link_->rowChanged();
}

void DataRecordset::Delete()
{
    rs().Delete();
    link_->rowsChanged();
}

void DataRecordset::Requery()
{
    rs();
    if (link_->writeBack(vbDataActionClose, linkRoutine(*link_)) != WriteBackResult::Stored)
        return;
    link_->rs->Requery();
    link_->rowsChanged();
    link_->rowChanged();
}

} // namespace forms
