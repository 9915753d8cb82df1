#pragma once
// The record set a data control shows, shared by every control that shows it, and the write-back
// of their bound edits (for DataControl.cpp and DataRecordset.cpp only).
#include "platform/forms/DataControl.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace forms {

// How a write-back of pending bound edits ended.
enum class WriteBackResult {
    Stored,          // written, or nothing to write
    InputRefused,    // a control refused its input as typed (the user was told why)
    StoreRefused,    // the database refused the row (the error box was shown)
    Running,         // asked from inside this link's own write-back: nothing was done
};

// Held while a data control writes its bound edits back, and around the move, find, refresh or
// unload that asked for it: code run through RunOutsideWriteBack waits until the outermost hold
// ends. Holds nest.
class WriteBackHold {
public:
    WriteBackHold();
    ~WriteBackHold();
    WriteBackHold(const WriteBackHold&) = delete;
    WriteBackHold& operator=(const WriteBackHold&) = delete;
    // How a write-back of `link` inside this hold ended.
    static void noteResult(RecordsetLink& link, WriteBackResult result);
};

// One record set and the data controls that show it. Several controls share a link when code
// assigns one control's Recordset to another; a move through any of them moves them all.
// The link keeps itself alive while it writes back: a handler reached from inside (a refused
// value moves the focus) may replace the link its control shows.
struct RecordsetLink : std::enable_shared_from_this<RecordsetLink> {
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
    WriteBackResult writeBack(int action, const QString& routine);
    // A move through the link: the edits of the row being left are stored first; a refused
    // store keeps the row (and its edits) and skips the move.
    template <class Move>
    void move(int action, const QString& routine, Move&& doMove)
    {
        if (!rs)
            vb::Raise(91);
        const WriteBackHold hold;
        if (writeBack(action, routine) != WriteBackResult::Stored)
            return;
        doMove(*rs);
        rowChanged();
    }

private:
    WriteBackResult writeBackEdits(int action, const QString& routine);
};

} // namespace forms
