#pragma once
// What a save does when the row it writes was deleted by another program while the window
// showed it: the user is told once ("This record was deleted by another user; your changes
// cannot be saved.") and the window closes, since nothing typed into it can be stored any more.
// The boxes of the program say it in that one shape, whichever box a save path shows; the window
// closes through CloseIfRowDeleted, and whatever its closing or the rest of the user's command
// meets of the same row is not said again. A write the disk has no room for is said as plainly.
//
// Usage, in a save's own trap:
//   } catch (const vb::Error& e) {
//       Utilities::ShowRoutineError(e, "SaveSpecies");     // says the deleted row in its shape
//       if (SaveErrors::CloseIfRowDeleted(*this, e))
//           return;
#include <QString>

namespace forms { class Form; }
namespace vb { class Error; }

namespace SaveErrors {

// True when `err` says that the row a save writes is no longer in the file.
bool RowDeleted(const vb::Error& err);
bool RowDeleted(int number, const QString& description);

// Says that the row was deleted, unless the user's command has said it already. True when the
// message was shown now.
bool TellRowDeleted();

// True when error `number` is a write the disk had no room for; nothing of the write is stored and
// no value is at fault.
bool DiskFull(int number);
// Says so plainly ("Not enough space on disk.", critical icon, the program's title), in no
// developer's box and naming no routine.
void TellDiskFull();

// When `err` is a deleted row: says so (once), closes `form` without a further box, and answers
// true; otherwise does nothing and answers false.
bool CloseIfRowDeleted(forms::Form& form, const vb::Error& err);

} // namespace SaveErrors
