#include "platform/forms/Help.h"

namespace forms {
namespace {
HelpSink gSink;
}
HelpSink setHelpSink(HelpSink sink)
{
    std::swap(gSink, sink);
    return sink;
}
void ShowHelp(const QString& helpFile, int contextId)
{
    if (gSink)
        gSink({helpFile, contextId, false});
}
void ShowHelpPopup(const QString& helpFile, int contextId, QWidget*)
{
    if (gSink)
        gSink({helpFile, contextId, true});
}
std::map<int, HelpTopic> ReadHelpTopics(const QString&) { return {}; }
} // namespace forms
