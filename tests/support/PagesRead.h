#pragma once
// Counts the reads of database files (the file itself and its write-ahead log) by every SQLite
// connection the test program opens while it lives, the program's own and its lists' readers
// alike: it is the default file system layer of SQLite meanwhile, handing every call on to the
// system's. The program reads its files without memory mapping, so each page it reads from the
// file is one read here.
namespace tovtest {

class PagesRead {
public:
    PagesRead();
    // The connections opened meanwhile must be closed first.
    ~PagesRead();
    PagesRead(const PagesRead&) = delete;
    PagesRead& operator=(const PagesRead&) = delete;

    long long count() const;
};

} // namespace tovtest
