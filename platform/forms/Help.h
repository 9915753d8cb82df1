#pragma once
// Help: the program's own help viewer replaces the original help file's viewer. A help call
// names the help file and a context id; the viewer opens at that topic, and context 0 or an id
// without a topic shows the contents. A missing help file gives one information box naming the
// file. Pop-up help ids open the same viewer. Tests install a sink that records the requests
// instead.
//
// The help file is a UTF-8 text file of topics, each starting with a line "#<id> <title>"
// followed by its text (HTML allowed); "#0 <title>" is the contents page when present.
//
// Usage:
//   forms::ShowHelp(forms::JoinPath(forms::AppPath(), "ZAPH6.HLP"), 1501);
//   forms::ShowHelpPopup(helpFile, 1035, ssGrdDietItems);
#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace forms {

struct HelpRequest {
    QString helpFile;
    int contextId = 0;
    bool popup = false;
};
using HelpSink = std::function<void(const HelpRequest&)>;
// Installs a sink that receives every request instead of the viewer; returns the previous one.
HelpSink setHelpSink(HelpSink sink);

void ShowHelp(const QString& helpFile, int contextId);
// Pop-up help of a control (a grid's column header): the viewer at that topic. `anchor` is the
// control asking; the request is recorded as a pop-up.
void ShowHelpPopup(const QString& helpFile, int contextId, QWidget* anchor = nullptr);

// The topics of a help file: id -> (title, text). Empty when the file cannot be read.
struct HelpTopic {
    QString title;
    QString text;
};
std::map<int, HelpTopic> ReadHelpTopics(const QString& helpFile);

} // namespace forms
