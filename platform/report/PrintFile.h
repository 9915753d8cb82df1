#pragma once
// The file a report printed to a PDF file is proposed under. The report layer knows no folder or
// scenario: the application installs what names the file (its user's report folder, the report
// and what it reports on).
//
// Usage:
//   report::setPrintFileNamer([](const report::ReportRun& run) { return "/home/jdoe/Diet - Mink.pdf"; });
//   QString proposed = report::PrintFileName(run);   // "" when no namer is installed
#include <QString>
#include <functional>

namespace report {

struct ReportRun;

using PrintFileNamer = std::function<QString(const ReportRun& run)>;

// Installs the namer; returns the previous one. An empty function proposes nothing.
PrintFileNamer setPrintFileNamer(PrintFileNamer namer);

// The PDF file proposed for printing `run`; "" when no namer is installed or it names none.
QString PrintFileName(const ReportRun& run);

} // namespace report
