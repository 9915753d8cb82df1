#include "shell/frmShowHelp.h"

#include "platform/forms/Files.h"
#include "platform/forms/Help.h"
#include "platform/forms/Os.h"

frmShowHelp::frmShowHelp() : Form(QStringLiteral("frmShowHelp")) {}

void frmShowHelp::buildWidgets(QWidget* top)
{
    (void)top;   // never shown: it has no controls of its own
}

void frmShowHelp::Form_Load()
{
    forms::ShowHelp(HelpFile(), ContextID);
    // The original closed the display on the next timer tick; closing it right away is the same
    // for the user and lets two requests in quick succession each open their own topic.
    Unload();
}

void ShowHelpTopic(int32_t ContextID)
{
    auto& help = forms::Default<frmShowHelp>();
    help.ContextID = ContextID;
    help.Load();
}

QString HelpFile()
{
    return forms::ResolvePath(forms::JoinPath(forms::AppPath(), QStringLiteral("ZAPH6.HLP")));
}
