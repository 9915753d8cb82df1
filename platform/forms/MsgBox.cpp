#include "platform/forms/MsgBox.h"

#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"

namespace forms {
namespace {
MsgBoxPresenter gPresenter;
InputBoxPresenter gInputPresenter;
}

int MsgBox(const QString& prompt, int flags, const QString& title)
{
    if (MsgBoxIcon(flags) == vbCritical)
        ResetPointer();
    MsgBoxRequest r{prompt, flags, title, title.isEmpty() ? AppTitle() : title};
    return gPresenter ? gPresenter(r) : vbOK;
}

MsgBoxPresenter setMsgBoxPresenter(MsgBoxPresenter presenter)
{
    std::swap(gPresenter, presenter);
    return presenter;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    InputBoxRequest r{prompt, title.isEmpty() ? AppTitle() : title, defaultText};
    return gInputPresenter ? gInputPresenter(r) : QString();
}

InputBoxPresenter setInputBoxPresenter(InputBoxPresenter presenter)
{
    std::swap(gInputPresenter, presenter);
    return presenter;
}

} // namespace forms
