// Test entry point shared by every test program: one QApplication for the whole run
// (windows, clipboard and fonts need it), then GoogleTest.
#include "platform/dao/Connection.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A file held by another program is refused after a short wait instead of the program's
    // five seconds: every test of a held file runs through the same paths, only sooner.
    dao::Connection::SetBusyTimeout(100);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
