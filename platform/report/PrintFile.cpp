/*
 * Holds one static namer: installing swaps in the new one and returns the old; with none
 * installed, names come back null.
 */
#include "platform/report/PrintFile.h"

namespace report {

namespace {
PrintFileNamer& Namer()
{
    static PrintFileNamer namer;
    return namer;
}
} // namespace

PrintFileNamer setPrintFileNamer(PrintFileNamer namer)
{
    std::swap(Namer(), namer);
    return namer;
}

QString PrintFileName(const ReportRun& run)
{
    return Namer() ? Namer()(run) : QString();
}

} // namespace report
