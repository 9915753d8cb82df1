#include "platform/forms/DataControl.h"

#include "platform/forms/Application.h"
#include "platform/forms/DataControlLink.h"
#include "platform/forms/Form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>

namespace forms {

namespace {

// The navigation bar's keys while one of its buttons has the keyboard: Up and Down (Page Up and
// Page Down) move to the previous and the next row, Home and End to the first and the last, as
// the buttons do. The buttons use no such key themselves.
class NavigationKeys : public QObject {
public:
    NavigationKeys(QObject* parent, std::function<void(int action)> navigate)
        : QObject(parent), navigate_(std::move(navigate))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier))
            return false;
        int action = -1;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp: action = vbDataActionMovePrevious; break;
        case Qt::Key_Down:
        case Qt::Key_PageDown: action = vbDataActionMoveNext; break;
        case Qt::Key_Home: action = vbDataActionMoveFirst; break;
        case Qt::Key_End: action = vbDataActionMoveLast; break;
        default: return false;
        }
        navigate_(action);
        return true;
    }

private:
    std::function<void(int)> navigate_;
};

} // namespace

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
    auto* keys = new NavigationKeys(this, [this](int action) { Guard(objectName(), [&] { navigate(action); }); });
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QToolButton(this);
        buttons_[i]->installEventFilter(keys);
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

// The rows shown stay until the new ones are open, so that a refresh whose statement fails
// leaves the list as it was, on its row. Opening the new list reads nothing of a list still
// being read (each long list reads on a connection of its own and keeps the rows of its
// opening); the rows shown go once the new ones are shown.
void DataControl::Refresh()
{
    const WriteBackHold hold;
    if (!writeBack(vbDataActionClose))
        return;
    if (!db_ || db_->Name() != databaseName_)
        db_ = dao::Database::Open(databaseName_);
    std::shared_ptr<dao::Recordset> rs = db_->OpenRecordset(recordSource_);
    if (!rs->EOF_())   // any row at all (a count would read a long list to its end)
        rs->MoveFirst();
    // A refresh re-runs this control's own source: a record set shared with another control
    // stays with that control.
    showOwnRows(std::move(rs));
}

void DataControl::showOwnRows(std::shared_ptr<dao::Recordset> rs)
{
    auto link = std::make_shared<RecordsetLink>();
    link->rs = std::move(rs);
    attach(std::move(link));
    notifyRowsChanged();
    notifyRowChanged();
}

DataRecordset DataControl::Recordset() const { return DataRecordset(link_); }

void DataControl::setRecordset(const DataRecordset& rs)
{
    if (!rs.link_ || rs.link_ == link_)
        return;
    const WriteBackHold hold;
    if (!writeBack(vbDataActionClose))
        return;
    attach(rs.link_);
    notifyRowsChanged();
    notifyRowChanged();
}

void DataControl::setRecordset(std::shared_ptr<dao::Recordset> rs)
{
    const WriteBackHold hold;
    if (!writeBack(vbDataActionClose))
        return;
    showOwnRows(std::move(rs));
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

// Text a control refuses as typed (a number box holding no number) keeps the window: the user
// was told and has the box to correct, as after a refused Save or row move. A row the database
// refuses has been reported and the window closes: the refusal may last (a file moved away),
// and a window that can never close would hold the program.
void DataControl::writeBackOnUnload(Form& form)
{
    QPointer<DataControl> self(this);
    form.addUnloadCheck([self] {
        return !self || !self->link_
               || self->link_->writeBack(vbDataActionUnload, self->objectName()) != WriteBackResult::InputRefused;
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

bool DataControl::writeBack(int action)
{
    return !link_ || link_->writeBack(action, objectName()) == WriteBackResult::Stored;
}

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
