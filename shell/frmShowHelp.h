#pragma once
// The help display: an invisible window that opens the program's help viewer at ContextID when
// it loads, and unloads itself at once so that the next request loads it anew.
//
// Usage:  forms::Default<frmShowHelp>().ContextID = 3504; forms::Default<frmShowHelp>().Load();
//    or:  ShowHelpTopic(3504);
#include "platform/forms/Form.h"

#include <cstdint>

class frmShowHelp : public forms::Form {
public:
    frmShowHelp();

    // The help topic to open; 0 (or an id without a topic) opens the contents.
    int32_t ContextID = 0;

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
};

// Sets frmShowHelp.ContextID and loads the help display.
void ShowHelpTopic(int32_t ContextID);

// The help file: "ZAPH6.HLP" in the application folder.
QString HelpFile();
