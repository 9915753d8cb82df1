// Test entry point shared by every test program: one QApplication for the whole run
// (windows, clipboard and fonts need it), then GoogleTest.
#include "platform/dao/Connection.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The harness keeps modal callbacks and runs them later, when the window shows. A callback that
// reads a variable of a call that has returned by then (a helper's local, or an argument it took
// by value, captured by reference) is reported as a stack use after return instead of reading
// whatever took its place.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1";
}
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A file held by another program is refused after a short wait instead of the program's
    // five seconds: every test of a held file runs through the same paths, only sooner.
    dao::Connection::SetBusyTimeout(100);
    // Test databases are thrown away: their commits need not wait for the disk.
    tovtest::SkipDiskSyncs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
