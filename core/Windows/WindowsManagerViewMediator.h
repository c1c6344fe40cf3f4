#pragma once
// The window manager's link to its scene: the only listener of the push and pop signals; it keeps the
// scene's ViewState.WindowOpened up to date and tells the manager when world animations run.
#include <memory>

#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "core/Windows/WindowsManagerView.h"
#include "platform/engine/Event.h"

namespace Tidewell {

class WindowsManagerViewMediator : public Mediator<WindowsManagerView, WindowsManagerViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<PopWindowSignal> popWindowSignal) {
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _popWindowSignal = std::move(popWindowSignal);
    }

protected:
    void OnRegister() override;

private:
    void OnWindowPush(WindowTypeKey windowType, std::shared_ptr<WindowOptions> options);
    void OnLastWindowPop();
    bool CheckForAnimations() const { return _viewState->AnimatedNow(); }

    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<PopWindowSignal> _popWindowSignal;
};

}  // namespace Tidewell
