#pragma once
// Something that happens while the user reads a message box: `step` runs when the next box is
// shown, before it is answered (another program saving while a question is open, say). The box
// is then answered as the harness expects.
#include "platform/forms/MsgBox.h"

#include <functional>
#include <utility>

namespace tovtest {

class WhileAsked {
public:
    explicit WhileAsked(std::function<void()> step) : step_(std::move(step))
    {
        previous_ = forms::setMsgBoxPresenter([this](const forms::MsgBoxRequest& request) {
            if (const std::function<void()> step = std::exchange(step_, nullptr))
                step();
            return previous_(request);
        });
    }
    ~WhileAsked() { forms::setMsgBoxPresenter(previous_); }
    WhileAsked(const WhileAsked&) = delete;
    WhileAsked& operator=(const WhileAsked&) = delete;

private:
    std::function<void()> step_;
    forms::MsgBoxPresenter previous_;
};

} // namespace tovtest
