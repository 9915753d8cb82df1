#include "platform/forms/DataControl.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>

namespace forms {

// One record set and the data controls that show it. Several controls share a link when code
// assigns one control's Recordset to another; a move through any of them moves them all.
struct RecordsetLink {
    RecordsetLink() : serial(++lastSerial) {}
    static inline int lastSerial = 0;
    const int serial;
    std::shared_ptr<dao::Recordset> rs;
    std::vector<QPointer<DataControl>> controls;
    bool writingBack = false;

    std::vector<DataControl*> live() const
    {
        std::vector<DataControl*> out;
        for (const auto& c : controls)
            if (c)
                out.push_back(c.data());
        return out;
    }
    std::vector<BoundParticipant*> participants() const
    {
        std::vector<BoundParticipant*> out;
        for (DataControl* c : live())
            out.insert(out.end(), c->participants_.begin(), c->participants_.end());
        return out;
    }
    void rowChanged()
    {
        for (DataControl* c : live())
            c->notifyRowChanged();
    }
    void rowsChanged()
    {
        for (DataControl* c : live())
            c->notifyRowsChanged();
    }
    bool writeBack(int action, const QString& routine);
    // A move through the link: the edits of the row being left are stored first; a refused
    // store keeps the row (and its edits) and skips the move.
    template <class Move>
    void move(int action, const QString& routine, Move&& doMove)
    {
        if (!rs)
            vb::Raise(91);
        if (!writeBack(action, routine))
            return;
        doMove(*rs);
        rowChanged();
    }
};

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

bool RecordsetLink::writeBack(int action, const QString& routine)
{
    if (!rs || writingBack)
        return true;
    std::vector<BoundParticipant*> changed = changedParticipants(*this);
    const bool pending = rs->editMode() != dao::EditMode::None;
    if (changed.empty() && !pending)
        return true;
    writingBack = true;
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{writingBack};

    for (BoundParticipant* p : changed)
        if (!p->inputAcceptable())
            return false;
    if (!askValidate(*this, action)) {
        for (BoundParticipant* p : changed)
            p->discardChanges();
        return true;
    }
    std::erase_if(changed, [](BoundParticipant* p) {
        if (p->beforeUpdate())
            return false;
        p->discardChanges();
        return true;
    });
    if (changed.empty() && rs->editMode() == dao::EditMode::None)
        return true;
    if (rs->editMode() == dao::EditMode::None && (rs->BOF() || rs->EOF_())) {
        // Edits typed while no row is current have nowhere to go.
        for (BoundParticipant* p : changed)
            p->discardChanges();
        return true;
    }
    bool started = false;
    const bool stored = Guard(routine, [&] {
        try {
            if (rs->editMode() == dao::EditMode::None) {
                rs->Edit();
                started = true;
            }
            for (BoundParticipant* p : changed)
                p->writeChanges(*rs);
            rs->Update();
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
        return false;
    for (BoundParticipant* p : changed)
        p->changesWritten();
    return true;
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
    if (!link.writeBack(vbDataActionFind, linkRoutine(link)))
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

void DataRecordset::AddNew()
{
    rs();
    if (!link_->writeBack(vbDataActionAddNew, linkRoutine(*link_)))
        return;
    link_->rs->AddNew();
    link_->rowChanged();
}

void DataRecordset::Update()
{
    rs();
    // The edits of the bound controls go into the row with the code's own values.
    std::vector<BoundParticipant*> changed = changedParticipants(*link_);
    for (BoundParticipant* p : changed)
        p->writeChanges(*link_->rs);
    link_->rs->Update();
    for (BoundParticipant* p : changed)
        p->changesWritten();
    link_->rowsChanged();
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
    if (!link_->writeBack(vbDataActionClose, linkRoutine(*link_)))
        return;
    link_->rs->Requery();
    link_->rowsChanged();
    link_->rowChanged();
}

// ---------------------------------------------------------------------------------------------
// DataControl

DataControl::DataControl(QWidget* parent) : QWidget(parent)
{
    buildBar();
    attach(std::make_shared<RecordsetLink>());
}

DataControl::~DataControl()
{
    // No write-back here: a window's widgets also go when the program ends at once ("End"),
    // which must write nothing. The window's unload hook has written already.
    if (link_)
        std::erase_if(link_->controls, [this](const QPointer<DataControl>& c) { return c.isNull() || c == this; });
    // Bound widgets that outlive the control for a moment see no rows rather than freed ones.
    link_.reset();
    participants_.clear();
}

void DataControl::buildBar()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    static const char* const kGlyphs[4] = {"|\u25C0", "\u25C0", "\u25B6", "\u25B6|"};
    static const int kActions[4] = {vbDataActionMoveFirst, vbDataActionMovePrevious, vbDataActionMoveNext,
                                    vbDataActionMoveLast};
    caption_ = new QLabel(this);
    caption_->setFrameShape(QFrame::StyledPanel);
    caption_->setMinimumWidth(80);
    caption_->setTextFormat(Qt::PlainText);
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QToolButton(this);
        buttons_[i]->setText(QString::fromUtf8(kGlyphs[i]));
        buttons_[i]->setAutoRaise(false);
        const int action = kActions[i];
        connect(buttons_[i], &QToolButton::clicked, this, [this, action] {
            Guard(objectName(), [&] { navigate(action); });
        });
        if (i == 2)
            layout->addWidget(caption_, 1);
        layout->addWidget(buttons_[i]);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The navigation bar stops at the first and the last row (no BOF/EOF action is set anywhere).
void DataControl::navigate(int action)
{
    if (!link_->rs || link_->rs->IsEmpty())
        return;
    DataRecordset r = Recordset();
    switch (action) {
    case vbDataActionMoveFirst: r.MoveFirst(); break;
    case vbDataActionMoveLast: r.MoveLast(); break;
    case vbDataActionMovePrevious:
        if (r.AbsolutePosition() > 0)
            r.MovePrevious();
        break;
    case vbDataActionMoveNext:
        if (r.AbsolutePosition() + 1 < r.RecordCount())
            r.MoveNext();
        break;
    default: break;
    }
}

void DataControl::setDatabaseName(const QString& path)
{
    databaseName_ = path;
}

bool WritableField(const dao::Recordset& rs, const QString& field)
{
    return rs.FieldWritable(field);
}

QString DataSourceOfConnectionString(const QString& cs)
{
    static const QRegularExpression re(QStringLiteral("(?:^|;)\\s*Data Source\\s*=\\s*([^;]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(cs);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

void DataControl::setConnectionString(const QString& cs)
{
    connectionString_ = cs;
    databaseName_ = DataSourceOfConnectionString(cs);
}

void DataControl::attach(std::shared_ptr<RecordsetLink> link)
{
    if (link_)
        std::erase_if(link_->controls, [this](const QPointer<DataControl>& c) { return c.isNull() || c == this; });
    link_ = std::move(link);
    link_->controls.push_back(this);
}

void DataControl::Refresh()
{
    if (!writeBack(vbDataActionClose))
        return;
    if (!db_ || db_->Name() != databaseName_)
        db_ = dao::Database::Open(databaseName_);
    // Opening a list first reads every list still open on the connection to its end. The list
    // this control showed is of no use once the new one opens: when nothing else holds it, it
    // goes first, so that a refresh never reads the unread rest of the list it replaces.
    const bool released = releaseOwnRows();
    std::shared_ptr<dao::Recordset> rs;
    try {
        rs = db_->OpenRecordset(recordSource_);
        if (!rs->EOF_())   // any row at all (a count would read a long list to its end)
            rs->MoveFirst();
    } catch (...) {
        if (released) {
            // The bound controls showed the rows let go: they show none now. The failed open
            // is the error to report, not what a control does with no rows.
            try {
                notifyRowsChanged();
                notifyRowChanged();
            } catch (...) {
            }
        }
        throw;
    }
    // A refresh re-runs this control's own source: a record set shared with another control
    // stays with that control.
    auto link = std::make_shared<RecordsetLink>();
    link->rs = std::move(rs);
    attach(std::move(link));
    notifyRowsChanged();
    notifyRowChanged();
}

void DataControl::ReleaseRows()
{
    if (!writeBack(vbDataActionClose))
        return;
    if (releaseOwnRows()) {
        notifyRowsChanged();
        notifyRowChanged();
    }
}

bool DataControl::releaseOwnRows()
{
    // Shared with another control, or held by code (a DataRecordset kept, a record set handed
    // in by setRecordset): the rows stay with their other users.
    if (!link_ || !link_->rs || link_.use_count() != 1 || link_->rs.use_count() != 1)
        return false;
    for (const auto& c : link_->controls)
        if (c && c != this)
            return false;
    link_->rs.reset();
    return true;
}

DataRecordset DataControl::Recordset() const { return DataRecordset(link_); }

void DataControl::setRecordset(const DataRecordset& rs)
{
    if (!rs.link_ || rs.link_ == link_)
        return;
    if (!writeBack(vbDataActionClose))
        return;
    attach(rs.link_);
    notifyRowsChanged();
    notifyRowChanged();
}

void DataControl::setRecordset(std::shared_ptr<dao::Recordset> rs)
{
    if (!writeBack(vbDataActionClose))
        return;
    auto link = std::make_shared<RecordsetLink>();
    link->rs = std::move(rs);
    attach(std::move(link));
    notifyRowsChanged();
    notifyRowChanged();
}

QString DataControl::Caption() const { return caption_->text(); }

void DataControl::setCaption(const QString& caption)
{
    caption_->setText(caption);
}

bool DataControl::UpdateRecord() { return writeBack(vbDataActionUpdate); }

void DataControl::UpdateControls()
{
    for (BoundParticipant* p : participants_)
        p->discardChanges();
}

void DataControl::writeBackOnUnload(Form& form)
{
    QPointer<DataControl> self(this);
    form.addUnloadHook([self] {
        if (self)
            self->writeBack(vbDataActionUnload);
    });
}

void DataControl::addParticipant(BoundParticipant* p)
{
    if (std::find(participants_.begin(), participants_.end(), p) == participants_.end())
        participants_.push_back(p);
}

void DataControl::removeParticipant(BoundParticipant* p)
{
    std::erase(participants_, p);
}

dao::Recordset* DataControl::currentRecordset() const { return link_ ? link_->rs.get() : nullptr; }

int DataControl::recordsetSerial() const { return link_ ? link_->serial : 0; }

bool DataControl::hasCurrentRow() const
{
    const dao::Recordset* rs = currentRecordset();
    return rs && !rs->BOF() && !rs->EOF_();
}

bool DataControl::writeBack(int action) { return !link_ || link_->writeBack(action, objectName()); }

void DataControl::notifyRowChanged()
{
    // A participant may go away while the row is shown (a handler unloading the window).
    const auto snapshot = participants_;
    for (BoundParticipant* p : snapshot)
        if (std::find(participants_.begin(), participants_.end(), p) != participants_.end())
            p->rowChanged();
    emit Reposition();
}

void DataControl::notifyRowsChanged()
{
    const auto snapshot = participants_;
    for (BoundParticipant* p : snapshot)
        if (std::find(participants_.begin(), participants_.end(), p) != participants_.end())
            p->rowsChanged();
    emit rowsReloaded();
}

void FollowRowSource(QWidget* list, QPointer<DataControl>& slot, DataControl* source,
                     const std::function<void()>& refill)
{
    if (slot)
        QObject::disconnect(slot, nullptr, list, nullptr);
    slot = source;
    if (source)
        QObject::connect(source, &DataControl::rowsReloaded, list,
                         [list, refill] { Guard(list->objectName(), refill); });
    refill();
}

} // namespace forms
