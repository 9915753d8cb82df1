// Test entry point shared by every test program: one QApplication for the whole run
// (windows, clipboard and fonts need it), then GoogleTest.
#include "platform/dao/Connection.h"
#include "platform/forms/StandardIcons.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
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

namespace {

// The test program's own home: the user's home and data, configuration and cache folders, and
// the temporary files (every test's application folder and database among them) in one folder
// that no other program shares, so that test programs run side by side never meet in a file.
// No application folder of a real installation is ever opened: the one named for the user is
// unset.
void UseOwnFolders(const QString& own)
{
    const auto set = [](const char* variable, const QString& folder) {
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    };
    set("HOME", own + QStringLiteral("/home"));
    set("XDG_DATA_HOME", own + QStringLiteral("/home/.local/share"));
    set("XDG_CONFIG_HOME", own + QStringLiteral("/home/.config"));
    set("XDG_CACHE_HOME", own + QStringLiteral("/home/.cache"));
    set("XDG_STATE_HOME", own + QStringLiteral("/home/.local/state"));
    set("TMPDIR", own + QStringLiteral("/tmp"));
    qunsetenv("TESSAMERE_HOME");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir own(QDir::tempPath() + QStringLiteral("/tov-test-XXXXXX"));
    if (!own.isValid()) {
        std::fprintf(stderr, "cannot make the test program's own folder: %s\n", qPrintable(own.errorString()));
        return 1;
    }
    UseOwnFolders(own.path());
    QApplication app(argc, argv);
    // The windows under test draw with the program's style, as in the program.
    forms::UseProgramStyle();
    // A file held by another program is refused after a short wait instead of the program's
    // five seconds: every test of a held file runs through the same paths, only sooner.
    dao::Connection::SetBusyTimeout(100);
    // Test databases are thrown away: their commits need not wait for the disk.
    tovtest::SkipDiskSyncs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
