/*
 * Counts reads of database and write-ahead-log files by making a pass-through SQLite file-system
 * layer the default. The constructor looks up the current default layer, sizes each file handle to
 * hold a CountedFile header followed by that layer's own file, and registers this layer. Open
 * opens the real file behind the header and hands SQLite kMethods, whose functions forward to the
 * real file, with Read adding one to a shared atomic counter. count reads that counter.
 */
#include "support/PagesRead.h"

#include <atomic>
#include <sqlite3.h>

namespace tovtest {

namespace {

sqlite3_vfs* gSystem = nullptr;       // the layer every call is handed on to
// Atomic because connections on other threads may read while the test calls count.
std::atomic<long long> gReads{0};

// SQLite allocates szOsFile bytes per open file, which the constructor sets to sizeof(CountedFile)
// plus the system's size, so the system's file fits just past this header. base comes first so the
// sqlite3_file* SQLite passes can be cast to CountedFile*.
struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real;   // the system's file, in the memory right after this one
    bool counted;         // a database file or its log
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<CountedFile*>(f)->real; }

int Close(sqlite3_file* f)
{
    const int rc = Real(f)->pMethods->xClose(Real(f));
    f->pMethods = nullptr;
    return rc;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    // Journals, temporary files and other opens are not counted, so count reflects only pages of
    // the database and its log.
    if (reinterpret_cast<CountedFile*>(f)->counted)
        ++gReads;
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
{
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
// No memory-mapped pages: every page is read through Read, and counted.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out)
{
    *out = nullptr;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// Version 3, so SQLite uses the shared-memory functions a write-ahead log needs and the
// Fetch/Unfetch pair.
const sqlite3_io_methods kMethods = {3,        Close,     Read,        Write,       Truncate,         Sync,
                                     FileSize, Lock,      Unlock,      CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<CountedFile*>(f);
    // The real file starts right after the header. For example, with a 24-byte CountedFile on a
    // 64-bit build and a system file of 120 bytes, SQLite hands Open 144 bytes and the real file
    // begins at byte 24.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->counted = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)) != 0;
    const int rc = gSystem->xOpen(gSystem, name, file->real, flags, outFlags);
    // When the system's open leaves no methods, pMethods stays null so SQLite does not call this
    // layer's Close on a file that was never opened.
    f->pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return gSystem->xDelete(gSystem, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gSystem->xAccess(gSystem, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return gSystem->xFullPathname(gSystem, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return gSystem->xDlOpen(gSystem, name); }
void DlError(sqlite3_vfs*, int size, char* out) { gSystem->xDlError(gSystem, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return gSystem->xDlSym(gSystem, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { gSystem->xDlClose(gSystem, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return gSystem->xRandomness(gSystem, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return gSystem->xSleep(gSystem, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return gSystem->xCurrentTime(gSystem, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return gSystem->xGetLastError(gSystem, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gSystem->xCurrentTimeInt64(gSystem, out); }

// Version 2 covers the functions up to CurrentTimeInt64. szOsFile and mxPathname are filled in by
// the constructor from the system's layer.
sqlite3_vfs gCounting = {2, 0, 0, nullptr, "tov-pages-read", nullptr, Open, Delete, Access, FullPathname, DlOpen,
                         DlError, DlSym, DlClose, Randomness, Sleep, CurrentTime, GetLastError, CurrentTimeInt64,
                         nullptr, nullptr, nullptr};

} // namespace

PagesRead::PagesRead()
{
    // Initialization must come before sqlite3_vfs_find, which with null returns the layer that is
    // default at this moment.
    sqlite3_initialize();
    gSystem = sqlite3_vfs_find(nullptr);
    gCounting.szOsFile = int(sizeof(CountedFile)) + gSystem->szOsFile;
    gCounting.mxPathname = gSystem->mxPathname;
    gReads = 0;
    // The 1 makes this the default layer, so every connection opened afterwards without naming a
    // layer goes through it. The count is reset just before, so each instance starts from zero.
    sqlite3_vfs_register(&gCounting, 1);
}

PagesRead::~PagesRead()
{
    // Connections opened after this no longer find the counting layer.
    sqlite3_vfs_unregister(&gCounting);
}

long long PagesRead::count() const
{
    return gReads.load();
}

} // namespace tovtest
