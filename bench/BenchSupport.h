#pragma once
// What the benchmark programs share: raw SQL on the bench's own database file, the schema text,
// and a headless run that treats any message box as a failed figure.
#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace benchsupport {

// Runs SQL text on a raw connection; a failure ends the set-up with the engine's message.
inline void Exec(sqlite3* db, const std::string& sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string message = err ? err : "unknown error";
        sqlite3_free(err);
        throw std::runtime_error(message);
    }
}

inline std::string ReadFile(const char* path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read ") + path);
    return file.readAll().toStdString();
}

// Starts Qt headless, builds the bench's data with setUp, runs the benchmarks named on the
// command line and then tearDown. A step that shows a box has failed: the program says so and
// ends instead of waiting for a click.
inline int RunHeadless(const char* program, int argc, char** argv, const std::function<void()>& setUp,
                       const std::function<void()>& tearDown)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        setUp();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return EXIT_FAILURE;
    }
    static const char* name = program;
    forms::setMsgBoxPresenter([](const forms::MsgBoxRequest& box) {
        std::fprintf(stderr, "%s: unexpected box: %s\n", name, qPrintable(box.prompt));
        std::exit(EXIT_FAILURE);
        return int(forms::vbOK);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return EXIT_SUCCESS;
}

} // namespace benchsupport
